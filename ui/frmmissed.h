#pragma once

#include <QDialog>

namespace platform {
class BevelButton;
}

namespace ui {

class FormListBox;

// The missed-questions dialog: every line of one pupil's missed-questions file,
// in file order (the signed-in pupil's, or the one picked in the users dialog).
class frmMissed : public QDialog {
    Q_OBJECT

public:
    explicit frmMissed(QWidget *parent = nullptr);

    void Form_Load();
    void Form_MouseMove();
    void List1_MouseMove();
    void MissedDone_MouseMove();
    void MissedDone_Click();

    platform::BevelButton *doneButton() const { return MissedDone; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    FormListBox *List1;                // the file's lines, in file order
    platform::BevelButton *MissedDone; // "&Done"
};

} // namespace ui
