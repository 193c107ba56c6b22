#pragma once

#include <array>
#include <cstdint>

#include <QDialog>

namespace platform {
class BevelButton;
}

namespace ui {

class FormListBox;

// The users dialog: every pupil who has a missed-questions file; the picked
// pupil's file can be viewed or deleted. Close is its only way out.
//
// How a pick moves through it: FillUserList lists the roster in lstUsers; a pick
// (lstUsers_Click) enables View and Delete and records the picked file in the
// shared state; View opens the missed-questions dialog on that file, Delete removes
// it and lists the roster anew, Close leaves.
class frmUsers : public QDialog {
    Q_OBJECT

public:
    // Indices of the buttonUsers control array.
    enum UsersButton : int { ViewUser = 0, DeleteUser = 1, CloseUsers = 2 };

    explicit frmUsers(QWidget *parent = nullptr);

    void Form_Load();
    void FillUserList();
    void lstUsers_Click();
    void buttonUsers_Click(int Index);
    void Form_MouseMove();
    void lstUsers_MouseMove();
    void buttonUsers_MouseMove(int Index);

    platform::BevelButton *button(int index) const { return buttonUsers.at(index); }

    void reject() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    FormListBox *lstUsers;                                 // the pupils, by file name
    std::array<platform::BevelButton *, 3> buttonUsers {}; // see UsersButton
};

} // namespace ui
