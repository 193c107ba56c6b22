#pragma once

#include <QDialog>

class QPushButton;

namespace ui {

class FormListBox;

// The table dialog: a whole times or division table (by the practice mode) for
// the number picked on the left, as many rows as the difficulty level's bound.
// Done is its only way out.
class Table : public QDialog {
    Q_OBJECT

public:
    explicit Table(QWidget *parent = nullptr);

    void Form_Load();
    void List2_Click();
    void btnOK_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillRows(const QString &itemText);

    FormListBox *List2;
    FormListBox *List1;
    QPushButton *btnOK;
};

} // namespace ui
