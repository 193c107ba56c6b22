/*
 * Builds the table dialog at fixed positions given in twips and keeps its row list in step with
 * the number picked. Opening and picking share one path: the caller empties List1 and sets the
 * title, then fillRows appends rows that core works out from the shared practice mode and bound.
 * Esc and close requests are swallowed, so the dialog ends through btnOK_Click.
 */
#include "table.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "ansitext.h"
#include "core/sharedstate.h"
#include "core/tablelisting.h"
#include "coretext.h"
#include "formlistbox.h"
#include "platform/forms/common/formsupport.h"

using platform::layoutColor;
using platform::layoutFont;
using platform::twipsRect;

namespace ui {

Table::Table(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(tr("Table"));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(twipsRect(0, 0, 3105, 7140).size());
    setFixedSize(size());

    const QFont listFont = layoutFont(QStringLiteral("Times New Roman"), 14.25, true);
    const QColor tipBack = layoutColor(0x80000018);

    List2 = new FormListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(tr("Select Number"));
    List2->setGeometry(twipsRect(0, 0, 585, 6660));
    List2->setFont(listFont);
    List2->setToolTip(tr(" Select table to show   "));
    for (int n = 1; n <= 20; ++n)
        List2->addItem(QString::number(n));
    QPalette numbers = List2->palette();
    numbers.setColor(QPalette::Base, tipBack);
    List2->setPalette(numbers);

    List1 = new FormListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(tr("Table"));
    List1->setGeometry(twipsRect(600, 0, 2505, 6660));
    List1->setFont(listFont);
    QPalette rows = List1->palette();
    rows.setColor(QPalette::Base, tipBack);
    rows.setColor(QPalette::Text, layoutColor(0x8000000D));
    List1->setPalette(rows);

    btnOK = new QPushButton(tr("&Done"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(twipsRect(90, 6720, 2955, 375));
    // Done is no default button: Enter in a list must not close the dialog. It is
    // pressed from the keyboard only while it has the focus (Space, or Enter).
    btnOK->setAutoDefault(false);
    btnOK->setDefault(false);
    btnOK->installEventFilter(this);

    setTabOrder(btnOK, List1);
    setTabOrder(List1, List2);

    connect(List2, &FormListBox::click, this, &Table::List2_Click);
    connect(btnOK, &QPushButton::clicked, this, &Table::btnOK_Click);

    Form_Load();
    btnOK->setFocus();
}

// Hands "1" straight to fillRows without a pick in List2, so the title still asks for a number
// while the rows of table 1 already show.
void Table::Form_Load()
{
    List1->clearItems();
    setWindowTitle(tr("Select Number "));
    fillRows(QStringLiteral("1"));
}

void Table::List2_Click()
{
    const QString item = List2->selectedText();
    List1->clearItems();
    setWindowTitle(CoreText(core::TableCaption(core::State().DivisionMode, toAnsi(item))));
    fillRows(item);
}

void Table::btnOK_Click()
{
    // done() does not pass through reject(), so the empty override below does not hold it back.
    done(QDialog::Accepted);
}

void Table::reject()
{
    // No close box and no cancel button: Esc leaves the dialog open.
}

void Table::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the window open when the window system asks it to close, as
    // with Alt+F4.
    event->ignore();
}

bool Table::eventFilter(QObject *watched, QEvent *event)
{
    // With autoDefault off a QPushButton does not act on Enter itself, so the main and keypad
    // Enter keys are turned into a click here. Returning true keeps the key from travelling on to
    // the dialog.
    if (watched == btnOK && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only appends: a caller must clear List1 first, or the rows of two tables would stand together.
// Mode and bound are read anew at each call.
void Table::fillRows(const QString &itemText)
{
    const auto &state = core::State();
    for (const std::string &row : core::TableRows(state.DivisionMode, toAnsi(itemText), state.MaxNumber))
        List1->addItem(fromAnsi(row));
}

} // namespace ui
