// The users, missed-questions and table dialogs.

#include <QAccessible>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "core/missedfile.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "ui/frmlogin.h"
#include "ui/frmmissed.h"
#include "ui/frmusers.h"
#include "ui/messagebox.h"
#include "ui/table.h"
#include "uitestsupport.h"

using ui::frmUsers;
using uitest::bold;
using uitest::face;

// Each test writes pupil files into the scratch folder, sets core::State() where the dialog
// depends on it, and only then opens the dialog. The dialogs are driven by mouse and key events
// and judged by their lists, captions and button faces, by the shared state they leave, and by the
// files on disk.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    // Runs before every test and every data row, so files left by one of them are not found by the
    // next.
    void init() { scratch_ = std::make_unique<uitest::ScratchState>(); }
    void cleanup() { scratch_.reset(); }

    void tableCaptionsAndRows_data();
    void tableCaptionsAndRows();
    void tableKeepsItsRowCountAndOnlyDoneCloses();
    void tableDoneIsPressedOnlyWhileFocused_data();
    void tableDoneIsPressedOnlyWhileFocused();

    void missedListsTheFileInOrder_data();
    void missedListsTheFileInOrder();
    void missedDoneHover();
    void missedClosesByDoneAndCloseBox();

    void usersListedInDirectoryOrder();
    void usersPickByMouseViewAndDone();
    void usersPickByKeyboard();
    void usersDeleteRelists();
    void usersCloseResetsViewOtherUser();
    void usersHover();
    void usersOnlyCloseLeaves();
    void usersButtonsPressFromTheKeyboard();

    void helpKeyFromEveryDialog_data();
    void helpKeyFromEveryDialog();

    // Last: installs the real message box handler.
    void messageBoxesAreModalBoxes_data();
    void messageBoxesAreModalBoxes();

