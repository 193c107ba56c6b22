// The Learn menu: practising the missed questions in the practice panels, the
// progress grid, the class overview and printing; what assistive tools read of
// the new windows.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "core/answerlog.h"
#include "core/missedfile.h"
#include "ui/classoverview.h"
#include "ui/frmmain.h"
#include "ui/learnmenu.h"
#include "ui/learnprint.h"
#include "ui/progressgrid.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

using ui::frmMain;
using uitest::recorders;

namespace {

// The line ending is part of what the tests compare: the pupil's file is checked byte for byte
// against lines built here.
QByteArray missedLine(const char *line)
{
    return QByteArray(line) + "\r\n";
}

// The text up to the tab is the fact with its right answer, and the brackets hold what the pupil
// gave. The tests cut such a line at the opening bracket to build the line a new wrong answer must
// leave.
const char *const Times78 = "7 x 8 = 56\t ***>  Your answer was  (54)";
// A division line has the divisor first and the dividend second: 19 divided by 7 is 2 remainder 5,
// written 2r5. The grid tests therefore look for this fact under dividend 19 and divisor 7.
const char *const Division197 = "7 / 19 = 2r5\t ***>  Your answer was  (2r4)";
const char *const Times1719 = "17 x 19 = 323\t ***>  Your answer was  (300)";

// What a screen reader reads of each of the header cells a table cell gives. Qt
// makes them anew for each call and registers none, so they are the caller's to
// delete: registered, then deleted by their id (their destructor is not public).
QStringList headerNames(const QList<QAccessibleInterface *> &cells)
{
    QStringList list;
    for (QAccessibleInterface *cell : cells) {
        // The name has to be read before the next step, which deletes the cell.
        list << cell->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    return list;
}

// The pages of a PDF file and the size of its first page in points.
struct PdfFacts {
    // A file that cannot be opened keeps these defaults, no pages and an invalid size, so the
    // caller's comparison fails instead of the read itself.
    int pages = 0;
    QSizeF firstPage;
};

PdfFacts readPdf(const QString &path)
{
    QFile file(path);
    PdfFacts facts;
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray bytes = file.readAll();
    // Latin-1 turns each byte into one character, so the binary streams inside a PDF cannot upset
    // the text search.
    const QString text = QString::fromLatin1(bytes);
    // Counts the page objects by their type entry. The lookahead leaves out /Pages, the node of
    // the page tree, and longer names that begin with Page, which would make the count too high.
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    // Takes the first box in file order whose lower left corner is 0 0, so the two captured
    // numbers are the width and the height directly. Without a match the size stays invalid.
    const QRegularExpressionMatch box
        = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(text);
    if (box.hasMatch())
        facts.firstPage = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
    return facts;
}

} // namespace

// Qt Test runs each test slot between init() and cleanup(), once for each row where a slot of the
// same name ending in _data supplies rows. The tests share no state through members other than
// scratch_, which is made anew each time; the window is reached through ui::MainForm().
class TestLearn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    void cleanup();

