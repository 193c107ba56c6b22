#include "pupilview.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "frmmain.h"
#include "highcontrast.h"
#include "language.h"
#include "textscale.h"

namespace ui {

namespace {

constexpr char ViewApplied[] = "tavrinPupilViewApplied";

} // namespace

double TextScaleOf(core::TextSize size)
{
    switch (size) {
    case core::TextSize::Normal: break;
    case core::TextSize::Larger: return LargerTextScale;
    case core::TextSize::Largest: return LargestTextScale;
    }
    return NormalTextScale;
}

PupilView::PupilView(frmMain *window)
    : QObject(window)
    , window_(window)
{
    qApp->installEventFilter(this);
}

void PupilView::Apply(const core::PupilSettings &settings)
{
    // The pupil's own language, or the computer's for a pupil without one; the
    // windows follow it as the change reaches them.
    UseLanguage(QString::fromStdString(settings.language));
    scale_ = TextScaleOf(settings.textSize);
    highContrast_ = settings.highContrast;
    window_->SetTextScale(scale_);
    // Never turned on, high contrast off touches nothing.
    if (highContrast_ || HighContrastOn(window_))
        SetHighContrast(window_, highContrast_);
}

void PupilView::ApplyTo(QWidget *window) const
{
    const QVariant applied = window->property(ViewApplied);
    if (!applied.isValid() && scale_ == NormalTextScale && !highContrast_)
        return;
    window->setProperty(ViewApplied, true);
    ScaleWidgetTree(window, scale_);
    if (highContrast_ || HighContrastOn(window))
        SetHighContrast(window, highContrast_);
}

bool PupilView::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog of the pupil's takes the pupil's view as it shows, before it is
    // painted; the main window has it already.
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
            ApplyTo(dialog);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