private:
    // Returns the dialog shown and, normally, active, since focusWidget() and key presses depend
    // on an active window. If it does not become active in time there is only a warning, and the
    // test goes on. The caller owns the dialog, which is destroyed when the pointer goes out of
    // scope.
    template <class T> static std::unique_ptr<T> open()
    {
        auto dialog = std::make_unique<T>();
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("dialog did not become active");
        return dialog;
    }
    // Reads a list's rows from top to bottom, finding the list by its object name, which must
    // exist in the dialog. Being static, it can be called from callbacks that do not capture this.
    static QStringList items(QWidget *dialog, const char *list)
    {
        auto *box = dialog->findChild<QListWidget *>(QLatin1String(list));
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->item(i)->text();
        return texts;
    }
    static void clickItem(QWidget *dialog, const char *list, const QString &text)
    {
        auto *box = dialog->findChild<QListWidget *>(QLatin1String(list));
        const QList<QListWidgetItem *> found = box->findItems(text, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // A row out of view has no place in the viewport to click on, so it is scrolled in first.
        // This matters for a pick such as 20 at the end of the list.
        box->scrollToItem(found.first());
        // The click goes to the viewport, because visualItemRect is given in its coordinates and
        // it is the widget that receives a list's mouse events.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(found.first()).center());
    }
    // The file names of the folder in the order the directory yields them.
    QStringList directoryOrder() const
    {
        QStringList names;
        // No sorting is asked for, so the names come as the file system yields them, which can
        // differ between machines. That is why tests compare with this list and not with a fixed
        // order.
        QDirIterator it(scratch_->path(), QDir::Files);
        while (it.hasNext()) {
            it.next();
            // The extension counts in either case and its four characters are cut off: "bob.mis"
            // gives "bob", "notes.txt" is skipped.
            if (it.fileName().endsWith(QLatin1String(".mis"), Qt::CaseInsensitive))
                names << it.fileName().chopped(4);
        }
        return names;
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

// --- Table ----------------------------------------------------------------------

void TestDialogs::tableCaptionsAndRows_data()
{
    QTest::addColumn<bool>("division");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("someRows"); // first and last
    // An empty pick means that no number is clicked. The dialog then shows the table of 1 under
    // the caption "Select Number ", whose trailing space is part of the expected text.
    QTest::newRow("times, Easy, none") << false << 5 << QString() << "Select Number "
                                       << QStringList {"1 X 1 = 1", "5 X 1 = 5"};
    QTest::newRow("division, Easy, none")
        << true << 5 << QString() << "Select Number " << QStringList {"1 / 1 = 1", "5 / 1 = 5"};
    // In division the larger number is divided by the smaller. With 3 picked, row 1 is 3 / 1 = 3
    // and row 5 is 5 / 3 = 1 r 2. A remainder of 0 is left out.
    QTest::newRow("division, Easy, 3") << true << 5 << "3"
                                       << "3 / Table " << QStringList {"3 / 1 = 3", "5 / 3 = 1 r 2"};
    // In multiplication the row number comes first and the picked number second, so the last row
    // is 100 X 20.
    QTest::newRow("times, Master, 20") << false << 100 << "20"
                                       << "20 x Table " << QStringList {"1 X 20 = 20", "100 X 20 = 2000"};
    QTest::newRow("division, Master, 3") << true << 100 << "3"
                                         << "3 / Table " << QStringList {"3 / 1 = 3", "100 / 3 = 33 r 1"};
    QTest::newRow("times, Master, none") << false << 100 << QString() << "Select Number "
                                         << QStringList {"1 X 1 = 1", "100 X 1 = 100"};
}

void TestDialogs::tableCaptionsAndRows()
{
    QFETCH(bool, division);
    QFETCH(int, maxNumber);
    QFETCH(QString, pick);
    QFETCH(QString, caption);
    QFETCH(QStringList, someRows);
    // The mode and the largest number come from the shared state, so they are set before the
    // dialog opens.
    core::State().DivisionMode = division ? core::True : core::False;
    core::State().MaxNumber = std::int16_t(maxNumber);
    auto table = open<ui::Table>();
    // There are always 20 numbers to pick from, whether the largest number is 5 or 100. That limit
    // sets the number of rows in List1 instead.
    QCOMPARE(items(table.get(), "List2").size(), 20);
    QCOMPARE(items(table.get(), "List2").first(), QStringLiteral("1"));
    QCOMPARE(items(table.get(), "List2").last(), QStringLiteral("20"));
    QCOMPARE(QApplication::focusWidget(), table->findChild<QWidget *>("btnOK"));
    if (!pick.isEmpty())
        clickItem(table.get(), "List2", pick);
    QCOMPARE(table->windowTitle(), caption);
    const QStringList rows = items(table.get(), "List1");
    QCOMPARE(rows.size(), maxNumber);
    QCOMPARE(rows.first(), someRows.first());
    QCOMPARE(rows.last(), someRows.last());
}

void TestDialogs::tableKeepsItsRowCountAndOnlyDoneCloses()
{
    core::State().DivisionMode = core::True;
    core::State().MaxNumber = 10;
    auto table = open<ui::Table>();
    // 20 is above the largest number, 10, and must still give ten rows. The round ends on 7, which
    // the row checked next and the step down to 8 depend on.
    for (const char *pick : {"7", "20", "1", "7"}) {
        clickItem(table.get(), "List2", QLatin1String(pick));
        QCOMPARE(items(table.get(), "List1").size(), 10);
    }
    // Index 5 is row 6. 7 is the larger number, so it is 7 / 6 and not 6 / 7.
    QCOMPARE(items(table.get(), "List1").at(5), QStringLiteral("7 / 6 = 1 r 1"));
    // Keyboard picks work the same.
    auto *numbers = table->findChild<QListWidget *>("List2");
    numbers->setFocus();
    QTest::keyClick(numbers, Qt::Key_Down);
    QCOMPARE(table->windowTitle(), QStringLiteral("8 / Table "));
    QCOMPARE(items(table.get(), "List1").size(), 10);

    // Escape normally rejects a QDialog and close() normally hides it. This dialog has to
    // withstand both and give way only to a click on Done.
    QTest::keyClick(numbers, Qt::Key_Escape);
    table->close();
    QVERIFY(table->isVisible());
    QTest::mouseClick(table->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    QVERIFY(!table->isVisible());
}

// Done is no default button: Enter in either list leaves the dialog open; Enter or
// Space on the focused Done closes it.
void TestDialogs::tableDoneIsPressedOnlyWhileFocused_data()
{
    QTest::addColumn<int>("key");
    // Qt has two codes for Enter: Key_Return on the main keyboard and Key_Enter on the keypad.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestDialogs::tableDoneIsPressedOnlyWhileFocused()
{
    QFETCH(int, key);
    auto table = open<ui::Table>();
    auto *done = table->findChild<QPushButton *>("btnOK");
    // A default button is pressed by Enter even when the focus is elsewhere in the dialog, so
    // Enter in a list would close it.
    QVERIFY(!done->isDefault());
    for (const char *list : {"List2", "List1"}) {
        auto *widget = table->findChild<QListWidget *>(list);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter);
        // Checked once per list, with the list's name as the failure message, so a failure tells
        // which one let the key through.
        QVERIFY2(table->isVisible(), list);
    }
    done->setFocus();
    QTest::keyClick(done, Qt::Key(key));
    QVERIFY(!table->isVisible());
}

// --- Missed questions -------------------------------------------------------------

void TestDialogs::missedListsTheFileInOrder_data()
{
    QTest::addColumn<bool>("other");
    QTest::newRow("signed-in pupil") << false;
    QTest::newRow("pupil picked in the users dialog") << true;
}

void TestDialogs::missedListsTheFileInOrder()
{
    QFETCH(bool, other);
    // The lines end in CR LF and hold a tab. The list has to drop the line ends and keep the rest
    // as written, down to the spaces in "( 5 )".
    scratch_->writeFile(QStringLiteral("ANNA.MIS"),
        "1 x 1 = 1\t ***>  Your answer was  (2)\r\n"
        "2 x 2 = 4\t ***>  Your answer was  ( 5 )\r\n"
        "9 / 9 = 1\t ***>  Your answer was  (1r0)\r\n");
    // The name is in lower case on purpose, so the pupil must be found whatever case the file name
    // has.
    scratch_->writeFile(QStringLiteral("bob.mis"), "7 / 58 = 8r2\t ***>  Your answer was  (8r3)\r\n");
    core::State().UserName = "ANNA";
    core::State().UserFilePath = scratch_->file(QStringLiteral("ANNA.MIS")).toStdString();
    // The signed-in pupil's path stays set to ANNA.MIS. Only the flag and the selection change, so
    // bob's line can appear only if the dialog heeds them.
    if (other) {
        core::State().ViewOtherUser = core::True;
        core::SelectUser("bob");
    }
    auto missed = open<ui::frmMissed>();
    QCOMPARE(missed->windowTitle(), QStringLiteral("All Missed Questions"));
    const QStringList expected = other
        ? QStringList {"7 / 58 = 8r2\t ***>  Your answer was  (8r3)"}
        : QStringList {"1 x 1 = 1\t ***>  Your answer was  (2)", "2 x 2 = 4\t ***>  Your answer was  ( 5 )",
            "9 / 9 = 1\t ***>  Your answer was  (1r0)"};
    QCOMPARE(items(missed.get(), "List1"), expected);
    // The caption is compared with its ampersand, which marks D as the access key.
    QCOMPARE(missed->doneButton()->caption(), QStringLiteral("&Done"));
}

void TestDialogs::missedDoneHover()
{
    // This file is never written. A missing file has to give an empty list and a dialog that still
    // opens.
    core::State().UserFilePath = scratch_->file(QStringLiteral("NONE.MIS")).toStdString();
    auto missed = open<ui::frmMissed>();
    QVERIFY(items(missed.get(), "List1").isEmpty());
    platform::BevelButton *done = missed->doneButton();
    QWidget *surface = done->widget();
    QTest::mouseMove(surface, surface->rect().center());
    // As used here, face is 2 with the pointer over the button, 1 at the press, and 0 once the
    // pointer is elsewhere. Bold goes with the hover.
    QCOMPARE(face(done), 2);
    QVERIFY(bold(done));
    // Held down and moved within Done: raised, not sunken.
    QTest::mousePress(surface, Qt::LeftButton, {}, surface->rect().center());
    QCOMPARE(face(done), 1);
    // Built by hand so that the move carries a held left button. In a move event the button
    // argument is NoButton, and the buttons held down follow in the next argument.
    QMouseEvent drag(QEvent::MouseMove, QPointF(surface->rect().center() + QPoint(3, 0)),
        surface->mapToGlobal(QPointF(surface->rect().center() + QPoint(3, 0))), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    // sendEvent delivers to exactly the widget it is given, without looking for a child under the
    // pointer. The test therefore picks the child at the centre itself, or the surface if there is
    // none.
    QApplication::sendEvent(
        surface->childAt(surface->rect().center()) ? surface->childAt(surface->rect().center()) : surface, &drag);
    QCOMPARE(face(done), 2);
    QVERIFY(bold(done));
    auto *list = missed->findChild<QListWidget *>("List1");
    // Leaving for the list has to reset Done. The move goes to the viewport, which is the widget
    // under the pointer there.
    QTest::mouseMove(list->viewport(), list->viewport()->rect().center());
    QCOMPARE(face(done), 0);
    QVERIFY(!bold(done));
    QTest::mouseMove(surface, surface->rect().center());
    QCOMPARE(face(done), 2);
    QVERIFY(bold(done));
    // A point on the dialog's own background, near its lower left corner, so the reset is also
    // checked when no other control is entered.
    QTest::mouseMove(missed.get(), QPoint(2, missed->height() - 2));
    QCOMPARE(face(done), 0);
}

void TestDialogs::missedClosesByDoneAndCloseBox()
{
    core::State().UserFilePath = scratch_->file(QStringLiteral("NONE.MIS")).toStdString();
    {
        auto missed = open<ui::frmMissed>();
        QTest::mouseClick(missed->doneButton()->widget(), Qt::LeftButton);
        QVERIFY(!missed->isVisible());
    }
    auto missed = open<ui::frmMissed>();
    // Unlike the table and users dialogs, this one may be closed without its button.
    missed->close();
    QVERIFY(!missed->isVisible());
    QCOMPARE(core::State().ViewOtherUser, core::False);
}

// --- Users --------------------------------------------------------------------------

void TestDialogs::usersListedInDirectoryOrder()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "");
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "");
    // Not a pupil's file, so it must not be listed: two names are expected from three files.
    scratch_->writeFile(QStringLiteral("notes.txt"), "");
    auto users = open<ui::frmUsers>();
    QCOMPARE(users->windowTitle(), QStringLiteral("Current Users"));
    QCOMPARE(items(users.get(), "lstUsers"), directoryOrder());
    QCOMPARE(items(users.get(), "lstUsers").size(), 2);
    // With the focus in the list from the start, the first arrow key can already pick a pupil.
    QCOMPARE(QApplication::focusWidget(), users->findChild<QWidget *>("lstUsers"));
    // View and Delete act on the picked pupil, so they are disabled until there is one. Close
    // needs no pick.
    QVERIFY(!users->button(frmUsers::ViewUser)->isEnabled());
    QVERIFY(!users->button(frmUsers::DeleteUser)->isEnabled());
    QVERIFY(users->button(frmUsers::CloseUsers)->isEnabled());
    QCOMPARE(users->button(frmUsers::ViewUser)->caption(), QStringLiteral("View Selected User List"));
}

void TestDialogs::usersPickByMouseViewAndDone()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "1 x 1 = 1\t ***>  Your answer was  (2)\r\n");
    scratch_->writeFile(QStringLiteral("bob.mis"),
        "2 x 3 = 6\t ***>  Your answer was  (5)\r\n"
        "2 / 7 = 3r1\t ***>  Your answer was  (3)\r\n");
    core::State().UserName = "ANNA";
    core::State().UserFilePath = scratch_->file(QStringLiteral("ANNA.MIS")).toStdString();
    auto users = open<ui::frmUsers>();
    clickItem(users.get(), "lstUsers", QStringLiteral("bob"));
    QVERIFY(users->button(frmUsers::ViewUser)->isEnabled());
    QVERIFY(users->button(frmUsers::DeleteUser)->isEnabled());
    // The selection is kept in upper case although the list shows "bob" and the file is bob.mis.
    // Viewing has to find the file all the same, as the lines read below prove.
    QCOMPARE(core::State().SelectedUserFile, std::string("BOB.MIS"));

    QStringList shown;
    // Set up before the click, because View opens the dialog as modal: the callback reads the list
    // and presses Done from inside that click. The check that it ran can therefore follow at once.
    uitest::WhenModal<ui::frmMissed> missed([&shown](ui::frmMissed *dialog) {
        shown = items(dialog, "List1");
        QTest::mouseClick(dialog->doneButton()->widget(), Qt::LeftButton);
    });
    QTest::mouseClick(users->button(frmUsers::ViewUser)->widget(), Qt::LeftButton);
    QVERIFY(missed.ran());
    QCOMPARE(
        shown, (QStringList {"2 x 3 = 6\t ***>  Your answer was  (5)", "2 / 7 = 3r1\t ***>  Your answer was  (3)"}));
    // Closing the missed questions leaves the flag on. It goes off when the users dialog is
    // closed, as usersCloseResetsViewOtherUser checks.
    QCOMPARE(core::State().ViewOtherUser, core::True);
    // Back in the users dialog: same list, same pick.
    QVERIFY(users->isVisible());
    QCOMPARE(items(users.get(), "lstUsers"), directoryOrder());
    QCOMPARE(users->findChild<QListWidget *>("lstUsers")->selectedItems().value(0)->text(), QStringLiteral("bob"));
    QVERIFY(users->button(frmUsers::ViewUser)->isEnabled());
}