    void practiseAsksTheFactsOfThePupilsFile_data();
    void practiseAsksTheFactsOfThePupilsFile();
    void factsOfBothKindsSwitchThePanel();
    void threeRightInARowRestsAFact();
    void nothingToPractiseSaysSoAndStays_data();
    void nothingToPractiseSaysSoAndStays();
    void leavingGivesBackTheDocumentedQuestions_data();
    void leavingGivesBackTheDocumentedQuestions();
    void anotherPupilEndsTheModeAndItsRests();
    void reviewAsksTheDueFactsMostOverdueFirst();
    void reviewWithNothingDueOffersTheWeakest();
    void missedRestsLastAcrossRunsFromTheLog();
    void progressGridCountsEachFact();
    void progressGridShowsAnyPupil();
    void bigFileIsReadWhileTheWindowGoesOn();
    void progressGridIsOneTabStop_data();
    void progressGridIsOneTabStop();
    void progressGridArrowsMoveTheCurrentCell_data();
    void progressGridArrowsMoveTheCurrentCell();
    void progressGridScreenReaderHearsTheFocusedCell_data();
    void progressGridScreenReaderHearsTheFocusedCell();
    void progressGridListsPupilsByName();
    void classOverviewShowsEveryRowOfAClass();
    void printJobsWriteTheirPages_data();
    void printJobsWriteTheirPages();
    void printDialogSavesTheWorksheet();
    void everyControlOfTheNewWindowsHasAName_data();
    void everyControlOfTheNewWindowsHasAName();

private:
    // Asked for at each use and not kept, because cleanup() deletes the window after each test.
    frmMain *window() const { return ui::MainForm(); }
    ui::LearnMenu *learn() const { return window()->findChild<ui::LearnMenu *>(QStringLiteral("LearnMenu")); }
    // A missing control ends the whole run through qFatal, so callers may use the result without a
    // null check. The template argument has to fit the control's class, or the search finds
    // nothing.
    template <class T> T *child(const char *name) const
    {
        T *found = window()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Gives the text with its padding. A one-digit operand reads " 7", so two labels joined read "
    // 7 8"; tests that want the number trim it first.
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    void trigger(const char *item) const { child<QAction>(item)->trigger(); }
    // Takes the table's number counted from 1, while list rows count from 0: table 3 is row 2. The
    // click goes to the viewport because that is the widget which receives an item view's mouse
    // events, and visualItemRect() gives its coordinates.
    void pickTable(int number)
    {
        auto *list = child<QListWidget>("List1");
        QListWidgetItem *item = list->item(number - 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Types into whatever has the focus, as a pupil would, so it also proves that the question put
    // the focus in its answer box. The focus is looked up again for Return. The window must be
    // active, or there is no focus widget.
    static void answer(const QString &keys)
    {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Goes on from the marked answer to the next question, or to the end of the mode when no
    // question is left. It relies on the focus being where the marking of the answer has put it.
    static void nextKey() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }
    QByteArray pupilFile() const { return scratch_->readFile(QStringLiteral("ANNA.MIS")); }
    // The progress grid on screen and active, with the pupil's figures in it.
    static bool showGrid(ui::ProgressGrid &grid)
    {
        // The spy has to exist before the window is shown, since the figures may arrive while the
        // activation is awaited.
        QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
        grid.show();
        if (!QTest::qWaitForWindowActive(&grid))
            return false;
        // wait() notices only signals that come after it is called, so an earlier arrival has to
        // be found by the count first.
        return shown.count() > 0 || shown.wait(5000);
    }
    // 7 x 8 missed three times, 19 ÷ 7 once.
    void writeGridFile() const
    {
        scratch_->writeFile(QStringLiteral("ANNA.MIS"),
            missedLine(Times78) + missedLine(Times78) + missedLine(Times78) + missedLine(Division197));
    }

    // An answer log line of `daysAgo` days before today, answered in `ms`.
    static QByteArray logLine(int daysAgo, const char *fact, const char *answer, bool right, int ms = 1200)
    {
        // Days are whole numbers, so taking daysAgo from today's local day crosses month ends
        // without special care.
        const QString day = QString::fromStdString(core::DayText(core::TodayLocal() - daysAgo));
        // The fields are time, source, fact, right answer, given answer, verdict and milliseconds.
        // For example logLine(1, "6x6", "36", true) gives yesterday's line with 36 twice, right
        // and 1200. A wrong answer is written as 0, so the fact's right answer must not be 0.
        // Lines of one day share the same time, so their order in the file is what sets them
        // apart.
        return QStringLiteral("%1T09:00:00+00:00\ttable\t%2\t%3\t%4\t%5\t%6\n")
            .arg(day, QLatin1String(fact), QLatin1String(answer), right ? QLatin1String(answer) : QStringLiteral("0"),
                right ? QStringLiteral("right") : QStringLiteral("wrong"))
            .arg(ms)
            .toUtf8();
    }
    void writeLog(const QByteArray &lines) const
    {
        scratch_->writeFile(QStringLiteral("ANNA.ANS"), QByteArray(core::AnswerLogHeader) + '\n' + lines);
    }

    // Holds the files of the test that is running: made at the start of init() and released last
    // in cleanup().
    std::unique_ptr<uitest::ScratchState> scratch_;
};

// The order matters: the scratch state comes first, so that the sign-in and the window work on its
// files, and the pupil is signed in before the window is asked for.
void TestLearn::init()
{
    scratch_ = std::make_unique<uitest::ScratchState>();
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    core::State().LoginShown = core::True;
    QVERIFY(window());
    window()->show();
    window()->activateWindow();
    // Keys are sent to the application's focus widget, which is null until one of its windows is
    // active, so no test may start before this.
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QVERIFY(learn());
}

void TestLearn::cleanup()
{
    // The window goes first, so that whatever it still does while closing happens with the scratch
    // state in place.
    delete window();
    scratch_.reset();
}

// A one-fact file: the fact is asked; a wrong answer is written as every wrong
// answer is, a right one writes nothing.
void TestLearn::practiseAsksTheFactsOfThePupilsFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("division");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    QTest::newRow("times") << QByteArray(Times78) << " 7"
                           << " 8" << false << "54"
                           << "56";
    QTest::newRow("division") << QByteArray(Division197) << " 7"
                              << " 19" << true << "2r4"
                              << "2r5";
    // Operands beyond 20 have no cell in the progress grid but must be practised like the others:
    // 57 times 83 is 4731, and the wrong answer is off by one.
    QTest::newRow("Master level times") << QByteArray("57 x 83 = 4731\t ***>  Your answer was  (1)") << " 57"
                                        << " 83" << false << "4730"
                                        << "4731";
}

void TestLearn::practiseAsksTheFactsOfThePupilsFile()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, division);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(line));

    trigger("mnuPractiseMissed");

    QVERIFY(learn()->Practising());
    // The mode has to start without a message; a message is what the pupil gets when there is
    // nothing to ask.
    QVERIFY(recorders().messages.empty());
    QCOMPARE(child<QWidget>(division ? "PnlDivision" : "PnlTimes")->isVisible(), true);
    // The operands stand in the order of the file. In the division panel txtDivByNum shows the
    // divisor, 7, and txtDivNum the dividend, 19.
    QCOMPARE(text(division ? "txtDivByNum" : "Label3"), first);
    QCOMPARE(text(division ? "txtDivNum" : "Label2"), second);
    // answer() below types into the focus widget, so the focus has to be in the right panel's
    // answer box already.
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(division ? "txtDivAnswer" : "Text1"));

    answer(wrong);
    QCOMPARE(text(division ? "Label15" : "Label8"), QString("Incorrect Answer"));
    // Keeps the line up to and including the opening bracket and puts the new answer after it. For
    // the Master level row the ending (1) becomes (4730), while the fact and its right answer stay
    // as they are.
    const QByteArray expectedLine = line.left(line.indexOf('(') + 1) + wrong.toLatin1() + ")\r\n";
    QCOMPARE(pupilFile(), missedLine(line) + expectedLine);
    nextKey();
    QCOMPARE(text(division ? "txtDivNum" : "Label2"), second); // the only fact, asked again
    answer(right);
    QCOMPARE(text(division ? "Label15" : "Label8"), QString("Correct Answer"));
    // One wrong and one right answer have been given by now, so both labels read 1.
    QCOMPARE(text("Label10").trimmed(), QString("1"));
    QCOMPARE(text("Label11").trimmed(), QString("1"));
    // The same bytes as before the right answer: it neither adds a line nor takes away the ones
    // that made the fact a missed one.
    QCOMPARE(pupilFile(), missedLine(line) + expectedLine);
}

