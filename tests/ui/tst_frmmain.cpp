// The main window: its start state, table and random picks, the keyboard flow,
// the panel switch, the hover effect, the missed-questions view, the reset for a
// new pupil, help, and closing.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUrl>

#include "core/missedfile.h"
#include "platform/forms/common/formsupport.h"
#include "tests/lockholder.h"
#include "ui/frmlogin.h"
#include "ui/frmmain.h"
#include "ui/frmmissed.h"
#include "ui/frmusers.h"
#include "ui/helpwindow.h"
#include "ui/table.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

using ui::frmMain;
using uitest::bold;
using uitest::face;
using uitest::recorders;

// Works the main window as a pupil would, through menu actions, list clicks, keys and pointer
// moves, and compares the labels, the focus, the question engine and the pupil's files with what
// is expected. Before each test init() signs in ANNA with the window hooks installed, which brings
// up the window, and cleanup() deletes it. Questions are random, so the tests read the numbers
// from the labels and work out the answer through timesAnswer() or divisionAnswer(). Practice
// starts with a menu action that shows a panel, then a pick in the table list. Dialogs run
// modally, so their WhenModal handlers are registered before the action that opens them.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    void cleanup();

    void startState();
    void tablePickAsksTheFirstQuestion();
    void answerEnterThenAnyKeyAsksTheNext();
    void enterInAnEmptyOrBlankBox_data();
    void enterInAnEmptyOrBlankBox();
    void keypadWorksLikeTheMainKeys();
    void wrongAnswerIsAppendedToThePupilsFile();
    void wrongAnswerWhileAnotherProgramHoldsThePupilsFilesIsToldAtOnce();
    void divisionPanelSwitchKeepsQuitOnTop();
    void nextQuestionKeepsOnlyTheDivisionVerdict();
    void stillPickedTableStartsAgainAfterAPanelSwitch();
    void disabledButtonsDoNothing();
    void randomDivisionFromTheTimesPanelShowsTheDivisionPanel();
    void timesQuestionAfterDivisionPracticeCanBeAnswered_data();
    void timesQuestionAfterDivisionPracticeCanBeAnswered();
    void hoverMovesFromButtonToButton();
    void viewMissedQuestions_data();
    void viewMissedQuestions();
    void viewMenuOpensTheTableOfTheMode();
    void usersMenuOpensTheUsersDialog();
    void changingPupilResetsTheWindow();
    void helpOpensOrReportsTheHelpFile();
    void helpFileInAFolderWithAnAccentedName();
    void closing_data();
    void closing();
    void menuCaptionsAndAccessKeys_data();
    void menuCaptionsAndAccessKeys();
    void panelSwitchSetsTheRandomItems_data();
    void panelSwitchSetsTheRandomItems();
    void disabledTableListLooksDisabled();
    void iconIsSharpAtTwiceItsSize();
    void keysAfterAMouseCheckTestNothingAgain();
    void panelSwitchNeverLeavesTheFocusOnQuit();
    void tabPassesByDisabledButtons();
    void tableListKeysMoveAndEnterPicks_data();
    void tableListKeysMoveAndEnterPicks();

