#pragma once

#include <cstdint>

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class FormShape;
class FormTextBox;

// The login dialog: asks for the pupil's first name and signs the pupil in.
// Cancel (also Esc and the close box) ends the program at the first login and
// otherwise leaves the signed-in pupil as is.
class frmLogin : public QDialog {
    Q_OBJECT

public:
    explicit frmLogin(QWidget *parent = nullptr);

    void Form_Load();
    void txtUserName_KeyPress(std::int16_t &KeyAscii);
    void cmdOK_Click();
    void cmdCancel_Click();

    void reject() override;

private:
    FormShape *Shape1;
    QLabel *lblLabels0;
    FormShape *Shape2;
    FormTextBox *txtUserName;
    QLabel *Label1;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace ui