void TestDialogs::usersPickByKeyboard()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "");
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "");
    auto users = open<ui::frmUsers>();
    // Taken from the list itself, since the directory order is not known beforehand and the checks
    // are about the first and second rows.
    const QStringList order = items(users.get(), "lstUsers");
    // Nothing is current yet, so the first Down lands on the first row and not on the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(users->button(frmUsers::ViewUser)->isEnabled());
    QVERIFY(users->button(frmUsers::DeleteUser)->isEnabled());
    QCOMPARE(core::State().SelectedUserFile, order.at(0).toStdString() + ".MIS");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(core::State().SelectedUserFile, order.at(1).toStdString() + ".MIS");
}

void TestDialogs::usersDeleteRelists()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "");
    scratch_->writeFile(QStringLiteral("bob.mis"), "x\r\n");
    scratch_->writeFile(QStringLiteral("CAT.MIS"), "");
    auto users = open<ui::frmUsers>();
    clickItem(users.get(), "lstUsers", QStringLiteral("bob"));
    QTest::mouseClick(users->button(frmUsers::DeleteUser)->widget(), Qt::LeftButton);
    // The file is gone from disk, not just from the list, although its name is in lower case and
    // the selection says BOB.MIS.
    QVERIFY(!QFile::exists(scratch_->file(QStringLiteral("bob.mis"))));
    QVERIFY(QFile::exists(scratch_->file(QStringLiteral("ANNA.MIS"))));
    QCOMPARE(items(users.get(), "lstUsers"), directoryOrder());
    QCOMPARE(items(users.get(), "lstUsers").size(), 2);
    QVERIFY(users->findChild<QListWidget *>("lstUsers")->selectedItems().isEmpty());
    // The selection still names the deleted pupil after the list is rebuilt. The disabled buttons
    // are what keeps View and Delete from acting on it.
    QCOMPARE(core::State().SelectedUserFile, std::string("BOB.MIS"));
    // Nothing is picked now: View and Delete wait for a new pick.
    QVERIFY(!users->button(frmUsers::ViewUser)->isEnabled());
    QVERIFY(!users->button(frmUsers::DeleteUser)->isEnabled());
    // Clicks on the disabled buttons must do nothing. A view would have turned ViewOtherUser on,
    // and a delete would show in the count of names.
    QTest::mouseClick(users->button(frmUsers::DeleteUser)->widget(), Qt::LeftButton);
    QTest::mouseClick(users->button(frmUsers::ViewUser)->widget(), Qt::LeftButton);
    QCOMPARE(core::State().ViewOtherUser, core::False);
    QCOMPARE(items(users.get(), "lstUsers").size(), 2);
    clickItem(users.get(), "lstUsers", QStringLiteral("CAT"));
    QVERIFY(users->button(frmUsers::DeleteUser)->isEnabled());
    // A file removed behind the dialog's back: the delete stops nothing.
    QVERIFY(QFile::remove(scratch_->file(QStringLiteral("CAT.MIS"))));
    // CAT is still listed and picked, but its file is already gone. The delete has to pass over
    // that and rebuild the list, which leaves only ANNA.
    QTest::mouseClick(users->button(frmUsers::DeleteUser)->widget(), Qt::LeftButton);
    QCOMPARE(items(users.get(), "lstUsers"), QStringList {"ANNA"});
    QVERIFY(users->isVisible());
}