private:
    // Asked anew at each call, as a test may delete the window and sign in again; it is null once
    // the window is gone.
    ui::frmMain *window() const { return ui::MainForm(); }
    // Finds a control by type and object name. A wrong name ends the whole run with the name in
    // the message, so callers need no null check.
    template <class T> T *child(const char *name) const
    {
        T *found = window()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    // Takes one of the frmMain button constants; the seven buttons have the indexes 0 to 6.
    platform::BevelButton *button(int index) const { return window()->timesButton(index); }
    core::QuestionEngine &engine() const { return window()->engine(); }

    // Tables count from 1 and rows from 0, so table 7 is row 6. The list must be enabled first by
    // a Practice item, or the click does nothing.
    void pickTable(int number)
    {
        auto *list = child<QListWidget>("List1");
        QListWidgetItem *item = list->item(number - 1);
        // Only a few rows may be in view, and a click at the place of a row scrolled out of sight
        // would miss it.
        list->scrollToItem(item);
        // The item's rectangle is in viewport coordinates, and the viewport is the widget that
        // takes the list's mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Goes to whatever has the focus now, so the text lands in the right box only if the question
    // has put the focus there.
    static void type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    // The labels show numbers with a leading blank, hence the trimming: " 7" and " 4" give "28".
    // Read it while the question is still showing.
    QString timesAnswer() const
    {
        return QString::number(text("Label3").trimmed().toInt() * text("Label2").trimmed().toInt());
    }
    // Builds the answer in the form the pupil types: 58 by 7 gives "8r2", and 56 by 7 gives plain
    // "8" with no remainder part. A question must be showing, because an empty divisor label reads
    // as 0.
    QString divisionAnswer() const
    {
        const int divisor = text("txtDivByNum").trimmed().toInt();
        const int dividend = text("txtDivNum").trimmed().toInt();
        const int rest = dividend % divisor;
        return QString::number(dividend / divisor) + (rest ? QStringLiteral("r%1").arg(rest) : QString());
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestMainWindow::init()
{
    scratch_ = std::make_unique<uitest::ScratchState>();
    // The hooks come before the sign-in, since the window is expected to exist straight after
    // SignIn() with no other call to make it.
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    // The sign-in above went past the login dialog, so the first login is marked as done by hand.
    // A login opened from the menu then counts as a later one.
    core::State().LoginShown = core::True;
    QVERIFY(window());
    window()->show();
    window()->activateWindow();
    // Keys are sent to the application's focus widget, which exists only while the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void TestMainWindow::cleanup()
{
    // The closing tests have already destroyed the window, and deleting the null pointer is then
    // harmless. Otherwise the window goes before the scratch state under it.
    delete window();
    scratch_.reset();
}

void TestMainWindow::startState()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("Vantro Tables Practice Demo Program And  *ANNA*  Is Practicing"));
    QVERIFY(child<QWidget>("PnlTimes")->isVisible());
    QVERIFY(!child<QWidget>("PnlDivision")->isVisible());
    QVERIFY(!child<QListWidget>("List1")->isEnabled());
    QCOMPARE(child<QListWidget>("List1")->count(), 20);
    // All six practice buttons are off until a question is asked; only Quit can be used.
    for (int i : {frmMain::CheckTimes, frmMain::NextTimes, frmMain::ClearTimes, frmMain::CheckDivision,
             frmMain::NextDivision, frmMain::ClearDivision})
        QVERIFY2(!button(i)->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(button(frmMain::QuitButton)->isEnabled());
    QCOMPARE(button(frmMain::QuitButton)->caption(), QStringLiteral("Quit"));
    QVERIFY(!child<QLineEdit>("Text1")->isEnabled());
    // The two answer boxes start differently: the division box is enabled, the times box is not
    // until a times question is asked.
    QVERIFY(child<QLineEdit>("txtDivAnswer")->isEnabled());
    QVERIFY(!action("mnuViewTables")->isEnabled());
    QVERIFY(!action("mnuViewDivision")->isEnabled());
    for (const char *item : {"mnuTimes", "mnuHigh", "mnuFileDivision", "mnuRandomD"})
        QVERIFY2(action(item)->isEnabled(), item);
    QVERIFY(child<QRadioButton>("OptDiff0")->isChecked());
    // The first difficulty limits the random factor to 5; other tests rely on this being the level
    // at the start.
    QCOMPARE(core::State().MaxNumber, std::int16_t(5));
    QCOMPARE(text("Label8"), QString());
    QCOMPARE(text("Label15"), QString());
    // The help is the program's, beside its code folder, not in the pupils' folder.
    QCOMPARE(
        ui::ProgramHelpFile(), QDir::cleanPath(scratch_->path() + QStringLiteral("/../share/tavrin/help/vantro.hlp")));
}

void TestMainWindow::tablePickAsksTheFirstQuestion()
{
    // The list is disabled at the start, so a table can be picked only after this.
    action("mnuTimes")->trigger();
    QVERIFY(child<QListWidget>("List1")->isEnabled());
    QVERIFY(action("mnuViewTables")->isEnabled());
    QVERIFY(!action("mnuRandomD")->isEnabled());
    pickTable(7);
    // The pick enables the buttons of both panels and Quit, not just those in view.
    for (int i = 0; i < 7; ++i)
        QVERIFY2(button(i)->isEnabled(), qPrintable(QString::number(i)));
    QCOMPARE(text("Label3"), QStringLiteral(" 7"));
    const int factor = text("Label2").trimmed().toInt();
    // The factor is random, so only its range can be checked: 1 up to the starting MaxNumber of 5.
    QVERIFY(factor >= 1 && factor <= 5);
    QVERIFY(text("Label2").startsWith(QLatin1Char(' ')));
    // The engine keeps the answer as a double, and QCOMPARE wants both sides of one type. A factor
    // of 3 must give 21.0.
    QCOMPARE(engine().Question().AnswerNumber, 7.0 * factor);
    QCOMPARE(engine().Question().TableNumber, std::int16_t(7));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
}

void TestMainWindow::answerEnterThenAnyKeyAsksTheNext()
{
    action("mnuTimes")->trigger();
    pickTable(7);
    const QString answer = timesAnswer();
    type(answer);
    press(Qt::Key_Return);
    QCOMPARE(engine().Question().RightCount, 1);
    QCOMPARE(text("Label8"), QStringLiteral("Correct Answer"));
    // The right answer is shown with a leading blank, as the numbers of the question are.
    QCOMPARE(text("lblCorrect"), QLatin1Char(' ') + answer);
    QCOMPARE(text("Label10"), QStringLiteral(" 1"));
    // One right answer out of one; the share has two decimals.
    QCOMPARE(text("Label1"), QStringLiteral("100.00%"));
    // After a check the focus goes to Text2, which takes the next key press and turns it into the
    // next question.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text2"));
    QCOMPARE(engine().Question().AwaitNext, core::True);

    press(Qt::Key_Space);
    // The key uses up the flag, so a second key cannot skip the new question.
    QCOMPARE(engine().Question().AwaitNext, core::False);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
    QCOMPARE(child<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(text("Label8"), QString());
    QCOMPARE(text("lblCorrect"), QString());
    QCOMPARE(text("Label3"), QStringLiteral(" 7"));
    // A key in the sink with no answer pending asks nothing.
    child<QWidget>("Text2")->setFocus();
    // The question is noted before the stray key, so that both the label and the engine's answer
    // can be compared after it.
    const QString before = text("Label2");
    const double expected = engine().Question().AnswerNumber;
    press(Qt::Key_Space);
    QCOMPARE(engine().Question().AnswerNumber, expected);
    // Asking a question moves the focus to Text1, so a focus still in the sink is further proof
    // that nothing was asked.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text2"));
    QCOMPARE(text("Label2"), before);
}

void TestMainWindow::enterInAnEmptyOrBlankBox_data()
{
    QTest::addColumn<QString>("typed");
    // Tells where Enter leaves the focus: true for the key sink, false for the answer box.
    QTest::addColumn<bool>("toSink");
    QTest::newRow("empty") << QString() << false;
    // Blanks count as something typed, so Enter moves on to the sink, yet they are not tested as
    // an answer.
    QTest::newRow("two blanks") << QStringLiteral("  ") << true;
}

void TestMainWindow::enterInAnEmptyOrBlankBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, toSink);
    action("mnuTimes")->trigger();
    pickTable(3);
    type(typed);
    press(Qt::Key_Return);
    // Neither case may count as right or wrong, or add a line to the pupil's file.
    QCOMPARE(engine().Question().RightCount + engine().Question().WrongCount, 0);
    QCOMPARE(text("Label8"), QString());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(toSink ? "Text2" : "Text1"));
    QCOMPARE(engine().Question().AwaitNext, toSink ? core::True : core::False);
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 0);
    if (toSink) {
        // After the blanks the sink waits as it does after a real answer, and the next key brings
        // back the answer box.
        press(Qt::Key_A);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
        QCOMPARE(engine().Question().AwaitNext, core::False);
    }
}

void TestMainWindow::keypadWorksLikeTheMainKeys()
{
    action("mnuTimes")->trigger();
    pickTable(9);
    const QString answer = timesAnswer();
    // Qt numbers the digit keys in order from Key_0, so adding the digit gives its key: 4 becomes
    // Key_4. The modifier marks it as a keypad key.
    for (const QChar digit : answer)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + digit.digitValue()), Qt::KeypadModifier);
    QCOMPARE(child<QLineEdit>("Text1")->text(), answer);
    // Qt has two codes for Enter: Key_Enter on the keypad and Key_Return on the main keys. Both
    // must check the answer.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(engine().Question().RightCount, 1);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text2"));
}

