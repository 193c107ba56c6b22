// The login dialog: the name filter, the empty-name rules, OK and Cancel at the
// first and at later logins, and a whole start-up through it.

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "core/startup.h"
#include "ui/frmlogin.h"
#include "ui/frmmain.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

using uitest::recorders;

// Drives the login dialog with simulated keys, mouse clicks and pastes, then checks the shared
// program state, the recorded messages and program ends, and the files left in a scratch folder.
// Most tests show the dialog without a modal loop through openLogin() and send keys to whatever
// widget has the focus. The start-up tests instead install the window hooks, register a WhenModal
// handler and only then call core::Main(), because the dialog opens and closes inside that call.
// Tests of a later login set LoginShown and UserName before the dialog is made.
class TestLogin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    // Qt Test calls this before each data row as well as each plain test, so no row sees the files
    // or the pupil of the one before.
    void init() { scratch_ = std::make_unique<uitest::ScratchState>(); }
    void cleanup()
    {
        // Runs after a failed test too. Where no main window was made this deletes a null pointer,
        // which does nothing; where there is one, it goes while the scratch state still exists.
        delete ui::MainForm();
        scratch_.reset();
    }

    void typedKeysReachTheBoxAsCapitals_data();
    void typedKeysReachTheBoxAsCapitals();
    void pastedTextObeysTheSameRule();
    void opensWithAnEmptyFocusedBoxAndTabOrder();
    void emptyNameAtFirstLoginShowsTheMessage();
    void emptyNameAtLaterLoginDoesNothing();
    void okSignsThePupilIn();
    void cancelAtFirstLoginEndsTheProgram_data();
    void cancelAtFirstLoginEndsTheProgram();
    void cancelAtLaterLoginKeepsThePupil();
    void startUpThroughTheLogin();
    void cancelledStartUpShowsNoWindow();
    void readOnlyStartShowsTheWindowWithNoPupil();

private:
    // Shows a login dialog without a modal loop, active and ready for keys.
    std::unique_ptr<ui::frmLogin> openLogin()
    {
        auto dialog = std::make_unique<ui::frmLogin>();
        dialog->show();
        dialog->activateWindow();
        // The tests send keys to QApplication::focusWidget(), which is null until a window of the
        // program is active. A timeout only writes a warning, and the dialog is returned all the
        // same.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("login dialog did not become active");
        return dialog;
    }
    // Looks the box up by object name, so renaming it in the dialog makes this return null.
    static QLineEdit *nameBox(QWidget *dialog) { return dialog->findChild<QLineEdit *>("txtUserName"); }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestLogin::typedKeysReachTheBoxAsCapitals_data()
{
    // In this column '\b' stands for a press of Backspace; the other column is the text left in
    // the box after the last key.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small letters") << "danak"
                                   << "DANAK";
    // None of the eight characters is a letter, so nothing reaches the box.
    QTest::newRow("digits, blanks, punctuation") << "1 2.,;-!"
                                                 << "";
    QTest::newRow("mixed") << "Da n1k"
                           << "DANK";
    // Ten letters are typed: the first eight stay, and i and j are refused.
    QTest::newRow("ninth letter refused") << "abcdefghij"
                                          << "ABCDEFGH";
    // The accented letters are dropped, not turned into O or E, which leaves J, R and G.
    QTest::newRow("letters outside A-Z") << QString::fromUtf8("j\u00f6rg\u00e9") << "JRG";
    // ANNA less two letters is AN, and DY makes it ANDY.
    QTest::newRow("backspace works") << "anna\b\bdy"
                                     << "ANDY";
}

void TestLogin::typedKeysReachTheBoxAsCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto dialog = openLogin();
    // Characters go one at a time by three routes. keyClicks() can map only ASCII characters to
    // keys, so anything from 128 up is sent as an unknown key that carries the character as its
    // text.
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        else if (c.unicode() < 128)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), {});
    }
    QCOMPARE(nameBox(dialog.get())->text(), shown);
}

void TestLogin::pastedTextObeysTheSameRule()
{
    auto dialog = openLogin();
    QLineEdit *box = nameBox(dialog.get());
    // insert() changes the text without a key event, so a filter on key presses alone would let
    // the blank, the hyphen and the digit through.
    box->insert(QStringLiteral("da n-1k"));
    QCOMPARE(box->text(), QStringLiteral("DANK"));
    // Only X and Y pass. They join the DANK already in the box, at the cursor, and make six
    // letters.
    QApplication::clipboard()->setText(QStringLiteral("../x y"));
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("DANKXY"));
    box->clear();
    // The limit must count letters after the filter: cutting these 19 characters to eight first
    // would leave only ABCD.
    QApplication::clipboard()->setText(QStringLiteral("a1b2c3d4e5f6g7h8i9j"));
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("ABCDEFGH"));
    // A full box refuses more, typed or pasted, wherever the cursor stands.
    box->setCursorPosition(2);
    QTest::keyClicks(box, QStringLiteral("z"));
    // The clipboard still holds the long text from above. Nothing may get in at position 2, and no
    // letter may be pushed off the end.
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("ABCDEFGH"));
}

void TestLogin::opensWithAnEmptyFocusedBoxAndTabOrder()
{
    auto dialog = openLogin();
    QLineEdit *box = nameBox(dialog.get());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Please Enter First Name"));
    QCOMPARE(box->text(), QString());
    // The other tests type straight after openLogin() without a click, so they rest on the box
    // having the focus from the start.
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QPushButton *>("cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QPushButton *>("cmdCancel"));
}

void TestLogin::emptyNameAtFirstLoginShowsTheMessage()
{
    auto dialog = openLogin();
    // Return is pressed in the name box, not on a button, and has to act as OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    QCOMPARE(recorders().messages[0].text, std::string("Must Enter First Name, try again!"));
    QCOMPARE(recorders().messages[0].title, std::string("Login"));
    QCOMPARE(recorders().messages[0].icon, platform::MsgIcon::None);
    // The message leaves the dialog open with the focus back in the box, so the pupil can type at
    // once.
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), nameBox(dialog.get()));
    QVERIFY(core::State().UserName.empty());
    QCOMPARE(recorders().ends, 0);
}

