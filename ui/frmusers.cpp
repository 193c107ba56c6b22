/*
 * Ties a list of names to buttons whose enabled state shows whether there is a pick to act on. The
 * pick itself is held by core, not by this dialog, which is why the view and delete calls take no
 * argument. Escape and close requests are both refused, so the dialog ends through the Close
 * button's branch, which stops the viewing of the picked pupil first.
 */
#include "frmusers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "ansitext.h"
#include "buttonstate.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "formlistbox.h"
#include "frmmissed.h"
#include "hover.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/host/bevelbutton.h"
#include "platform/forms/host/controlruntime.h"

using platform::layoutFont;
using platform::twipsRect;

namespace ui {

frmUsers::frmUsers(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmUsers"));
    setWindowTitle(tr("Current Users"));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(twipsRect(0, 0, 2190, 4380).size());
    setFixedSize(size());
    setMouseTracking(true);

    lstUsers = new FormListBox(this);
    lstUsers->setObjectName(QStringLiteral("lstUsers"));
    lstUsers->setAccessibleName(tr("Current Users"));
    lstUsers->setGeometry(twipsRect(0, 0, 2175, 3060));
    lstUsers->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 12, true));
    lstUsers->setToolTip(tr(" Select name to View/Delete "));

    // In twips, 390 apart: 3180, 3570, 3960. The list above ends at 3060, which leaves a gap of
    // 120.
    static constexpr int tops[3] = {3180, 3570, 3960};
    QWidget *previous = lstUsers;
    for (int i = 0; i < 3; ++i) {
        platform::BevelButton *button = platform::ControlRuntime::instance().createBevelButton(
            this, QStringLiteral("frmUsers"), QStringLiteral("buttonUsers"), i);
        button->moveTwips(30, tops[i]);
        // The index is captured by value, so each button keeps its own number after the loop
        // variable is gone.
        connect(button, &platform::BevelButton::click, this, [this, i] { buttonUsers_Click(i); });
        connect(button, &platform::BevelButton::mouseMove, this,
            [this, i](std::int16_t &, std::int16_t &, float &, float &) { buttonUsers_MouseMove(i); });
        // Chains the Tab key from the list through the buttons in index order; previous carries
        // the last link.
        setTabOrder(previous, button->widget());
        previous = button->widget();
        buttonUsers[i] = button;
    }

    connect(lstUsers, &FormListBox::click, this, &frmUsers::lstUsers_Click);
    connect(lstUsers, &FormListBox::mouseMoved, this, &frmUsers::lstUsers_MouseMove);

    lstUsers->setFocus();
    Form_Load();
}

void frmUsers::Form_Load()
{
    FillUserList();
    // Pending events are handled here, still inside the constructor, so the buttons and
    // connections have to be in place before Form_Load is called.
    QCoreApplication::processEvents();
}

void frmUsers::FillUserList()
{
    // Only appends. A caller refilling the list has to clear it first, as the delete branch does,
    // or names would appear twice.
    for (const std::string &entry : core::ListUserNames())
        lstUsers->addItem(fromAnsi(entry));
}

void frmUsers::lstUsers_Click()
{
    // Copies two of the three pointers; Close is left out because it needs no pick.
    const std::array picked {buttonUsers[ViewUser], buttonUsers[DeleteUser]};
    SetButtonsEnabled(picked, true);
    core::SelectUser(toAnsi(lstUsers->selectedText()));
}

void frmUsers::buttonUsers_Click(int Index)
{
    // A disabled bevel button still raises Click; nothing was picked for it to act on.
    if (!buttonUsers[Index]->isEnabled())
        return;
    switch (Index) {
    case ViewUser: {
        // Has to come before the dialog is built, since the frmMissed constructor reads the shared
        // state to choose its file. Viewing is not ended when that dialog returns, but in the
        // CloseUsers branch.
        core::ViewPickedPupil();
        frmMissed missed(this);
        missed.exec();
        break;
    }
    case DeleteUser:
        // The deletion precedes the refill so that the names are read again afterwards.
        core::DeleteUserFile();
        lstUsers->clearItems();
        FillUserList();
        // The deleted pupil stays picked until a new pick: nothing to view or delete.
        buttonUsers[ViewUser]->setEnabled(false);
        buttonUsers[DeleteUser]->setEnabled(false);
        break;
    case CloseUsers:
        core::EndViewingPickedPupil();
        done(QDialog::Accepted);
        break;
    default: break;
    }
}

void frmUsers::Form_MouseMove()
{
    MoveOffButtons(buttonUsers);
}

void frmUsers::lstUsers_MouseMove()
{
    MoveOffButtons(buttonUsers);
}

void frmUsers::buttonUsers_MouseMove(int Index)
{
    // Passes the index of the button under the pointer, which the form and list handlers have no
    // need to do.
    MoveOffButtons(buttonUsers, Index);
    ShowHoverCaption(buttonUsers[Index]);
}

void frmUsers::reject()
{
    // No close box and no cancel button: Esc leaves the dialog open.
}

void frmUsers::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void frmUsers::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the window open, so a system close such as Alt+F4 cannot bypass
    // EndViewingPickedPupil.
    event->ignore();
}

} // namespace ui