void TestMainWindow::wrongAnswerIsAppendedToThePupilsFile()
{
    action("mnuTimes")->trigger();
    child<QRadioButton>("OptDiff3")->click();
    pickTable(20);
    // The factor is kept now because the line in the file is compared with it after the check.
    const QString first = text("Label2").trimmed();
    // One more than the product is wrong whatever factor was drawn.
    const QString wrong = QString::number(timesAnswer().toInt() + 1);
    // The box holds five characters, so the 6 and the 7 are refused.
    type(QStringLiteral("1234567"));
    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("12345"));
    child<QLineEdit>("Text1")->clear();
    type(wrong);
    press(Qt::Key_Return);
    QCOMPARE(engine().Question().WrongCount, 1);
    QCOMPARE(text("Label8"), QStringLiteral("Incorrect Answer"));
    QCOMPARE(child<QLabel>("Label8")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // No right answer out of one. The share is written with no zero before the point.
    QCOMPARE(text("Label1"), QStringLiteral(".00%"));
    // The whole file is compared, so exactly one line may be there. With a factor of 13 it reads
    // 20 x 13 = 260, then a tab, the marker and the wrong answer 261 in brackets. The labels still
    // show the same question, so timesAnswer() can be used again.
    QCOMPARE(scratch_->readFile(QStringLiteral("ANNA.MIS")),
        QStringLiteral("20 x %1 = %2\t ***>  Your answer was  (%3)\r\n").arg(first, timesAnswer(), wrong).toLatin1());
}

void TestMainWindow::wrongAnswerWhileAnotherProgramHoldsThePupilsFilesIsToldAtOnce()
{
    // Another program (another account's) holds the pupil's two files locked and
    // keeps them: the window still gives its verdict within a few seconds, tells
    // that the answer was not saved, and nothing earlier in either file is lost.
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "2 x 3 = 6\t ***>  Your answer was  (5)\r\n");
    scratch_->writeFile(QStringLiteral("ANNA.ANS"), "tavrin-answer-log 1\n");
    // The locks are taken only after both files have been written, or the test could not set up
    // their contents.
    testsupport::LockHolder holder({scratch_->file(QStringLiteral("ANNA.MIS")).toStdString(),
        scratch_->file(QStringLiteral("ANNA.ANS")).toStdString()});
    // Without this check the test could pass with no lock held, and so show nothing.
    QVERIFY(holder.Held());

    action("mnuTimes")->trigger();
    pickTable(7);
    type(QString::number(timesAnswer().toInt() + 1));
    QElapsedTimer answering;
    answering.start();
    // The key is handled before press() returns, so the time taken covers the check, the attempts
    // to save and the messages.
    press(Qt::Key_Return);
    const qint64 took = answering.elapsed();
    // The locks go before the files are read back, and before the checks, which leave the function
    // at the first failure.
    holder.Release();

    // The time is in milliseconds, so the pupil may wait less than three seconds for the verdict.
    QVERIFY2(took < 3000, qPrintable(QString::number(took)));
    QCOMPARE(text("Label8"), QStringLiteral("Incorrect Answer"));
    // Two files are locked and two messages are expected, both saying that nothing was saved.
    QCOMPARE(recorders().messages.size(), std::size_t(2));
    for (const auto &message : recorders().messages)
        QVERIFY2(message.text.find("nothing was saved") != std::string::npos, message.text.c_str());
    // Compared byte for byte: the earlier content stays whole and no part of the new answer is
    // added.
    QCOMPARE(scratch_->readFile(QStringLiteral("ANNA.MIS")), QByteArray("2 x 3 = 6\t ***>  Your answer was  (5)\r\n"));
    QCOMPARE(scratch_->readFile(QStringLiteral("ANNA.ANS")), QByteArray("tavrin-answer-log 1\n"));
}

void TestMainWindow::divisionPanelSwitchKeepsQuitOnTop()
{
    action("mnuFileDivision")->trigger();
    QVERIFY(child<QWidget>("PnlDivision")->isVisible());
    QVERIFY(!child<QWidget>("PnlTimes")->isVisible());
    QVERIFY(action("mnuViewDivision")->isEnabled());
    QVERIFY(!action("mnuViewTables")->isEnabled());
    QVERIFY(action("mnuRandomD")->isEnabled());
    QVERIFY(!action("mnuHigh")->isEnabled());
    QCOMPARE(core::State().DivisionMode, core::True);
    pickTable(6);
    QWidget *form = window()->centralWidget();
    QWidget *quit = button(frmMain::QuitButton)->widget();
    // childAt() gives the topmost widget at the middle of Quit. If a panel covered the button, the
    // panel or one of its children would be found instead.
    QWidget *top = form->childAt(uitest::centreIn(button(frmMain::QuitButton), form));
    // The button may have child widgets of its own, so either the button or something inside it
    // will do.
    QVERIFY(top == quit || quit->isAncestorOf(top));
    QVERIFY(quit->isVisible());
    QVERIFY(!text("txtDivByNum").isEmpty());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("txtDivAnswer"));

    action("mnuTimes")->trigger();
    // Asked again because the switch back raises or shows the other panel, which could cover Quit
    // in its turn.
    top = form->childAt(uitest::centreIn(button(frmMain::QuitButton), form));
    QVERIFY(top == quit || quit->isAncestorOf(top));
    QVERIFY(child<QWidget>("PnlTimes")->isVisible());
    QCOMPARE(core::State().DivisionMode, core::False);
}

void TestMainWindow::stillPickedTableStartsAgainAfterAPanelSwitch()
{
    action("mnuTimes")->trigger();
    pickTable(7);
    QCOMPARE(text("Label3"), QStringLiteral(" 7"));
    // The division labels are still empty, so the text found further down can come only from the
    // second click on 7.
    QVERIFY(text("txtDivByNum").isEmpty());

    // 7 stays picked; clicking it again on the division panel starts table 7 there.
    action("mnuFileDivision")->trigger();
    // Row 6 is table 7. The selection does not change at the next click, so a list that acted only
    // on changes of selection would ask nothing.
    QCOMPARE(child<QListWidget>("List1")->currentRow(), 6);
    pickTable(7);
    QVERIFY(!text("txtDivByNum").isEmpty());
    // A division question may hold the picked number as the divisor or as the dividend, so either
    // place is accepted.
    QVERIFY(text("txtDivByNum") == QStringLiteral(" 7") || text("txtDivNum") == QStringLiteral(" 7"));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("txtDivAnswer"));

    // A click that moves the selection asks exactly one question, not two.
    QSignalSpy clicks(child<QListWidget>("List1"), SIGNAL(click()));
    // The selection moves from 7 to 8 and the row is clicked in one go, yet click() may come only
    // once. The spy takes the signal by name because QListWidget itself has no signal called
    // click().
    pickTable(8);
    QCOMPARE(clicks.count(), 1);
}

