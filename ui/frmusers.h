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
class frmUsers : public QDialog {
    Q_OBJECT

public:
    explicit frmUsers(QWidget *parent = nullptr);

    void Form_Load();
    void FillUserList();
    void lstUsers_Click();
    void buttonUsers_Click(int Index);
    void Form_MouseMove();
    void lstUsers_MouseMove();
    void buttonUsers_MouseMove(int Index);
    void buttonUsers_KeyPress(int Index, std::int16_t &KeyAscii);

    platform::BevelButton *button(int index) const { return buttonUsers.at(index); }

    void reject() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    FormListBox *lstUsers;
    std::array<platform::BevelButton *, 3> buttonUsers{};
};

} // namespace ui
