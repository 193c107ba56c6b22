/*
 * Presents a bevel button's surface to Qt's accessibility as a single push button. The factory
 * recognises such a surface and pairs it with the control named in its property; the interface
 * then asks that control for caption, tool tip and state on every query, keeping no copy. The
 * press action goes back to the same control.
 */
#include "uc1accessible.h"

#include <QKeySequence>

#include "platform/forms/control/usercontrolsurface.h"
#include "uc1.h"

namespace rimbo {

QString captionWithoutAccessKey(const QString &caption)
{
    // "Save && E&xit" gives "Save & Exit"; a lone marker at the very end is dropped.
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                shown += QLatin1Char('&');
            // Steps over the character after the marker too, so the second "&" of a pair is never
            // taken for a marker itself: "&&&Go" gives "&Go".
            ++i;
            if (i < caption.size() && caption.at(i) != QLatin1Char('&'))
                shown += caption.at(i);
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

UC1Accessible::UC1Accessible(QWidget *surface, UC1 *control)
    : QAccessibleWidget(surface, QAccessible::Button)
    , m_control(control)
{ }

QString UC1Accessible::text(QAccessible::Text t) const
{
    // The pointer clears itself when the control is destroyed, which this interface may outlive.
    if (!m_control)
        return QAccessibleWidget::text(t);
    switch (t) {
    case QAccessible::Name: return captionWithoutAccessKey(m_control->captionText());
    case QAccessible::Description: return m_control->toolTipText();
    case QAccessible::Accelerator: {
        // Needs the caption with its marker: "&Done" gives Alt+D, an unmarked caption an empty
        // sequence.
        const QKeySequence key = QKeySequence::mnemonic(m_control->captionText());
        return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
    }
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State UC1Accessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (m_control) {
        // The surface stays enabled whatever Enabled says; the panel carries it.
        s.disabled = !m_control->isPanelEnabled();
        s.pressed = m_control->isSunken();
    }
    s.focusable = true;
    return s;
}

QStringList UC1Accessible::actionNames() const
{
    return {pressAction()};
}

void UC1Accessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && m_control)
        m_control->pressByAction();
}

QStringList UC1Accessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    QStringList keys {QStringLiteral("Space")};
    const QString accelerator = text(QAccessible::Accelerator);
    if (!accelerator.isEmpty())
        keys << accelerator;
    return keys;
}

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    // A surface made by this library's copy of the forms runtime, and its control.
    auto *surface = qobject_cast<platform::UserControlSurface *>(object);
    if (!surface)
        return nullptr;
    // A surface without this property yields null here, and returning null leaves the object to
    // Qt's other factories.
    auto *control = qobject_cast<UC1 *>(surface->property("rimboControl").value<QObject *>());
    if (!control)
        return nullptr;
    return new UC1Accessible(surface, control);
}

} // namespace rimbo