void TestMainWindow::nextQuestionKeepsOnlyTheDivisionVerdict()
{
    action("mnuFileDivision")->trigger();
    pickTable(7);
    // Worked out before the answer is checked, as it is compared with Label14 afterwards.
    const QString answer = divisionAnswer();
    type(answer);
    press(Qt::Key_Return);
    QCOMPARE(text("Label15"), QStringLiteral("Correct Answer"));
    QCOMPARE(text("Label14"), answer);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text3"));
    // Any key in the division sink asks the next question.
    press(Qt::Key_N);
    QCOMPARE(engine().Question().AwaitNext, core::False);
    // The verdict still belongs to the previous question; the answer beside it and the typed text
    // are cleared.
    QCOMPARE(text("Label15"), QStringLiteral("Correct Answer"));
    QCOMPARE(text("Label14"), QString());
    QCOMPARE(child<QLineEdit>("txtDivAnswer")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("txtDivAnswer"));
    // A division answer is compared as typed: a trailing blank makes it wrong.
    type(divisionAnswer() + QLatin1Char(' '));
    press(Qt::Key_Return);
    QCOMPARE(text("Label15"), QStringLiteral("Incorrect Answer"));
    // The button must leave the panel in the same state as a key in the sink did above.
    QTest::mouseClick(button(frmMain::NextDivision)->widget(), Qt::LeftButton);
    QCOMPARE(text("Label15"), QStringLiteral("Incorrect Answer"));
    QCOMPARE(text("Label14"), QString());

    action("mnuTimes")->trigger();
    pickTable(2);
    // Both factors are at least 1, so 0 is wrong for any question of this table.
    type(QStringLiteral("0"));
    press(Qt::Key_Return);
    QCOMPARE(text("Label8"), QStringLiteral("Incorrect Answer"));
    QTest::mouseClick(button(frmMain::NextTimes)->widget(), Qt::LeftButton);
    // Unlike the division panel, the times panel loses its verdict as well as the answer.
    QCOMPARE(text("Label8"), QString());
    QCOMPARE(text("lblCorrect"), QString());
}

void TestMainWindow::disabledButtonsDoNothing()
{
    // Nothing picked yet: the practice buttons are disabled, whether pressed or
    // called by the key handlers.
    QTest::mouseClick(button(frmMain::NextTimes)->widget(), Qt::LeftButton);
    // A direct call gets round the disabled widget, so the handler itself has to look at the
    // button's state.
    window()->TimesButtons_Click(frmMain::NextDivision);
    QCOMPARE(text("Label3"), QString());
    QCOMPARE(text("txtDivByNum"), QString());
    // 32 is the character code of a blank.
    std::int16_t key = 32;
    // Puts the engine in the state after an answer, in which a key in the sink asks for the next
    // question.
    engine().AwaitNextKey();
    window()->Text2_KeyPress(key);
    QCOMPARE(text("Label3"), QString());
    // The key uses up the flag even though the disabled button asks no question.
    QCOMPARE(engine().Question().AwaitNext, core::False);
    QVERIFY(window()->isVisible());
}

void TestMainWindow::randomDivisionFromTheTimesPanelShowsTheDivisionPanel()
{
    // Triggered from the starting state, with the times panel in view and nothing picked.
    action("mnuRandomD")->trigger();
    QVERIFY(child<QWidget>("PnlDivision")->isVisible());
    QVERIFY(!child<QWidget>("PnlTimes")->isVisible());
    // Random practice needs no table, so the list stays disabled, while a table pick would have
    // needed it.
    QVERIFY(!child<QListWidget>("List1")->isEnabled());
    QCOMPARE(core::State().DivisionMode, core::True);
    QCOMPARE(core::State().RandomMode, core::True);
    // A random question enables the same seven buttons as a picked table does.
    for (int i = 0; i < 7; ++i)
        QVERIFY(button(i)->isEnabled());
    // No table picked yet: the divisor is 1.
    QCOMPARE(text("txtDivByNum"), QStringLiteral(" 1"));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("txtDivAnswer"));
    QVERIFY(action("mnuViewDivision")->isEnabled());
    QVERIFY(!action("mnuHigh")->isEnabled());
}

void TestMainWindow::timesQuestionAfterDivisionPracticeCanBeAnswered_data()
{
    // Chooses which kind of division practice comes first; the steps after it are the same for
    // both.
    QTest::addColumn<bool>("random");
    QTest::newRow("after a division table") << false;
    QTest::newRow("after Pick Random Division") << true;
}