void TestLearn::factsOfBothKindsSwitchThePanel()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78) + missedLine(Division197));
    trigger("mnuPractiseMissed");
    QSet<QString> seen;
    // With right answers the first fact can come up three times at most before it rests, so the
    // second is on screen by the fourth pass. The limit of 40 only keeps a failure from looping
    // for ever.
    for (int i = 0; i < 40 && seen.size() < 2; ++i) {
        const bool times = child<QWidget>("PnlTimes")->isVisible();
        // Exactly one panel may be visible, and the engine has to agree with it, or the answer
        // would be marked as the wrong kind.
        QCOMPARE(child<QWidget>("PnlDivision")->isVisible(), !times);
        QCOMPARE(window()->engine().InDivisionPractice(), !times);
        // The operands are read before the answer is given, because the key after it brings the
        // next question into the same labels.
        seen.insert(times ? text("Label3") + text("Label2") : text("txtDivByNum") + text("txtDivNum"));
        // Right answers: a fact rests after three, so the other comes up whatever
        // the draws (wrong ones would make the fact on screen ever more likely).
        const core::QuestionState &q = window()->engine().Question();
        // A division answer is text because it can carry a remainder, such as 2r5; a product is a
        // plain number.
        answer(times ? QString::number(q.AnswerNumber) : QString::fromStdString(q.AnswerText));
        nextKey();
    }
    // A set has no order, so the test holds whichever of the two facts is drawn first.
    QCOMPARE(seen, (QSet<QString> {" 7 8", " 7 19"}));
    // The loop ends as soon as the second fact has been seen, with one right answer to it. That is
    // short of three, so one fact is still open and the mode must go on.
    QVERIFY(learn()->Practising());
}

void TestLearn::threeRightInARowRestsAFact()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78));
    trigger("mnuPractiseMissed");
    // The fact has to come back after the first and the second right answer. The key after the
    // third finds nothing left to ask, which ends the mode with the message checked below.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(text("Label3") + text("Label2"), QString(" 7 8"));
        answer(QStringLiteral("56"));
        nextKey();
    }
    QCOMPARE(int(recorders().messages.size()), 1);
    QCOMPARE(QString::fromStdString(recorders().messages[0].text),
        QString("Every missed question has been answered right three times in a row."));
    QVERIFY(!learn()->Practising());
    // The pupil had picked nothing before: no question (never "0 x 4"), and the
    // buttons and the table list as they were after the sign-in.
    QCOMPARE(text("Label3") + text("Label2"), QString());
    for (int index : {frmMain::CheckTimes, frmMain::NextTimes, frmMain::ClearTimes})
        QVERIFY(!window()->timesButton(index)->isEnabled());
    QVERIFY(!child<QWidget>("List1")->isEnabled());
    // Resting does not edit the pupil's file: the missed line is still there, so the fact goes on
    // counting in the progress figures.
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 1);
    // It rests for the rest of the run: practising again says so at once.
    trigger("mnuPractiseMissed");
    QCOMPARE(int(recorders().messages.size()), 2);
    QVERIFY(!learn()->Practising());
}

void TestLearn::nothingToPractiseSaysSoAndStays_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    // These lines lack the layout the program writes, with the tab and the given answer in
    // brackets, so they count as no fact even though the first one looks like a sum.
    QTest::newRow("only hand-written lines") << QByteArray("7x8=56\r\nlearn the sevens\r\n");
}

void TestLearn::nothingToPractiseSaysSoAndStays()
{
    QFETCH(QByteArray, content);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), content);
    // A question of table 3 is put on screen first, so that there is something the failed start
    // could wrongly replace.
    trigger("mnuTimes");
    pickTable(3);
    const QString question = text("Label3") + text("Label2");

    trigger("mnuPractiseMissed");

    QCOMPARE(int(recorders().messages.size()), 1);
    QCOMPARE(
        QString::fromStdString(recorders().messages[0].text), QString("There are no missed questions to practise."));
    QCOMPARE(QString::fromStdString(recorders().messages[0].title), QString("Practise Missed Questions"));
    QVERIFY(!learn()->Practising());
    QCOMPARE(text("Label3") + text("Label2"), question);
    // The next question must come from table 3 as well: the refused start may not disturb the
    // table picked before it.
    window()->TimesButtons_Click(frmMain::NextTimes);
    QCOMPARE(text("Label3"), QString(" 3"));
}

// After leaving, the window asks what the documented program would ask: table 3
// or random operands of the Easy level, never the fact 17 and 19.
void TestLearn::leavingGivesBackTheDocumentedQuestions_data()
{
    QTest::addColumn<bool>("fromDivision"); // the fact and the panel the mode starts on
    QTest::addColumn<QString>("how");
    // The rows pair the panel the mode starts on with a way out that leads to the other panel or
    // stays on the same one, so leaving is tried with and without a change of panel.
    QTest::newRow("Practice, Times Tables") << true << "mnuTimes";
    QTest::newRow("Practice, Division Tables") << false << "mnuFileDivision";
    QTest::newRow("Pick Random Times") << false << "mnuHigh";
    QTest::newRow("Pick Random Division") << true << "mnuRandomD";
    QTest::newRow("table pick, times") << false << "table";
    QTest::newRow("table pick, division") << true << "table";
}