void TestDialogs::usersCloseResetsViewOtherUser()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "own line\r\n");
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "bob's line\r\n");
    core::State().UserName = "ANNA";
    core::State().UserFilePath = scratch_->file(QStringLiteral("ANNA.MIS")).toStdString();
    auto users = open<ui::frmUsers>();
    clickItem(users.get(), "lstUsers", QStringLiteral("BOB"));
    // Closed from its frame this time, not by Done. The flag has to stay on either way until the
    // users dialog itself closes.
    uitest::WhenModal<ui::frmMissed> missed([](ui::frmMissed *dialog) { dialog->close(); });
    QTest::mouseClick(users->button(frmUsers::ViewUser)->widget(), Qt::LeftButton);
    QVERIFY(missed.ran());
    QCOMPARE(core::State().ViewOtherUser, core::True);
    QTest::mouseClick(users->button(frmUsers::CloseUsers)->widget(), Qt::LeftButton);
    QVERIFY(!users->isVisible());
    QCOMPARE(core::State().ViewOtherUser, core::False);
    // The main window's own view shows the signed-in pupil again.
    auto own = open<ui::frmMissed>();
    // UserFilePath was ANNA's all along. With the flag off again, the dialog reads that file and
    // not the one last picked.
    QCOMPARE(items(own.get(), "List1"), QStringList {"own line"});
}