void TestLogin::emptyNameAtLaterLoginDoesNothing()
{
    // LoginShown is what marks this as a later login; with a pupil already signed in, an empty
    // name changes nothing and brings no message.
    core::State().LoginShown = core::True;
    core::State().UserName = "ANNA";
    auto dialog = openLogin();
    QTest::mouseClick(dialog->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    QVERIFY(recorders().messages.empty());
    QVERIFY(dialog->isVisible());
    QCOMPARE(core::State().UserName, std::string("ANNA"));
}

void TestLogin::okSignsThePupilIn()
{
    auto dialog = openLogin();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zoe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(core::State().UserName, std::string("ZOE"));
    // The sign-in makes the pupil's file, named after the capitals in the box and not after the
    // letters typed.
    QVERIFY(QFile::exists(scratch_->file("ZOE.MIS")));
    QCOMPARE(recorders().ends, 0);
}

void TestLogin::cancelAtFirstLoginEndsTheProgram_data()
{
    // The number only picks the branch in the test function: 0 clicks the button, 1 presses Esc, 2
    // closes the window.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
}

void TestLogin::cancelAtFirstLoginEndsTheProgram()
{
    QFETCH(int, how);
    auto dialog = openLogin();
    // A name is typed first, so that the checks below show a half-finished login is dropped and
    // not signed in.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zoe"));
    if (how == 0)
        QTest::mouseClick(dialog->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    else if (how == 1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(recorders().ends, 1);
    QVERIFY(core::State().UserName.empty());
    // Lists files of any name, so this also fails if something other than ZOE.MIS was left behind.
    QCOMPARE(QDir(scratch_->path()).entryList(QDir::Files), QStringList());
}

void TestLogin::cancelAtLaterLoginKeepsThePupil()
{
    core::State().LoginShown = core::True;
    core::State().UserName = "ANNA";
    {
        // The inner block destroys this dialog before the second one is made.
        auto dialog = openLogin();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bob"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(recorders().ends, 0);
    QCOMPARE(core::State().UserName, std::string("ANNA"));
    QVERIFY(!QFile::exists(scratch_->file("BOB.MIS")));
    // The next showing starts empty again.
    auto again = openLogin();
    QCOMPARE(nameBox(again.get())->text(), QString());
}

void TestLogin::startUpThroughTheLogin()
{
    ui::InstallWindowHooks();
    // The handler has to be in place before core::Main(), which does not return until the login
    // has closed.
    uitest::WhenModal<ui::frmLogin> login([](ui::frmLogin *dialog) {
        // The dialog's own focusWidget() names its focused child even when the dialog is not the
        // active window.
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("danak"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    core::Main();
    QVERIFY(login.ran());
    ui::frmMain *window = ui::MainForm();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(core::State().UserName, std::string("DANAK"));
    QCOMPARE(core::State().LoginShown, core::True);
    QVERIFY(QFile::exists(scratch_->file("DANAK.MIS")));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantro Tables Practice Demo Program And  *DANAK*  Is Practicing"));
}

void TestLogin::cancelledStartUpShowsNoWindow()
{
    ui::InstallWindowHooks();
    uitest::WhenModal<ui::frmLogin> login(
        [](ui::frmLogin *dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); });
    core::Main();
    QVERIFY(login.ran());
    // The end is only recorded here, so core::Main() returns and the test can check that no window
    // was made.
    QCOMPARE(recorders().ends, 1);
    QVERIFY(!ui::MainForm());
    QCOMPARE(QDir(scratch_->path()).entryList(QDir::Files), QStringList());
}

void TestLogin::readOnlyStartShowsTheWindowWithNoPupil()
{
    // A teacher viewing a class folder: no login at start, no practice, and a
    // later login is refused with its message and closes.
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "7x8 = 56\t ***>  Your answer was  (54)\r\n");
    // Set before core::Main(), so that the start already runs in read-only mode and no login
    // handler is needed for it.
    core::SetReadOnlyStart(true);
    ui::InstallWindowHooks();
    core::Main();
    ui::frmMain *window = ui::MainForm();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Vantro Tables Practice Demo Program And")));
    QVERIFY(window->windowTitle().contains(QStringLiteral("read-only")));
    for (const char *name : {"mnuTimes", "mnuHigh", "mnuFileDivision", "mnuRandomD", "mnuMissed"})
        QVERIFY2(!window->findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(window->findChild<QAction *>(QStringLiteral("mnuCurrentUser"))->isEnabled());

    uitest::WhenModal<ui::frmLogin> login([](ui::frmLogin *dialog) {
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("bob"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    // Returns only after the login has closed, so the handler above is registered first.
    window->mnuNewUser_Click();
    // The flag outlives the scratch state's tests unless put back. It is cleared before the checks
    // below, since a failed check leaves the function at once.
    core::SetReadOnlyStart(false);
    QVERIFY(login.ran());
    QVERIFY(core::State().UserName.empty());
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    QCOMPARE(recorders().messages[0].text, std::string(core::ReadOnlySignInMessage()));
    // BOB.MIS was written by the test itself; the refused login adds no file beside it.
    QCOMPARE(QDir(scratch_->path()).entryList(QDir::Files), QStringList {"BOB.MIS"});
}

// Makes the main() that creates the QApplication and runs the private slots. The moc file is
// included below because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestLogin)
#include "tst_frmlogin.moc"