void TestLearn::leavingGivesBackTheDocumentedQuestions()
{
    QFETCH(bool, fromDivision);
    QFETCH(QString, how);
    // The division line has 17 as the divisor: 19 divided by 17 is 1 remainder 2. Both kinds
    // therefore show 17 and then 19, which lie well outside what the documented questions may use.
    scratch_->writeFile(QStringLiteral("ANNA.MIS"),
        missedLine(fromDivision ? "17 / 19 = 1r2\t ***>  Your answer was  (1)" : Times1719));
    trigger(fromDivision ? "mnuFileDivision" : "mnuTimes");
    pickTable(3);
    // Taken before the mode starts, because the sign makes the window taller and leaving has to
    // give that height back.
    const int heightBefore = window()->height();
    trigger("mnuPractiseMissed");
    QCOMPARE(
        fromDivision ? text("txtDivByNum") + text("txtDivNum") : text("Label3") + text("Label2"), QString(" 17 19"));
    // While the mode is on, a sign shows under the window and the first question says it.
    auto *sign = child<QLabel>("lblModeSign");
    QVERIFY(sign && sign->isVisible());
    QCOMPARE(sign->text(), QStringLiteral("Practising missed questions"));
    QVERIFY(window()->height() > heightBefore);
    // The spoken text names the dividend first, the reverse of the labels: 17 and 19 on screen are
    // heard as 19 divided by 17.
    QCOMPARE(child<QWidget>(fromDivision ? "txtDivAnswer" : "Text1")->accessibleDescription(),
        fromDivision ? QStringLiteral("Practising missed questions. 19 divided by 17")
                     : QStringLiteral("Practising missed questions. 17 times 19"));

    if (how == QLatin1String("table")) {
        pickTable(3);
    } else {
        // The action must stay enabled during the mode, since it is one of the ways out of it.
        QVERIFY(child<QAction>(how.toLatin1().constData())->isEnabled());
        trigger(how.toLatin1().constData());
        // The panel switches ask nothing themselves.
        if (how == QLatin1String("mnuTimes") || how == QLatin1String("mnuFileDivision"))
            window()->TimesButtons_Click(how == QLatin1String("mnuTimes") ? frmMain::NextTimes : frmMain::NextDivision);
    }

    QVERIFY(!learn()->Practising());
    // The engine must have let go of the mode's supply of questions, or the next question would
    // still come from the missed facts.
    QVERIFY(!window()->engine().Source());
    QVERIFY(!sign->isVisible());
    // The height may come back only after the event loop has laid the window out again, so the
    // check is repeated until it holds or times out.
    QTRY_COMPARE(window()->height(), heightBefore);
    // Asked from the engine and not worked out from the row, because the ways out end on different
    // panels; the visible panel has to match it.
    const bool division = window()->engine().InDivisionPractice();
    QCOMPARE(child<QWidget>("PnlDivision")->isVisible(), division);
    const std::array<const char *, 2> labels = division ? std::array<const char *, 2> {"txtDivByNum", "txtDivNum"}
                                                        : std::array<const char *, 2> {"Label3", "Label2"};
    for (const char *label : labels) {
        const int operand = text(label).trimmed().toInt();
        // An operand left over from the mode, 17 or 19, falls outside 1 to 5, as does an empty
        // label, which converts to 0.
        QVERIFY2(operand >= 1 && operand <= 5, label);
    }
}

void TestLearn::anotherPupilEndsTheModeAndItsRests()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78));
    trigger("mnuPractiseMissed");
    QVERIFY(learn()->Practising());
    QCOMPARE(core::SignIn("bob"), core::SignInResult::Accepted);
    window()->Form_Activate(); // the title names the new pupil
    QVERIFY(!learn()->Practising());
    // Bob's own, empty file: nothing to practise.
    trigger("mnuPractiseMissed");
    // The last message is read, so the test does not depend on whether the change of pupil gave a
    // message of its own.
    QCOMPARE(QString::fromStdString(recorders().messages.back().text),
        QString("There are no missed questions to practise."));
}

void TestLearn::progressGridCountsEachFact()
{
    // Seven lines in all: three of 7 x 8, one each of 19 ÷ 7, 17 x 19 and 57 x 83, and one that is
    // no fact. The total in the summary is 7, so the unreadable line is counted in it and also
    // reported apart.
    scratch_->writeFile(QStringLiteral("ANNA.MIS"),
        missedLine(Times78) + missedLine(Times78) + missedLine(Times78) + missedLine(Division197)
            + missedLine(Times1719) + missedLine("57 x 83 = 4731\t ***>  Your answer was  (1)") + "scribbled\r\n");
    ui::ProgressGrid grid(window());
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    grid.show();
    QVERIFY(shown.wait(5000));

    auto *times = grid.findChild<QTableWidget *>(QStringLiteral("grdTimes"));
    auto *division = grid.findChild<QTableWidget *>(QStringLiteral("grdDivision"));
    // Rows and columns count from 0 and operands from 1, so 7 x 8 is row 6, column 7. The first
    // factor goes down and the second across.
    QCOMPARE(times->item(6, 7)->text(), QString("3"));
    QCOMPARE(times->item(6, 7)->toolTip(), QString("7 x 8 = 56: missed 3 times"));
    QCOMPARE(times->item(6, 7)->background().color(), ui::BandOf(3).color);
    QCOMPARE(times->item(7, 6)->text(), QString()); // 8 x 7 is another fact
    QCOMPARE(times->item(7, 6)->background().color(), ui::BandOf(0).color);
    QCOMPARE(times->item(16, 18)->toolTip(), QString("17 x 19 = 323: missed once"));
    QCOMPARE(division->item(18, 6)->text(), QString("1")); // 19 / 7: dividend down, divisor across
    QCOMPARE(division->item(6, 18)->text(), QString());
    const QString summary = grid.findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("Missed questions: 7.")), qPrintable(summary));
    // 57 x 83 has no cell in a grid that ends at 20, so the summary is where it has to show up.
    QVERIFY2(summary.contains(QStringLiteral("Beyond 20 (Master level): times 1, division 0.")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Unreadable lines: 1.")), qPrintable(summary));
}

void TestLearn::progressGridShowsAnyPupil()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78));
    scratch_->writeFile(QStringLiteral("BOB.MIS"), missedLine("2 x 3 = 6\t ***>  Your answer was  (5)"));
    ui::ProgressGrid grid(window());
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    // The grid is not shown here: reading starts with its construction, and the signal comes
    // through the event loop that wait() runs.
    QVERIFY(shown.wait(5000));
    auto *pupil = grid.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    QCOMPARE(pupil->currentText(), QString("ANNA"));
    QCOMPARE(grid.tallies().Count(core::Fact::Times(7, 8)), 1);
    // Choosing another pupil starts a second read, and the next wait() is for that one. The
    // figures must be replaced and not added up, hence the check below that 7 x 8 is back to 0.
    pupil->setCurrentIndex(pupil->findText(QStringLiteral("BOB")));
    QVERIFY(shown.wait(5000));
    QCOMPARE(grid.tallies().Count(core::Fact::Times(7, 8)), 0);
    QCOMPARE(grid.tallies().Count(core::Fact::Times(2, 3)), 1);
}