void TestDialogs::usersHover()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "");
    auto users = open<ui::frmUsers>();
    // Over a disabled button: no bold caption, the others reset all the same.
    QTest::mouseMove(
        users->button(frmUsers::CloseUsers)->widget(), users->button(frmUsers::CloseUsers)->widget()->rect().center());
    QVERIFY(bold(users->button(frmUsers::CloseUsers)));
    QTest::mouseMove(
        users->button(frmUsers::ViewUser)->widget(), users->button(frmUsers::ViewUser)->widget()->rect().center());
    QVERIFY(!bold(users->button(frmUsers::ViewUser)));
    QVERIFY(!bold(users->button(frmUsers::CloseUsers)));
    QCOMPARE(face(users->button(frmUsers::CloseUsers)), 0);

    // A pick enables View and Delete, so from here on they can light up under the pointer.
    clickItem(users.get(), "lstUsers", QStringLiteral("ANNA"));
    // The pointer comes from the background onto View, then straight onto Delete.
    QTest::mouseMove(users.get(), QPoint(1, users->button(frmUsers::ViewUser)->widget()->y() + 2));
    QTest::mouseMove(
        users->button(frmUsers::ViewUser)->widget(), users->button(frmUsers::ViewUser)->widget()->rect().center());
    // Now that View is enabled, the same move that did nothing before gives it the hover face and
    // the bold caption.
    QCOMPARE(face(users->button(frmUsers::ViewUser)), 2);
    QVERIFY(bold(users->button(frmUsers::ViewUser)));
    QTest::mouseMove(
        users->button(frmUsers::DeleteUser)->widget(), users->button(frmUsers::DeleteUser)->widget()->rect().center());
    // No background lies between the two moves, so entering Delete itself has to reset View.
    QCOMPARE(face(users->button(frmUsers::ViewUser)), 0);
    QVERIFY(!bold(users->button(frmUsers::ViewUser)));
    QCOMPARE(face(users->button(frmUsers::DeleteUser)), 2);
    QVERIFY(bold(users->button(frmUsers::DeleteUser)));
    auto *list = users->findChild<QListWidget *>("lstUsers");
    // Near the bottom left of the list, below its single name: the empty part of the list has to
    // reset the buttons too.
    QTest::mouseMove(list->viewport(), QPoint(5, list->viewport()->height() - 5));
    QCOMPARE(face(users->button(frmUsers::DeleteUser)), 0);
    QVERIFY(!bold(users->button(frmUsers::DeleteUser)));
    QTest::mouseMove(
        users->button(frmUsers::CloseUsers)->widget(), users->button(frmUsers::CloseUsers)->widget()->rect().center());
    // The dialog's lower right corner, so the last button is reset by the background as well.
    QTest::mouseMove(users.get(), QPoint(users->width() - 1, users->height() - 1));
    QCOMPARE(face(users->button(frmUsers::CloseUsers)), 0);
    QVERIFY(!bold(users->button(frmUsers::CloseUsers)));
}

