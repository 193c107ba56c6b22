/*
 * Fills a list box with one pupil's stored lines while the dialog is being built, then only reacts
 * to the pointer and to Done. The file is chosen from the shared state at that moment, so a caller
 * has to set the state before creating the dialog, and a later change to it does not reach an open
 * list.
 */
#include "frmmissed.h"

#include <QMouseEvent>

#include "ansitext.h"
#include "core/missedfile.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "formlistbox.h"
#include "hover.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/host/bevelbutton.h"
#include "platform/forms/host/controlruntime.h"

using platform::layoutColor;
using platform::layoutFont;
using platform::twipsRect;

namespace ui {

frmMissed::frmMissed(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmMissed"));
    setWindowTitle(tr("All Missed Questions"));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setGeometry(twipsRect(1785, 1755, 7125, 6255));
    setFixedSize(size());
    // Without tracking, Qt reports moves only while a mouse button is held, and Form_MouseMove
    // would miss the pointer leaving Done for the bare form.
    setMouseTracking(true);

    List1 = new FormListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(tr("All Missed Questions"));
    List1->setGeometry(twipsRect(30, 30, 7065, 5670));
    List1->setFont(layoutFont(QStringLiteral("Courier New"), 11.25, true));
    QPalette colours = List1->palette();
    colours.setColor(QPalette::Base, layoutColor(0x80000018));
    colours.setColor(QPalette::Text, layoutColor(0x000000C0));
    List1->setPalette(colours);

    MissedDone = platform::ControlRuntime::instance().createBevelButton(
        this, QStringLiteral("frmMissed"), QStringLiteral("MissedDone"));
    MissedDone->moveTwips(90, 5760);

    connect(List1, &FormListBox::mouseMoved, this, &frmMissed::List1_MouseMove);
    connect(MissedDone, &platform::BevelButton::mouseMove, this,
        [this](std::int16_t &, std::int16_t &, float &, float &) { MissedDone_MouseMove(); });
    connect(MissedDone, &platform::BevelButton::click, this, &frmMissed::MissedDone_Click);

    // Runs last because it adds to List1, which has to exist and be styled by then.
    Form_Load();
}

void frmMissed::Form_Load()
{
    const core::SharedState &state = core::State();
    // Only core::True selects the picked pupil's file; any other value falls back to UserFilePath.
    // The loop below appends without clearing, so a second call would list the lines twice.
    const std::string path = state.ViewOtherUser == core::True ? core::SelectedUserFilePath() : state.UserFilePath;
    for (const std::string &line : core::ReadMissedLines(path))
        List1->addItem(fromAnsi(line));
}

void frmMissed::Form_MouseMove()
{
    // The member's address and a count of 1 hand over the lone button as a range, as frmUsers does
    // with its array.
    MoveOffButtons({&MissedDone, 1});
}

void frmMissed::List1_MouseMove()
{
    MoveOffButtons({&MissedDone, 1});
}

// Done is moved off even while the pointer is over it. The control picks its face
// only after this handler, so it still ends raised, now with a bold caption.
void frmMissed::MissedDone_MouseMove()
{
    MoveOffButtons({&MissedDone, 1});
    ShowHoverCaption(MissedDone);
}

void frmMissed::MissedDone_Click()
{
    // Ends the exec() call in frmUsers::buttonUsers_Click, which ignores the result code.
    done(QDialog::Accepted);
}

void frmMissed::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

} // namespace ui