// The window is built and handles events while a big file is still being read.
void TestLearn::bigFileIsReadWhileTheWindowGoesOn()
{
    QByteArray block;
    // The lines are gathered in blocks of 10000 so that the file takes 60 writes instead of
    // 600000. Each line has 41 bytes with its ending, which makes 24.6 million bytes.
    for (int i = 0; i < 10000; ++i)
        block += missedLine(Times78);
    QFile file(scratch_->file(QStringLiteral("ANNA.MIS")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 60; ++i) // 600000 lines, about 25 MB
        QVERIFY(file.write(block) == block.size());
    // Closing writes out what is still buffered; without it the grid could read a file that lacks
    // its end.
    file.close();

    ui::ProgressGrid grid(window());
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    // The constructor must return before the file has been read. This has to be asked before the
    // event loop runs again, as the read might be over by then.
    QVERIFY(grid.reading());
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // A timer of 0 fires whenever the event loop has nothing else to do, so a single tick shows
    // that the window's thread was free during the read.
    ticker.start(0);
    QVERIFY(shown.wait(60000));
    QVERIFY(ticks > 0);
    QCOMPARE(grid.tallies().Count(core::Fact::Times(7, 8)), 600000);
}

// Tab stops at a grid once, on its current cell, and the next Tab leaves it: the
// keyboard never has to walk the 400 cells.
void TestLearn::progressGridIsOneTabStop_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("gridName");
    QTest::newRow("times") << 0 << "grdTimes";
    QTest::newRow("division") << 1 << "grdDivision";
}

void TestLearn::progressGridIsOneTabStop()
{
    QFETCH(int, page);
    QFETCH(QString, gridName);
    writeGridFile();
    ui::ProgressGrid grid(window());
    QVERIFY(showGrid(grid));
    auto *tabs = grid.findChild<QTabWidget *>(QStringLiteral("tabGrids"));
    // The grid on the other page is hidden and takes no part in the Tab order, so the page has to
    // be chosen before the walk.
    tabs->setCurrentIndex(page);
    auto *table = grid.findChild<QTableWidget *>(gridName);
    auto *pupil = grid.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    QPushButton *close = grid.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    pupil->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), pupil);

    QWidgetList stops;
    // Walks from the pupil list until the focus is back there. The limit of 20 ends the walk if
    // Tab gets caught in the grid, and the comparison below then shows where it stayed.
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    } while (stops.size() < 20 && stops.last() != pupil);
    QCOMPARE(stops,
        (QWidgetList {grid.findChild<QComboBox *>(QStringLiteral("cboView")), tabs->tabBar(), table,
            grid.findChild<QPushButton *>(QStringLiteral("cmdWeeks")), close, pupil}));
    // The Tab that left the table must not have moved its current cell on the way.
    QCOMPARE(table->currentIndex(), table->model()->index(0, 0));

    // Back into the grid the other way: one Shift+Tab from the first button.
    auto *weeks = grid.findChild<QPushButton *>(QStringLiteral("cmdWeeks"));
    weeks->setFocus();
    QTest::keyClick(weeks, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
}

void TestLearn::progressGridArrowsMoveTheCurrentCell_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("down, down, right") << QKeySequence(QStringLiteral("Down, Down, Right")) << 2 << 1;
    QTest::newRow("stops at the edges") << QKeySequence(QStringLiteral("Left, Up")) << 0 << 0;
    // The expected row and column count from 0 in a grid of 20 by 20, so End lands on column 19
    // and keeps the row.
    QTest::newRow("end of the row") << QKeySequence(QStringLiteral("Down, End")) << 1 << 19;
    QTest::newRow("home") << QKeySequence(QStringLiteral("Right, Right, Home")) << 0 << 0;
    QTest::newRow("last cell") << QKeySequence(QStringLiteral("Ctrl+End")) << 19 << 19;
    // One page is more than the rows left below, so the move stops at the last row, 19, and keeps
    // column 1.
    QTest::newRow("page down") << QKeySequence(QStringLiteral("Right, PgDown")) << 19 << 1;
    // Tab takes the focus out of the grid, but the cell reached before it, row 0 and column 1,
    // stays the current one.
    QTest::newRow("tab moves no cell") << QKeySequence(QStringLiteral("Right, Tab")) << 0 << 1;
}

void TestLearn::progressGridArrowsMoveTheCurrentCell()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    ui::ProgressGrid grid(window());
    QVERIFY(showGrid(grid));
    auto *table = grid.findChild<QTableWidget *>(QStringLiteral("grdTimes"));
    // However the grid gets the focus, even by a click, there is a cell to start from.
    table->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(table->hasFocus());
    QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
    // A QKeySequence holds four key combinations at most, so a longer path in a data row would
    // have to be sent some other way.
    QTest::keySequence(table, keys);
    QCOMPARE(table->currentRow(), row);
    QCOMPARE(table->currentColumn(), column);
}