void TestDialogs::usersOnlyCloseLeaves()
{
    auto users = open<ui::frmUsers>();
    // Neither Escape nor the close box may leave this dialog: closing by its button is what resets
    // ViewOtherUser.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    users->close();
    QVERIFY(users->isVisible());
    QTest::mouseClick(users->button(frmUsers::CloseUsers)->widget(), Qt::LeftButton);
    QVERIFY(!users->isVisible());
}

void TestDialogs::usersButtonsPressFromTheKeyboard()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "anna's line\r\n");
    auto users = open<ui::frmUsers>();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(core::State().SelectedUserFile, std::string("ANNA.MIS"));

    // Tab to View, Enter opens the picked pupil's missed questions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Checks the tab order as well: from the list, one Tab has to reach View, which takes the
    // focus only because the pick has enabled it.
    QCOMPARE(QApplication::focusWidget(), users->button(frmUsers::ViewUser)->widget());
    QStringList shown;
    uitest::WhenModal<ui::frmMissed> missed([&](ui::frmMissed *dialog) {
        shown = items(dialog, "List1");
        dialog->close();
    });
    // The modal dialog opens and is closed by the callback within this key press, so ran() can be
    // checked straight after.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(missed.ran());
    QCOMPARE(shown, QStringList {"anna's line"});

    // Space on Close leaves the dialog.
    users->activateWindow();
    // The missed-questions window had the activation. Without waiting to get it back,
    // focusWidget() could not be relied on below.
    QVERIFY(QTest::qWaitForWindowActive(users.get()));
    users->button(frmUsers::CloseUsers)->widget()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), users->button(frmUsers::CloseUsers)->widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!users->isVisible());
    QCOMPARE(core::State().ViewOtherUser, core::False);
    // Opening and leaving by keyboard must not have deleted anything on the way.
    QVERIFY(QFileInfo::exists(scratch_->file(QStringLiteral("ANNA.MIS"))));
}

