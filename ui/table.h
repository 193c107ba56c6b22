#pragma once

#include <QDialog>

class QPushButton;

namespace ui {

class FormListBox;

// The table dialog: a whole times or division table (by the practice mode) for
// the number picked on the left, as many rows as the difficulty level's bound.
// Done is its only way out.
//
// How a pick moves through it: the dialog opens on table 1; a pick in List2
// (List2_Click) sets the title from the practice mode and lists that table's rows
// in List1, as many as the level's bound.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillRows(const QString &itemText);

    FormListBox *List2; // the numbers 1 to 20
    FormListBox *List1; // the picked table's rows
    QPushButton *btnOK; // "&Done"
};

} // namespace ui