// What a screen reader says as the arrows reach a cell: the fact and how often it
// was missed, with the headers naming the operands.
void TestLearn::progressGridScreenReaderHearsTheFocusedCell_data()
{
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<int>("down"); // presses of the Down and Right keys from the first cell
    QTest::addColumn<int>("across");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rowHeader");
    QTest::addColumn<QString>("columnHeader");
    QTest::newRow("first cell, on entering") << "grdTimes" << 0 << 0 << "1 x 1: never missed"
                                             << "First factor 1"
                                             << "Second factor 1";
    // Six steps down and seven across from 1 x 1 reach 7 x 8, as each step adds one to its
    // operand.
    QTest::newRow("missed three times") << "grdTimes" << 6 << 7 << "7 x 8: missed 3 times"
                                        << "First factor 7"
                                        << "Second factor 8";
    // 8 x 7 has the same product but is a fact of its own, so the misses of 7 x 8 must not be read
    // out here.
    QTest::newRow("the other order, never missed") << "grdTimes" << 7 << 6 << "8 x 7: never missed"
                                                   << "First factor 8"
                                                   << "Second factor 7";
    // Eighteen steps down give dividend 19 and six across give divisor 7, although the file writes
    // the divisor first.
    QTest::newRow("division, missed once") << "grdDivision" << 18 << 6 << "19 \u00F7 7: missed once"
                                           << "Dividend 19"
                                           << "Divisor 7";
}

void TestLearn::progressGridScreenReaderHearsTheFocusedCell()
{
    QFETCH(QString, gridName);
    QFETCH(int, down);
    QFETCH(int, across);
    QFETCH(QString, name);
    QFETCH(QString, rowHeader);
    QFETCH(QString, columnHeader);
    writeGridFile();
    ui::ProgressGrid grid(window());
    QVERIFY(showGrid(grid));
    auto *table = grid.findChild<QTableWidget *>(gridName);
    // A table on a hidden page cannot take the focus, so its page is brought to the front first.
    grid.findChild<QTabWidget *>(QStringLiteral("tabGrids"))->setCurrentWidget(table);

    // Entering the grid makes its first cell current, and the key presses of the data rows are
    // counted from there.
    table->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table->hasFocus());
    for (int i = 0; i < down; ++i)
        QTest::keyClick(table, Qt::Key_Down);
    for (int i = 0; i < across; ++i)
        QTest::keyClick(table, Qt::Key_Right);

    // Qt raises the focus event for the current cell only while an assistive tool
    // listens, which a test machine has not; the tool then asks the grid for its
    // focused child, and that is what is read here.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view);
    QAccessibleInterface *focused = view->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), name);
    QVERIFY(focused->state().focused);
    QAccessibleTableCellInterface *cell = focused->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(headerNames(cell->rowHeaderCells()), QStringList {rowHeader});
    QCOMPARE(headerNames(cell->columnHeaderCells()), QStringList {columnHeader});
}

// The pupils by name, whatever their case and the folder's order; the signed-in
// pupil is the one shown.
void TestLearn::progressGridListsPupilsByName()
{
    // Where file names ignore case, writing Anna.MIS over an existing ANNA.MIS would keep the old
    // spelling; where they do not, there would be two files for one pupil.
    QFile::remove(scratch_->file(QStringLiteral("ANNA.MIS")));
    for (const char *name : {"bob", "Anna", "CARL", "alice"})
        scratch_->writeFile(QString::fromLatin1(name) + QStringLiteral(".MIS"), missedLine(Times78));
    ui::ProgressGrid grid(window());
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    QVERIFY(shown.wait(5000));
    auto *pupil = grid.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    QStringList listed;
    for (int i = 0; i < pupil->count(); ++i)
        listed << pupil->itemText(i);
    // A plain comparison of character codes would put Anna and CARL before alice and bob, as
    // capitals sort first. The names are shown as the files spell them.
    QCOMPARE(listed, (QStringList {"alice", "Anna", "bob", "CARL"}));
    // The sign-in was as "anna", so the pupil has to be matched to the file without regard to
    // case. Anna is second in the list, so this is not just the first entry being shown.
    QCOMPARE(pupil->currentText(), QString("Anna"));
    QCOMPARE(grid.tallies().Count(core::Fact::Times(7, 8)), 1);
}

void TestLearn::classOverviewShowsEveryRowOfAClass()
{
    // Fourteen pupils fit the test's screen; the dialog opened showing eight rows.
    for (char c = 'A'; c < 'A' + 13; ++c)
        scratch_->writeFile(QStringLiteral("PUPIL%1.MIS").arg(QLatin1Char(c)), missedLine(Times78));
    ui::ClassOverviewDialog overview(window());
    QSignalSpy shown(&overview, &ui::ClassOverviewDialog::shown);
    overview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overview));
    // The rows may have arrived while the window was being exposed.
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 5000);
    QTableWidget *table = overview.table();
    QCOMPARE(table->rowCount(), 14);
    // The lower edge of the last row, index 13, must lie inside the viewport, so that no scrolling
    // is needed. The check is repeated because the dialog may still be resizing itself to its
    // rows.
    QTRY_VERIFY2(table->rowViewportPosition(13) + table->rowHeight(13) <= table->viewport()->height(),
        qPrintable(QStringLiteral("the last row ends at %1 of %2")
                       .arg(table->rowViewportPosition(13) + table->rowHeight(13))
                       .arg(table->viewport()->height())));
    // Growing to fit the rows must stop at the screen's free area, measured with the window frame
    // included.
    QVERIFY(overview.frameGeometry().height() <= overview.screen()->availableGeometry().height());
}