// --- Help -------------------------------------------------------------------------

// F1 opens the help from every dialog, as from the main window; with no help file
// in the program's folder that is the message naming the file.
void TestDialogs::helpKeyFromEveryDialog_data()
{
    // The names are matched in the test's chain of ifs, and one that matches nothing there opens
    // the login dialog.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("table") << "Table";
    QTest::newRow("users") << "frmUsers";
    QTest::newRow("missed questions") << "frmMissed";
    QTest::newRow("login") << "frmLogin";
}

void TestDialogs::helpKeyFromEveryDialog()
{
    QFETCH(QString, dialog);
    core::State().UserName = "ANNA";
    core::EnsureMissedFile();
    // A pointer to the common base QDialog, so one variable can own whichever dialog the row asks
    // for.
    std::unique_ptr<QDialog> window;
    if (dialog == QLatin1String("Table"))
        window = open<ui::Table>();
    else if (dialog == QLatin1String("frmUsers"))
        window = open<ui::frmUsers>();
    else if (dialog == QLatin1String("frmMissed"))
        window = open<ui::frmMissed>();
    else
        window = open<ui::frmLogin>();
    // The key goes where a pupil's key press would go, to the focused control, so F1 has to work
    // from there. With no focus it goes to the window itself.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(focus, Qt::Key_F1);
    // The recorders take the message in place of a real box, so nothing modal waits to be closed
    // here. Exactly one message is expected.
    QCOMPARE(int(uitest::recorders().messages.size()), 1);
    const std::string &text = uitest::recorders().messages[0].text;
    QVERIFY2(
        text.find("vantro.hlp") != std::string::npos && text.find("was not found") != std::string::npos, text.c_str());
    // Asking for help must not close the dialog.
    QVERIFY(window->isVisible());
}