void TestMainWindow::timesQuestionAfterDivisionPracticeCanBeAnswered()
{
    // Division practice enables the practice buttons but not the times answer box;
    // back on the times panel, Next Question asks a times question all the same.
    QFETCH(bool, random);
    if (random) {
        action("mnuRandomD")->trigger();
    } else {
        action("mnuFileDivision")->trigger();
        pickTable(5);
    }
    // Going back to the times panel picks no table, so the next question has to come from the
    // button alone.
    action("mnuTimes")->trigger();
    QTest::mouseClick(button(frmMain::NextTimes)->widget(), Qt::LeftButton);
    QVERIFY(!text("Label3").isEmpty());
    // The box was disabled at the start and nothing before this enabled it; without that the typed
    // answer would go nowhere.
    QVERIFY(child<QLineEdit>("Text1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
    type(timesAnswer());
    press(Qt::Key_Return);
    QCOMPARE(engine().Question().RightCount, 1);
    QCOMPARE(text("Label8"), QStringLiteral("Correct Answer"));
}

void TestMainWindow::hoverMovesFromButtonToButton()
{
    action("mnuTimes")->trigger();
    // A question is needed so that the practice buttons are enabled and can light up.
    pickTable(4);
    QWidget *form = window()->centralWidget();
    QWidget *panel = child<QWidget>("PnlTimes");
    // The pointer comes over the panel, then onto Check Answer, across the gap
    // between the buttons, and onto Next Question.
    const QPoint check = uitest::centreIn(button(frmMain::CheckTimes), panel);
    // The points are in the panel's coordinates even where a button lies under them.
    const QPoint next = uitest::centreIn(button(frmMain::NextTimes), panel);
    // Halfway between the right edge of one button and the left edge of the next: edges at 100 and
    // 110 give 105.
    const int gapX = (button(frmMain::CheckTimes)->widget()->geometry().right()
                         + button(frmMain::NextTimes)->widget()->geometry().left())
        / 2;
    // Starts on the bare panel above the button, so that the next move is a true entry.
    QTest::mouseMove(panel, QPoint(check.x(), check.y() - 40));
    QTest::mouseMove(panel, check);
    // Face 2 with a bold caption is the look under the pointer; face 0 with a plain caption is the
    // look at rest.
    QCOMPARE(face(button(frmMain::CheckTimes)), 2);
    QVERIFY(bold(button(frmMain::CheckTimes)));
    QTest::mouseMove(panel, QPoint(gapX, check.y()));
    // Leaving for the gap resets the button, although the pointer has not yet reached another one.
    QCOMPARE(face(button(frmMain::CheckTimes)), 0);
    QVERIFY(!bold(button(frmMain::CheckTimes)));
    QTest::mouseMove(panel, next);
    QCOMPARE(face(button(frmMain::CheckTimes)), 0);
    QVERIFY(!bold(button(frmMain::CheckTimes)));
    QCOMPARE(face(button(frmMain::NextTimes)), 2);
    QVERIFY(bold(button(frmMain::NextTimes)));
    // Straight from one button onto another: the one left turns flat and plain.
    QTest::mouseMove(panel, uitest::centreIn(button(frmMain::ClearTimes), panel));
    QCOMPARE(face(button(frmMain::NextTimes)), 0);
    QVERIFY(!bold(button(frmMain::NextTimes)));
    QVERIFY(bold(button(frmMain::ClearTimes)));
    // Over the window's background every button is flat and plain again.
    // (the strip between the difficulty frame and the panels)
    const QPoint background(10, platform::twipsToPixels(1088));
    // Makes sure the point hits no child widget; otherwise the move below would test a panel or a
    // frame and not the window.
    QCOMPARE(form->childAt(background), nullptr);
    QTest::mouseMove(form, background);
    QCOMPARE(face(button(frmMain::ClearTimes)), 0);
    QVERIFY(!bold(button(frmMain::ClearTimes)));

    // A disabled button gets no bold caption; the others are reset all the same.
    QTest::mouseMove(form, uitest::centreIn(button(frmMain::QuitButton), form));
    // Quit is lit first, so that something is there to be reset when the pointer goes to the
    // disabled button.
    QVERIFY(bold(button(frmMain::QuitButton)));
    // Disabled by hand, because the pick above had enabled it.
    button(frmMain::ClearTimes)->setEnabled(false);
    QTest::mouseMove(panel, uitest::centreIn(button(frmMain::ClearTimes), panel));
    QVERIFY(!bold(button(frmMain::ClearTimes)));
    QCOMPARE(face(button(frmMain::ClearTimes)), 0);
    QCOMPARE(face(button(frmMain::QuitButton)), 0);
    QVERIFY(!bold(button(frmMain::QuitButton)));

    // The division panel resets the buttons like the times panel.
    action("mnuFileDivision")->trigger();
    // The pick enables the division buttons before the pointer reaches them.
    pickTable(5);
    QWidget *division = child<QWidget>("PnlDivision");
    QTest::mouseMove(division, uitest::centreIn(button(frmMain::CheckDivision), division));
    QVERIFY(bold(button(frmMain::CheckDivision)));
    // Four pixels in from the lower right corner is taken as bare panel, clear of the buttons.
    QTest::mouseMove(division, QPoint(division->width() - 4, division->height() - 4));
    QVERIFY(!bold(button(frmMain::CheckDivision)));
    QCOMPARE(face(button(frmMain::CheckDivision)), 0);
}

void TestMainWindow::viewMissedQuestions_data()
{
    // The pupil's file as raw bytes; an empty value means that the message is expected in place of
    // the dialog.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("byLabel");
    QTest::newRow("no lines, menu") << QByteArray() << false << false;
    QTest::newRow("no lines, Wrong: label") << QByteArray() << false << true;
    // A missing file must be treated like an empty one, with the same message and no dialog.
    QTest::newRow("own file deleted") << QByteArray() << true << false;
    QTest::newRow("two lines, menu") << QByteArray("7 x 8 = 56\t ***>  Your answer was  (54)\r\n"
                                                   "7 / 58 = 8r2\t ***>  Your answer was  (8r3)\r\n")
                                     << false << false;
    QTest::newRow("two lines, Wrong: label") << QByteArray("3 x 3 = 9\t ***>  Your answer was  (6)\r\n"
                                                           "4 x 4 = 16\t ***>  Your answer was  (x)\r\n")
                                             << false << true;
}

void TestMainWindow::viewMissedQuestions()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, deleted);
    QFETCH(bool, byLabel);
    // Replaces the file that the sign-in made, before the view reads it.
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), file);
    if (deleted)
        QVERIFY(QFile::remove(scratch_->file(QStringLiteral("ANNA.MIS"))));
    // Filled by the handler while the dialog is open, since its list is gone once the dialog has
    // been closed.
    QStringList shown;
    uitest::WhenModal<ui::frmMissed> dialog(
        [&shown](ui::frmMissed *missed) {
            auto *list = missed->findChild<QListWidget *>("List1");
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            // Closes the dialog; until then the click or trigger below does not return.
            QTest::mouseClick(missed->doneButton()->widget(), Qt::LeftButton);
        },
        2000);
    if (byLabel)
        QTest::mouseClick(child<QWidget>("Label9"), Qt::LeftButton);
    else
        action("mnuMissed")->trigger();
    if (file.isEmpty()) {
        // With nothing to show the dialog may not open at all, so the handler must not have run.
        QVERIFY(!dialog.ran());
        QCOMPARE(recorders().messages.size(), std::size_t(1));
        QCOMPARE(recorders().messages[0].text, std::string(" No Missed Questions to Show..."));
        QCOMPARE(recorders().messages[0].title, std::string("No Data"));
        QCOMPARE(recorders().messages[0].icon, platform::MsgIcon::Information);
    } else {
        QVERIFY(dialog.ran());
        QVERIFY(recorders().messages.empty());
        // Rows must match the file's lines in order and in full. The last line ends with a line
        // break too, and skipping empty parts drops the empty piece after it.
        QCOMPARE(shown, QString::fromLatin1(file).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    }
    QVERIFY(window()->isVisible());
}