void TestLearn::printJobsWriteTheirPages_data()
{
    // The kind travels as an int, which the data table can hold without the enum being made known
    // to Qt's type system; the test casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("facts");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<int>("pages");
    using Kind = ui::PrintJob::Kind;
    QTest::newRow("worksheet, A4") << int(Kind::Worksheet) << 3 << 0 << false << 2;
    QTest::newRow("worksheet, Letter") << int(Kind::Worksheet) << 3 << 0 << true << 2;
    // 400 facts at 32 a page fill 13 pages, and the worksheet comes to twice that, 26. With 3
    // facts it is twice 1, the 2 pages of the rows above.
    QTest::newRow("worksheet of 400 facts") << int(Kind::Worksheet) << 400 << 0 << false << 26; // 32 a page
    QTest::newRow("progress grid") << int(Kind::ProgressGrid) << 3 << 0 << false << 2;
    QTest::newRow("times table, Easy") << int(Kind::TimesTable) << 0 << 0 << false << 1;
    QTest::newRow("division table, Master, A4") << int(Kind::DivisionTable) << 0 << 3 << false << 2; // 52 rows a page
    // The same table takes 2 pages at 52 rows and 3 at 48, so it has more than 96 and at most 104
    // rows. A change to the row height or the margins can tip either count.
    QTest::newRow("division table, Master, Letter") << int(Kind::DivisionTable) << 0 << 3 << true << 3; // 48
}

void TestLearn::printJobsWriteTheirPages()
{
    QFETCH(int, kind);
    QFETCH(int, facts);
    QFETCH(int, level);
    QFETCH(bool, letter);
    QFETCH(int, pages);
    ui::PrintJob job;
    job.kind = ui::PrintJob::Kind(kind);
    job.paper = letter ? QPageSize::Letter : QPageSize::A4;
    job.table = 7;
    job.level = level;
    job.pupil = "ANNA";
    // Makes up to 400 different facts by counting through the grid: i = 0 is 1 x 1, i = 21 is 2 x
    // 2 and i = 399 is 20 x 20. Each is built as a line of the pupil's file and goes through the
    // normal reading of lines.
    for (int i = 0; i < facts; ++i)
        job.tallies.AddLine(core::Fact::Times(1 + i / 20, 1 + i % 20).Text() + " = "
            + core::Fact::Times(1 + i / 20, 1 + i % 20).ExpectedAnswer() + "\t ***>  Your answer was  (0)");
    // Makes sure that no line was refused or merged with another, since the page counts depend on
    // the number of different facts.
    QCOMPARE(int(job.tallies.facts.size()), facts);
    const QString path = scratch_->file(QStringLiteral("job.pdf"));
    // The returned count is checked here and the pages really in the file just below, so the two
    // cannot drift apart.
    QCOMPARE(ui::WritePdf(path, job), pages);
    const PdfFacts pdf = readPdf(path);
    QCOMPARE(pdf.pages, pages);
    // Sizes in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792. A4 comes to
    // fractions of a point, which is why the check allows 1.5 either way.
    const QSizeF paper = letter ? QSizeF(612, 792) : QSizeF(595, 842);
    QVERIFY2(qAbs(pdf.firstPage.width() - paper.width()) < 1.5 && qAbs(pdf.firstPage.height() - paper.height()) < 1.5,
        qPrintable(QStringLiteral("%1 x %2").arg(pdf.firstPage.width()).arg(pdf.firstPage.height())));
}

void TestLearn::printDialogSavesTheWorksheet()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78) + missedLine(Division197));
    ui::PrintDialog print(window());
    const QString path = scratch_->file(QStringLiteral("sheet.pdf"));
    print.SaveTo(path);
    QCOMPARE(readPdf(path).pages, 2);
    QCOMPARE(print.findChild<QLabel *>(QStringLiteral("lblStatus"))->text(),
        QStringLiteral("Saved %1 (2 pages).").arg(QDir::toNativeSeparators(path)));

    // Without missed questions there is no worksheet to print.
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), QByteArray());
    const QString none = scratch_->file(QStringLiteral("none.pdf"));
    print.SaveTo(none);
    // The refusal has to come before the PDF is opened for writing, or an empty file would be left
    // behind.
    QVERIFY(!QFile::exists(none));
    QCOMPARE(
        QString::fromStdString(recorders().messages.back().text), QString("There are no missed questions to print."));
}

void TestLearn::everyControlOfTheNewWindowsHasAName_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("progress grid") << "grid";
    QTest::newRow("class overview") << "overview";
    QTest::newRow("print") << "print";
}