// --- Message boxes ------------------------------------------------------------------

void TestDialogs::messageBoxesAreModalBoxes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("shownIcon");
    // The icon is given twice: as the platform's value passed to MsgBox, and as the QMessageBox
    // value that has to appear.
    QTest::newRow("own title, information")
        << "No Data" << int(platform::MsgIcon::Information) << "No Data" << int(QMessageBox::Information);
    // With an empty title the box falls back to the program's name.
    QTest::newRow("no title, no icon") << QString() << int(platform::MsgIcon::None) << "Tavrin"
                                       << int(QMessageBox::NoIcon);
}

void TestDialogs::messageBoxesAreModalBoxes()
{
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, shownTitle);
    QFETCH(int, shownIcon);
    // From here MsgBox opens a real box and no longer adds to the recorders' messages.
    ui::InstallMessageBoxHandler();
    QString seenTitle, seenText, seenButton, heardWithButton;
    // QMessageBox::NoIcon is 0, so -1 cannot be mistaken for an icon that was seen.
    int seenIcon = -1;
    uitest::WhenModal<QMessageBox> box([&](QMessageBox *message) {
        seenTitle = message->windowTitle();
        seenText = message->text();
        seenIcon = int(message->icon());
        // What a screen reader says with the button that takes the focus: the message.
        if (QPushButton *ok = message->defaultButton()) {
            // Asks the accessibility interface of the button, which is what assistive software
            // reads. The button's name stays OK, and the message is its description.
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(ok);
            seenButton = button->text(QAccessible::Name);
            heardWithButton = button->text(QAccessible::Description);
        }
        // Enter presses the default button and ends the modal box, which lets the MsgBox call
        // below return.
        QTest::keyClick(message, Qt::Key_Return);
    });
    platform::MsgBox(" No Missed Questions to Show...", title.toStdString(), platform::MsgIcon(icon));
    // Puts the recorders back before the first check, because a failing check returns at once and
    // would leave the real boxes installed for the next row.
    uitest::installRecorders();
    QVERIFY(box.ran());
    QCOMPARE(seenTitle, shownTitle);
    QCOMPARE(seenText, QStringLiteral(" No Missed Questions to Show..."));
    QCOMPARE(seenIcon, shownIcon);
    QCOMPARE(seenButton, QStringLiteral("OK"));
    QCOMPARE(heardWithButton, seenText);
}

// Makes the main function with a QApplication, which the widgets need. The .moc include has to
// stay, as the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