void TestMainWindow::viewMenuOpensTheTableOfTheMode()
{
    // Both modes run in one window, so the second round also covers the switch from times to
    // division.
    for (bool division : {false, true}) {
        action(division ? "mnuFileDivision" : "mnuTimes")->trigger();
        QAction *item = action(division ? "mnuViewDivision" : "mnuViewTables");
        QVERIFY(item->isEnabled());
        QString firstRow;
        // The handler lives for one round of the loop, so each table is met by its own.
        uitest::WhenModal<ui::Table> table([&firstRow](ui::Table *dialog) {
            firstRow = dialog->findChild<QListWidget *>("List1")->item(0)->text();
            // The first row was copied before this, as the dialog and its list may be gone after
            // the click.
            QTest::mouseClick(dialog->findChild<QWidget *>("btnOK"), Qt::LeftButton);
        });
        item->trigger();
        QVERIFY(table.ran());
        // Table 1 is expected to begin the list in both modes; the times table is written with a
        // capital X.
        QCOMPARE(firstRow, division ? QStringLiteral("1 / 1 = 1") : QStringLiteral("1 X 1 = 1"));
    }
}

void TestMainWindow::usersMenuOpensTheUsersDialog()
{
    QStringList names;
    uitest::WhenModal<ui::frmUsers> users([&names](ui::frmUsers *dialog) {
        auto *list = dialog->findChild<QListWidget *>("lstUsers");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        // The users dialog numbers its own buttons, and the one with this index closes it.
        QTest::mouseClick(dialog->button(frmMain::ClearTimes)->widget(), Qt::LeftButton);
    });
    action("mnuCurrentUser")->trigger();
    QVERIFY(users.ran());
    // The scratch folder starts without pupils, so only the one signed in by init() is listed.
    QCOMPARE(names, QStringList {QStringLiteral("ANNA")});
}