void TestLearn::everyControlOfTheNewWindowsHasAName()
{
    QFETCH(QString, which);
    QAccessible::setActive(true);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78));
    // Owns the dialog, although its parent is the main window. It is deleted at the end of the
    // test, before cleanup() deletes that parent, so it is not deleted twice.
    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("grid")) {
        auto *grid = new ui::ProgressGrid(window());
        QSignalSpy shown(grid, &ui::ProgressGrid::shown);
        // Handed over before the wait, because a failed QVERIFY returns at once and the dialog
        // must be deleted then too.
        dialog.reset(grid);
        QVERIFY(shown.wait(5000));
    } else if (which == QLatin1String("overview")) {
        auto *overview = new ui::ClassOverviewDialog(window());
        QSignalSpy shown(overview, &ui::ClassOverviewDialog::shown);
        dialog.reset(overview);
        QVERIFY(shown.wait(5000));
    } else {
        // The print dialog is looked at as soon as it is built; the other two are filled by a read
        // that has to finish first.
        dialog = std::make_unique<ui::PrintDialog>(window());
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList missing = uitest::unnamedAccessibleObjects(dialog.get());
    // Switched off before the check, since a failing QVERIFY2 leaves the function and would keep
    // it on for later tests.
    QAccessible::setActive(false);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

QTEST_MAIN(TestLearn)
#include "tst_learn.moc"

// Review Due Facts asks the facts whose day has come, the longest overdue first,
// each once, logged as review answers; then the window is as it was before.
void TestLearn::reviewAsksTheDueFactsMostOverdueFirst()
{
    // 7 x 8 stepped to box 1 five days ago (due four days ago), 6 x 6 yesterday
    // (due today), 2 x 2 today (due tomorrow: not asked).
    writeLog(logLine(5, "7x8", "56", true) + logLine(1, "6x6", "36", true) + logLine(0, "2x2", "4", true));
    trigger("mnuReviewDue");
    QVERIFY(learn()->Practising());
    QCOMPARE(child<QLabel>("lblModeSign")->text(), QStringLiteral("Reviewing due facts"));
    QCOMPARE(text("Label3") + text("Label2"), QString(" 7 8"));
    answer(QStringLiteral("56"));
    nextKey();
    QCOMPARE(text("Label3") + text("Label2"), QString(" 6 6"));
    answer(QStringLiteral("35"));
    // The answers update the states by themselves: 7 x 8 went up a box, 6 x 6 back to box 1.
    const core::FactStates &states = learn()->Review().States();
    // 7 x 8 was in box 1 from the log, and the right answer moves it to box 2. Both facts are in
    // the log, so Of() has a state to give for each.
    QCOMPARE(states.Of(core::Fact::Times(7, 8))->box, 2);
    QCOMPARE(states.Of(core::Fact::Times(6, 6))->box, 1);
    // Box 1 means due the next day, counted from today's answer and not from the day the fact was
    // due.
    QCOMPARE(states.Of(core::Fact::Times(6, 6))->due, core::TodayLocal() + 1);
    // Both due facts have been asked, so the review ends here: the missed 6 x 6 does not come
    // round again, and 2 x 2 is not due.
    nextKey();
    QVERIFY(!learn()->Practising());
    QVERIFY(!child<QLabel>("lblModeSign")->isVisible());
    QVERIFY(text("Label3").trimmed().isEmpty());
    const QList<QByteArray> lines = scratch_->readFile(QStringLiteral("ANNA.ANS")).split('\n');
    // The header, the three lines written above, the two review answers and the empty piece after
    // the last line end make 7.
    QCOMPARE(lines.size(), 7);
    // The source field says review where the lines written above say table. The time taken differs
    // from run to run, so the match stops at the tab before it.
    QVERIFY(lines[4].contains("\treview\t7x8\t56\t56\tright\t"));
    QVERIFY(lines[5].contains("\treview\t6x6\t36\t35\twrong\t"));
    // A wrong answer in a review also counts as a missed question, so it goes to the pupil's file;
    // the right answer to 7 x 8 leaves nothing there.
    QCOMPARE(pupilFile(), missedLine("6 x 6 = 36\t ***>  Your answer was  (35)"));
}

// With nothing due the pupil hears when the next fact is, and may practise the
// weakest facts instead; with no answers at all there is nothing to offer.
void TestLearn::reviewWithNothingDueOffersTheWeakest()
{
    QStringList asked;
    // Takes the place of the question to the pupil: it says yes and keeps the text. It refers to
    // the local list, so it may be called only while this function runs.
    learn()->SetAskYesNo([&asked](const QString &text) {
        asked << text;
        return true;
    });
    trigger("mnuReviewDue");
    QCOMPARE(int(recorders().messages.size()), 1);
    QCOMPARE(QString::fromStdString(recorders().messages[0].text),
        QString("No fact is due for review: none has been answered yet. Practise a table first."));
    // With no answers there are no weakest facts to offer, so the pupil gets a message and no
    // question.
    QVERIFY(asked.isEmpty());
    QVERIFY(!learn()->Practising());

    // Both facts were answered today, one right and one wrong, and either way the next day is
    // tomorrow. So nothing is due, but there are facts to rank.
    writeLog(logLine(0, "2x2", "4", true) + logLine(0, "9x9", "81", false));
    trigger("mnuReviewDue");
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].startsWith(QStringLiteral("No fact is due for review today. The next one is due on ")
                 + QString::fromStdString(core::DayText(core::TodayLocal() + 1))),
        qPrintable(asked[0]));
    QVERIFY(learn()->Practising());
    // The weakest first: 9 x 9 was missed.
    QCOMPARE(text("Label3") + text("Label2"), QString(" 9 9"));
}

// Three right answers in a row in the log make a missed fact rest in a later run
// too; a miss after them brings it back.
void TestLearn::missedRestsLastAcrossRunsFromTheLog()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(Times78));
    // The right answers lie on three different days, all before this run, so the rest can only
    // come from the log and not from answers counted in memory.
    writeLog(logLine(3, "7x8", "56", true) + logLine(2, "7x8", "56", true) + logLine(1, "7x8", "56", true));
    trigger("mnuPractiseMissed");
    QVERIFY(!learn()->Practising());
    QCOMPARE(int(recorders().messages.size()), 1);

    // The miss is the last line, so the run of right answers up to now is 0. The log has to be
    // read anew for this start, and the rest found a moment ago may not be kept.
    writeLog(logLine(3, "7x8", "56", true) + logLine(2, "7x8", "56", true) + logLine(1, "7x8", "56", true)
        + logLine(0, "7x8", "56", false));
    trigger("mnuPractiseMissed");
    QVERIFY(learn()->Practising());
    QCOMPARE(text("Label3") + text("Label2"), QString(" 7 8"));
}