void TestMainWindow::changingPupilResetsTheWindow()
{
    // Practise in both modes at the Medium level first.
    child<QRadioButton>("OptDiff1")->click();
    // The level is raised from 5 to 10 here, so that the reset to 5 further down is a real change.
    QCOMPARE(core::State().MaxNumber, std::int16_t(10));
    action("mnuFileDivision")->trigger();
    pickTable(5);
    // No division answer is written as x, so this adds a wrong answer whatever was asked.
    type(QStringLiteral("x"));
    press(Qt::Key_Return);
    action("mnuTimes")->trigger();
    pickTable(6);
    type(timesAnswer());
    press(Qt::Key_Return);
    // The two panels share one pair of counts: the right answer comes from times, the wrong one
    // from division.
    QCOMPARE(engine().Question().RightCount, 1);
    QCOMPARE(engine().Question().WrongCount, 1);

    uitest::WhenModal<ui::frmLogin> login([](ui::frmLogin *dialog) {
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("bob"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    // Returns after the login has closed, so the new pupil is already signed in at the next line.
    action("mnuNewUser")->trigger();
    QVERIFY(login.ran());
    QCOMPARE(core::State().UserName, std::string("BOB"));
    QVERIFY(QFile::exists(scratch_->file(QStringLiteral("BOB.MIS"))));
    // Counts, share and both questions must be blank, not 0, until the new pupil answers.
    QCOMPARE(text("Label10"), QString());
    QCOMPARE(text("Label11"), QString());
    QCOMPARE(text("Label1"), QString());
    QCOMPARE(text("Label3"), QString());
    QCOMPARE(text("Label2"), QString());
    QCOMPARE(text("txtDivByNum"), QString());
    QCOMPARE(text("txtDivNum"), QString());
    QVERIFY(child<QRadioButton>("OptDiff0")->isChecked());
    QCOMPARE(core::State().MaxNumber, std::int16_t(5));
    QVERIFY(!child<QListWidget>("List1")->isEnabled());
    for (int i : {frmMain::CheckTimes, frmMain::NextTimes, frmMain::ClearTimes})
        QVERIFY(!button(i)->isEnabled());
    // The reset turns off the three times buttons only; the division buttons enabled earlier stay
    // on.
    for (int i : {frmMain::QuitButton, frmMain::CheckDivision, frmMain::NextDivision, frmMain::ClearDivision})
        QVERIFY(button(i)->isEnabled());
    // The last verdict of the previous pupil stays on the panel through the change.
    QCOMPARE(text("Label8"), QStringLiteral("Correct Answer"));
    QVERIFY(child<QWidget>("PnlTimes")->isVisible());
    // The login dialog was the active window, so the main window is brought back before more keys
    // are sent.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QCOMPARE(window()->windowTitle(), QStringLiteral("Vantro Tables Practice Demo Program And  *BOB*  Is Practicing"));

    // The new pupil counts from zero.
    action("mnuTimes")->trigger();
    pickTable(8);
    type(timesAnswer());
    press(Qt::Key_Return);
    QCOMPARE(engine().Question().RightCount, 1);
    // The wrong answer of ANNA would show up here if the engine had kept its counts.
    QCOMPARE(engine().Question().WrongCount, 0);
    QCOMPARE(text("Label10"), QStringLiteral(" 1"));
}

void TestMainWindow::helpOpensOrReportsTheHelpFile()
{
    // No help beside the scratch program: the message names the file.
    action("mnuHelp")->trigger();
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    QCOMPARE(recorders().messages[0].text, "The help file " + ui::ProgramHelpFile().toStdString() + " was not found.");

    // The build's help, beside the built program, named as the window names it on load.
    platform::SetProgramPath(TAVRIN_BIN_DIR "/tavrin");
    // The help path has to be worked out again, as the window named it from the scratch program's
    // path.
    ui::NameProgramHelpFile();
    action("mnuHelp")->trigger();
    // A QPointer turns null if the help window is destroyed, so the checks below cannot read a
    // dead window.
    QPointer<ui::HelpWindow> help = ui::HelpWindow::Current();
    QVERIFY(help);
    QCOMPARE(help->CurrentPage(), QUrl::fromLocalFile(ui::ProgramHelpFile()));
    // F1 anywhere in the window raises the same help window.
    window()->activateWindow();
    // The window system may take a moment to change the active window, so this is tried until it
    // holds.
    QTRY_COMPARE(QApplication::activeWindow(), window());
    // With no focus widget the key goes to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_F1);
    // The same pointer shows that F1 opened no second help window, and the next check that no
    // further message came.
    QCOMPARE(ui::HelpWindow::Current(), help.data());
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    // The window is reached through a static call and would be there for later tests too.
    delete help;
}

void TestMainWindow::helpFileInAFolderWithAnAccentedName()
{
    // The program's folder is named in the file system's own encoding.
    const QString folder = scratch_->file(QStringLiteral("Sch\u00fcler"));
    const QString helpFolder = folder + QStringLiteral("/share/tavrin/help");
    // Only the program's folder is made at first. The help folder is left out, so that the first
    // attempt has to report the path.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/lib/tavrin")));
    // The window names the help file when it loads, so it is deleted and made again under the new
    // path.
    delete window();
    // The path crosses as bytes in the file system's encoding; plain Latin-1 could turn the
    // accented letter into another name on disk.
    platform::SetProgramPath(QFile::encodeName(folder + QStringLiteral("/lib/tavrin/tavrin")).toStdString());
    // With the hooks still installed, signing in again makes the new window.
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    QVERIFY(window());

    action("mnuHelp")->trigger();
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    // The program is in lib/tavrin and its help in share/tavrin/help under the same folder, and
    // the accented letter has to come through the message unharmed.
    QVERIFY2(QString::fromLocal8Bit(recorders().messages[0].text).contains(helpFolder + QStringLiteral("/vantro.hlp")),
        recorders().messages[0].text.c_str());

    // Now the file is really made at the place the message named, so the second attempt must find
    // it.
    QVERIFY(QDir().mkpath(helpFolder));
    QFile help(helpFolder + QStringLiteral("/vantro.hlp"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("<html><head><title>Contents</title></head><body><p>Help</p></body></html>");
    help.close();
    action("mnuHelp")->trigger();
    QVERIFY(ui::HelpWindow::Current());
    QCOMPARE(ui::HelpWindow::Current()->CurrentPage(), QUrl::fromLocalFile(help.fileName()));
    // Still the one message from the first attempt.
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    delete ui::HelpWindow::Current();
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<int>("how");
    // How many program ends are recorded: one for Quit, none for the other two, which only close
    // the window.
    QTest::addColumn<int>("ends");
    QTest::newRow("Quit") << 0 << 1;
    QTest::newRow("Exit Program") << 1 << 0;
    QTest::newRow("close box") << 2 << 0;
}

void TestMainWindow::closing()
{
    QFETCH(int, how);
    QFETCH(int, ends);
    // Turns null by itself when the window is destroyed, where a plain pointer would be left
    // dangling.
    QPointer<ui::frmMain> form = window();
    if (how == 0)
        QTest::mouseClick(button(frmMain::QuitButton)->widget(), Qt::LeftButton);
    else if (how == 1)
        action("mnuExit")->trigger();
    else
        form->close();
    QCOMPARE(recorders().ends, ends);
    // The window may be deleted only on a later pass of the event loop, so this is polled, not
    // checked once.
    QTRY_VERIFY(!form);
    // The program's own pointer to the window has to be cleared as well, since cleanup() deletes
    // through it.
    QVERIFY(!ui::MainForm());
}

// A pupil who checks with the mouse and then presses Enter or Space (keys that did
// nothing on a clicked bevel button) gets no second test and no second line.
void TestMainWindow::keysAfterAMouseCheckTestNothingAgain()
{
    action("mnuTimes")->trigger();
    pickTable(7);
    // A product in table 7 is at least 7, so 1 is wrong.
    type(QStringLiteral("1"));
    QTest::mouseClick(button(frmMain::CheckTimes)->widget(), Qt::LeftButton);
    QCOMPARE(engine().Question().WrongCount, 1);
    // Each key goes to whatever has the focus after the click, so this checks where the click left
    // it as well as what the keys do.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter})
        press(key);
    QCOMPARE(engine().Question().WrongCount, 1);
    QCOMPARE(engine().Question().RightCount, 0);
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 1);

    // Reached by Tab, the same button is pressed by Space as ever.
    child<QWidget>("Text1")->setFocus();
    // The reason given to setFocus() is what tells a button reached by Tab from one clicked with
    // the mouse.
    button(frmMain::CheckTimes)->widget()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    // The same wrong text is still in the box, so the press tests it again and the count goes from
    // 1 to 2.
    QCOMPARE(engine().Question().WrongCount, 2);
}

// Division, table 3, a wrong answer, then Practice, Times Tables: the focus goes
// to the table list, never to Quit or to a button that repeats a test, and a
// Space ends nothing.
void TestMainWindow::panelSwitchNeverLeavesTheFocusOnQuit()
{
    action("mnuFileDivision")->trigger();
    pickTable(3);
    // A division with no remainder is written without the r part, so no right answer has this
    // form.
    type(QStringLiteral("0r0"));
    press(Qt::Key_Return);
    QCOMPARE(engine().Question().WrongCount, 1);
    action("mnuTimes")->trigger();
    // The switch hides the panel that had the focus, and Qt would otherwise hand it to the next
    // widget in the tab order.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("List1"));
    press(Qt::Key_Space);
    QCOMPARE(recorders().ends, 0);
    QVERIFY(window()->isVisible());
    // Neither the count nor the pupil's file may have grown from the Space.
    QCOMPARE(engine().Question().WrongCount, 1);
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 1);
}

void TestMainWindow::tabPassesByDisabledButtons()
{
    // After the sign-in the times panel's three buttons are disabled.
    QSet<QWidget *> reached;
    child<QWidget>("List1")->setFocus(Qt::TabFocusReason);
    // The widgets are gathered over many presses because the tab order itself is not under test,
    // only who is in it.
    for (int i = 0; i < 30; ++i) {
        press(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (int index : {frmMain::CheckTimes, frmMain::NextTimes, frmMain::ClearTimes})
        QVERIFY2(!reached.contains(button(index)->widget()), qPrintable(QString::number(index)));
    // Shows that the presses did get as far as the buttons; without it a focus stuck in the list
    // would pass.
    QVERIFY(reached.contains(button(frmMain::QuitButton)->widget()));
}

// In the table list the keys only move to a table, which a screen reader speaks;
// Enter or Space picks it and the question takes the focus. Before that the
// focus stays in the list and nothing is asked.
void TestMainWindow::tableListKeysMoveAndEnterPicks_data()
{
    QTest::addColumn<QList<int>>("moves");
    // Held as an int, since the column type of the test data must be one the meta-type system
    // knows.
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("table");
    // The list starts with no table chosen, so the first Down goes to table 1 and the seventh to
    // table 7.
    const QList<int> down7(7, Qt::Key_Down);
    QTest::newRow("arrows, Enter") << down7 << int(Qt::Key_Return) << "7";
    // Seven times down and once up ends on table 6.
    QTest::newRow("arrows, Space") << (down7 + QList<int> {Qt::Key_Up}) << int(Qt::Key_Space) << "6";
    // The two digits are typed in quick succession and are searched for together, giving 12 and
    // not table 1 or 2.
    QTest::newRow("typed number, Enter") << QList<int> {Qt::Key_1, Qt::Key_2} << int(Qt::Key_Return) << "12";
    QTest::newRow("End, Enter") << QList<int> {Qt::Key_End} << int(Qt::Key_Return) << "20";
}

void TestMainWindow::tableListKeysMoveAndEnterPicks()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, pick);
    QFETCH(QString, table);
    action("mnuTimes")->trigger();
    auto *list = child<QListWidget>("List1");
    QCOMPARE(QApplication::focusWidget(), list);
    for (int key : moves) {
        press(Qt::Key(key));
        // Checked after each key, so that a move which asks a question halfway is caught at once.
        QCOMPARE(QApplication::focusWidget(), list);
        // The keys move the current item and leave the selection empty; only the picking key may
        // select.
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(text("Label3").trimmed().isEmpty());
    }
    // The row that the keys reached is the current item, which is the one that Enter or Space acts
    // on.
    QCOMPARE(list->currentItem()->text().trimmed(), table);
    press(Qt::Key(pick));
    QCOMPARE(text("Label3").trimmed(), table);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
}

// The bodies below may follow main(), because the class already declares them. Qt Test runs the
// slots in the order of their declarations, not of their bodies.
QTEST_MAIN(TestMainWindow)
// The menu bar, item for item: the caption with its access key, in order.
void TestMainWindow::menuCaptionsAndAccessKeys_data()
{
    QTest::addColumn<QString>("menu");
    // A single hyphen stands for a separator; the other entries are captions with their access
    // keys marked.
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "&File" << QStringList {"&View Missed Questions", "-", "&Exit Program"};
    QTest::newRow("Practice") << "&Practice"
                              << QStringList {"&Times Tables", "Pick Random Times", "-", "&Division Tables",
                                     "Pick Random Division"};
    QTest::newRow("View") << "&View" << QStringList {"&Times Tables", "-", "&Division Tables"};
    QTest::newRow("Users") << "&Users" << QStringList {"&Login as new user", "-", "List &Current Users"};
    QTest::newRow("Learn") << "&Learn"
                           << QStringList {"Practise &Missed Questions", "&Review Due Facts", "&Timed Check...", "-",
                                  "Progress &Grid...", "&Class Overview...", "Class &Facts...", "Pupil &Settings...",
                                  "-", "&Print..."};
    // Help has no items of its own, so an empty list is expected.
    QTest::newRow("Help") << "&Help" << QStringList {};
}

void TestMainWindow::menuCaptionsAndAccessKeys()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    const QList<QAction *> bar = window()->menuBar()->actions();
    // The captions are compared with their access keys, so a menu whose key has changed is
    // reported as not found.
    const auto found = std::find_if(bar.begin(), bar.end(), [&](QAction *a) { return a->text() == menu; });
    QVERIFY2(found != bar.end(), qPrintable(menu));
    QStringList shown;
    // A bar entry without a submenu has a null menu; the list then stays empty and is compared all
    // the same.
    if (QMenu *sub = (*found)->menu()) {
        for (QAction *item : sub->actions())
            shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(shown, items);
}

// Each panel switch enables its own random item and disables the other's, also
// when switching back and forth.
void TestMainWindow::panelSwitchSetsTheRandomItems_data()
{
    // The Practice items to trigger, in order. Only the state after the last one is checked.
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<bool>("randomTimes");
    QTest::addColumn<bool>("randomDivision");
    QTest::newRow("times") << QStringList {"mnuTimes"} << true << false;
    QTest::newRow("division") << QStringList {"mnuFileDivision"} << false << true;
    // Fails if the random items only followed the first switch, or if a switch enabled its own
    // item without turning off the other.
    QTest::newRow("times after division") << QStringList {"mnuFileDivision", "mnuTimes"} << true << false;
    QTest::newRow("division after times") << QStringList {"mnuTimes", "mnuFileDivision"} << false << true;
}

void TestMainWindow::panelSwitchSetsTheRandomItems()
{
    QFETCH(QStringList, switches);
    QFETCH(bool, randomTimes);
    QFETCH(bool, randomDivision);
    // The names come as QString, while action() takes a C string, so each is converted for the
    // length of the call.
    for (const QString &item : switches)
        action(item.toLatin1().constData())->trigger();
    QCOMPARE(action("mnuHigh")->isEnabled(), randomTimes);
    QCOMPARE(action("mnuRandomD")->isEnabled(), randomDivision);
}

// The table list keeps the layout's colours while it can be used and greys as
// the platform's disabled lists do otherwise.
void TestMainWindow::disabledTableListLooksDisabled()
{
    auto *list = child<QListWidget>("List1");
    const QColor teal(0, 128, 128);
    QVERIFY(!list->isEnabled());
    // The picture has to be taken before the trigger enables the list.
    const QImage disabled = list->grab().toImage();
    // The palette and, further down, the drawn pixel are both checked, since a right palette alone
    // does not prove that the list is painted with it.
    QVERIFY(list->palette().color(QPalette::Disabled, QPalette::Base) != teal);
    action("mnuTimes")->trigger();
    QVERIFY(list->isEnabled());
    QCOMPARE(list->palette().color(QPalette::Active, QPalette::Base), teal);
    const QImage enabled = list->grab().toImage();
    // One point near the lower edge is used in both pictures, so only the state of the list
    // differs.
    const QPoint inside(list->width() / 2, list->height() - 4);
    QCOMPARE(enabled.pixelColor(inside), teal);
    QVERIFY(disabled.pixelColor(inside) != teal);
}

// The window's icon comes from artwork at every theme size up to 256 pixels: at a
// scale factor of 2 the 32-pixel icon is drawn from the 64-pixel artwork.
void TestMainWindow::iconIsSharpAtTwiceItsSize()
{
    const QIcon icon = window()->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // A missing size would still give an icon, but one scaled from another picture.
    for (int side : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    // 32 by 32 at a ratio of 2 makes 64 by 64 real pixels.
    const QPixmap doubled = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(doubled.size(), QSize(64, 64));
    QImage drawn = doubled.toImage().convertToFormat(QImage::Format_ARGB32);
    // The ratio is set to 1 and both pictures are brought to one format, so that only the pixels
    // are left to differ.
    drawn.setDevicePixelRatio(1);
    QCOMPARE(drawn, QImage(QStringLiteral(":/icons/64x64/tavrin.png")).convertToFormat(QImage::Format_ARGB32));
}

#include "tst_frmmain.moc"
