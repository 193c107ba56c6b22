// Pictures of the Learn menu's windows on a real X server, kept in the build
// folder beside the other windows' pictures.

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>

#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/timedcheck.h"
#include "platform/runtime/random.h"
#include "ui/classfactsdialog.h"
#include "ui/classoverview.h"
#include "ui/highcontrast.h"
#include "ui/learnprint.h"
#include "ui/progressgrid.h"
#include "ui/pupilsettingsdialog.h"
#include "ui/textscale.h"
#include "ui/timedcheckdialog.h"
#include "ui/weeklyprogress.h"
#include "uitestsupport.h"

// Opens the windows of the Learn menu with made-up pupil files behind them and saves each as a PNG
// in SCREENSHOT_DIR. A test writes the files its window needs into the scratch folder, builds the
// window, waits for its shown signal where it has one, and hands it to shoot. Before a test, init
// makes a new scratch folder and signs in DANAK through the global core::State. Most values follow
// fixed arithmetic instead of chance. The few comparisons only guard against a picture of an empty
// or unfinished window; how a picture looks is not judged.
class TestLearnScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        uitest::initProgram();
        QVERIFY(QDir().mkpath(SCREENSHOT_DIR));
    }
    void init()
    {
        // Runs before each test and each data row, so a DANAK.ANS written by one test is not there
        // for the next.
        scratch_ = std::make_unique<uitest::ScratchState>();
        QByteArray danak;
        // The division lines hold the divisor first: 58 divided by 7 is 8r2. The list mixes facts
        // missed several times, remainders, a fact with factors far beyond 20 and one line that is
        // no question at all.
        const char *lines[] = {"7 x 8 = 56\t ***>  Your answer was  (54)", "7 x 8 = 56\t ***>  Your answer was  (57)",
            "7 / 58 = 8r2\t ***>  Your answer was  (8r3)", "6 x 7 = 42\t ***>  Your answer was  (48)",
            "12 x 12 = 144\t ***>  Your answer was  (124)", "7 / 19 = 2r5\t ***>  Your answer was  (2)",
            "8 x 9 = 72\t ***>  Your answer was  (63)", "8 x 9 = 72\t ***>  Your answer was  (81)",
            "8 x 9 = 72\t ***>  Your answer was  (64)", "8 x 9 = 72\t ***>  Your answer was  (74)",
            "57 x 83 = 4731\t ***>  Your answer was  (4000)", "my own note"};
        for (const char *line : lines)
            danak += QByteArray(line) + "\r\n";
        scratch_->writeFile(QStringLiteral("DANAK.MIS"), danak);
        scratch_->writeFile(QStringLiteral("ANNA.MIS"), "3 x 4 = 12\t ***>  Your answer was  (7)\r\n");
        scratch_->writeFile(QStringLiteral("BOB.MIS"), "");
        // Name and path have to point at the same pupil. printDialogForTheClass clears both again
        // to get the signed-out window.
        core::State().UserName = "DANAK";
        core::State().UserFilePath = scratch_->file(QStringLiteral("DANAK.MIS")).toStdString();
    }
    void cleanup() { scratch_.reset(); }

    void progressGrid();
    void fluencyGrid();
    void classOverview();
    void classFacts();
    void printDialog();
    void weeklyProgress();
    void printDialogForTheClass();
    void checkQuestion_data();
    void checkQuestion();
    void checkEnd();
    void pupilSettings();

private:
    // A QVERIFY that fails in here marks the test as failed but returns from shoot only, so the
    // calling test still runs its next lines.
    static void shoot(QWidget *window, const QString &name)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Exposed means the window has reached the screen; the short wait runs the event loop on,
        // so that paints and layouts still queued are done before the grab.
        QTest::qWait(50);
        const QPixmap picture = window->grab();
        QVERIFY(!picture.isNull());
        const qreal scale = window->devicePixelRatioF();
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/%1%2.png").arg(name, suffix)));
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestLearnScreenshots::progressGrid()
{
    ui::ProgressGrid grid;
    // wait counts only a signal that arrives while it runs the event loop, so the spy is connected
    // first and nothing may run that loop in between.
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    QVERIFY(shown.wait(5000));
    shoot(&grid, QStringLiteral("learn-grid"));
}

// A pupil well on in the small tables: 1 to 3 known for the long term, 4 and 5
// fluent, the rest up to 10 a mix of right but slow, fluent and missed, nothing
// beyond 10 answered; division up to 5 of each, the same way.
void TestLearnScreenshots::fluencyGrid()
{
    QByteArray log = QByteArray(core::AnswerLogHeader) + '\n';
    // Adds one tab-separated line: time, "table", fact key, expected answer, typed answer, right
    // or wrong, milliseconds. A wrong answer is typed as 0, which is no right answer to any fact
    // used here.
    auto answer = [&log](const char *day, const core::Fact &fact, bool right, int ms) {
        const QString expected = QString::fromStdString(fact.ExpectedAnswer());
        log += QStringLiteral("%1T09:00:00+00:00\ttable\t%2\t%3\t%4\t%5\t%6\n")
                   .arg(QLatin1String(day), QString::fromStdString(core::FactKey(fact)), expected,
                       right ? expected : QStringLiteral("0"),
                       right ? QStringLiteral("right") : QStringLiteral("wrong"))
                   .arg(ms)
                   .toUtf8();
    };
    auto practise = [&answer](const core::Fact &fact, int level) {
        if (level >= 3) { // right and fast on the days it fell due: box 4
            // The gaps between these days grow: 1, 3 and 7 days. Moving a date changes what was
            // due when, and with it the level the fact reaches.
            for (const char *day : {"2026-11-01", "2026-11-02", "2026-11-05", "2026-11-12"})
                answer(day, fact, true, 1400);
        } else if (level == 2) {
            answer("2026-12-01", fact, true, 2000);
            answer("2026-12-02", fact, true, 1700);
        } else if (level == 1) {
            answer("2026-12-02", fact, true, 4600);
        } else {
            answer("2026-12-02", fact, false, 5200);
        }
    };
    for (int a = 1; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            const int larger = std::max(a, b);
            // Neighbours in a row of the grid lie three entries apart in this list, so seven in a
            // row meet all seven entries. The order of the factors counts: 6 x 8 gives (30 + 24) %
            // 7 = 5, level 2, but 8 x 6 gives (40 + 18) % 7 = 2, level 1.
            static const int mixed[] = {1, 2, 1, 0, 1, 2, 0};
            practise(core::Fact::Times(a, b), larger <= 3 ? 3 : larger <= 5 ? 2 : mixed[(a * 5 + b * 3) % 7]);
        }
    }
    for (int divisor = 1; divisor <= 5; ++divisor) {
        // The dividend is a multiple of the divisor, so no remainder occurs. The level falls as
        // the quotient grows: for divisor 3, 3 ÷ 3 gets level 3 and 12 ÷ 3 gets level 0, a miss.
        for (int quotient = 1; quotient <= 4; ++quotient)
            practise(core::Fact::Division(divisor * quotient, divisor), 4 - quotient);
    }
    scratch_->writeFile(QStringLiteral("DANAK.ANS"), log);

    ui::ProgressGrid grid;
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    QVERIFY(shown.wait(5000));
    // The enumerator serves as the index, so the items of cboView must stand in the order of
    // ProgressGrid::View.
    grid.findChild<QComboBox *>(QStringLiteral("cboView"))->setCurrentIndex(int(ui::ProgressGrid::View::Fluency));
    // Without this check a log that was not read would still give a picture, only an empty one.
    QVERIFY(!grid.states().All().empty());
    shoot(&grid, QStringLiteral("learn-fluency-grid"));
}

// A class of eight: some practise every day, one has not started, one log has a
// damaged line.
void TestLearnScreenshots::classOverview()
{
    // Days are counted back from today, so the practice looks recent whenever the test runs.
    const core::Day today = core::TodayLocal();
    const char *names[] = {"ANNA", "BOB", "CHLOE", "DANAK", "EMIL", "FARAH", "GUS", "HANNA"};
    for (int pupil = 0; pupil < 8; ++pupil) {
        const QString name = QString::fromLatin1(names[pupil]);
        // BOB.MIS is skipped because init has already written it empty.
        if (pupil != 1)
            scratch_->writeFile(name + QStringLiteral(".MIS"), QByteArray());
        if (pupil == 4)
            continue; // EMIL has not answered yet
        QByteArray log = QByteArray(core::AnswerLogHeader) + '\n';
        // Later pupils have more days and more answers a day: ANNA has 4 days of 20 answers, HANNA
        // 18 days of 69. Counting day down to 0 writes the oldest day first and ends with today.
        const int days = 3 + pupil * 2;
        for (int day = days; day >= 0; --day) {
            for (int i = 0; i < 20 + pupil * 7; ++i) {
                core::LoggedAnswer answer;
                answer.day = today - day;
                answer.when = core::DayText(answer.day) + "T10:15:00+01:00";
                answer.fact = core::Fact::Times(2 + (i + pupil) % 11, 1 + (i * 7 + day) % 12);
                answer.expected = answer.fact.ExpectedAnswer();
                // One answer in 4, 5 or 6 is wrong, depending on the pupil. For ANNA today, i = 4
                // gives 52 % 4 = 0, a miss, and i = 5 gives 65 % 4 = 1, right.
                answer.right = (i * 13 + day * 3 + pupil) % (4 + pupil % 3) != 0;
                answer.typed = answer.right ? answer.expected : "0";
                answer.ms = 1200 + (i * 397 + pupil * 911) % (2500 + pupil * 300);
                log += QByteArray::fromStdString(core::FormatAnswerLine(answer)) + '\n';
            }
        }
        if (pupil == 6)
            log += "a line someone typed\n";
        scratch_->writeFile(name + QStringLiteral(".ANS"), log);
    }
    ui::ClassOverviewDialog overview;
    QSignalSpy shown(&overview, &ui::ClassOverviewDialog::shown);
    QVERIFY(shown.wait(5000));
    shoot(&overview, QStringLiteral("learn-overview"));
}

void TestLearnScreenshots::classFacts()
{
    // Written before either window is built, since the dialog and the grid further down both show
    // this choice.
    scratch_->writeFile(QString::fromLatin1(core::ClassFactsFileName),
        "tavrin-class-facts 1\ntables\t3 4 6 7 8\ndivision\tyes\nup-to\t12\n");
    ui::ClassFactsDialog facts;
    shoot(&facts, QStringLiteral("learn-class-facts"));
    // The grid outlines the class's facts.
    ui::ProgressGrid grid;
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    QVERIFY(shown.wait(5000));
    shoot(&grid, QStringLiteral("learn-grid-class-facts"));
}

void TestLearnScreenshots::printDialog()
{
    ui::PrintDialog print;
    shoot(&print, QStringLiteral("learn-print"));
}

// A teacher's start: nobody signed in, so the whole class is picked.
void TestLearnScreenshots::printDialogForTheClass()
{
    // Has to happen before the dialog is built, as init has signed in DANAK.
    core::State().UserName.clear();
    core::State().UserFilePath.clear();
    ui::PrintDialog print;
    shoot(&print, QStringLiteral("print-dialog"));
}

// Ten weeks of a pupil getting surer and quicker in the tables 2 to 10, on
// weekdays, with a week's holiday in the middle; its printout saved beside the
// pictures.
void TestLearnScreenshots::weeklyProgress()
{
    QByteArray log = QByteArray(core::AnswerLogHeader) + '\n';
    const core::Day firstMonday = core::DayOf(2026, 9, 28);
    for (int week = 0; week < 10; ++week) {
        // The holiday leaves no line in the log, yet the dialog must still count that week: ten
        // weeks are expected below, not nine.
        if (week == 5)
            continue;
        const int answers = 40 + 9 * week;
        for (int i = 0; i < answers; ++i) {
            const core::Fact fact = core::Fact::Times(2 + (week * 7 + i) % 9, 2 + (i * 5 + week) % 9);
            // The whole-number division lifts the share of right answers every second week: 5 in
            // 10 in weeks 0 and 1, 9 in 10 in weeks 8 and 9.
            const bool right = (i * 7 + week) % 10 < 5 + week / 2;
            // Week 0 runs from 5200 to 6699 ms, week 9 from 1150 to 2649. From week 12 on the
            // start would be below zero, so more weeks need a smaller step.
            const int ms = 5200 - 450 * week + (i * 37) % 1500;
            const QString expected = QString::fromStdString(fact.ExpectedAnswer());
            // i % 5 spreads the answers from Monday to Friday, so successive lines change day and
            // the log is not in order of time within a week.
            log += QStringLiteral("%1T10:%2:00+02:00\ttable\t%3\t%4\t%5\t%6\t%7\n")
                       .arg(QString::fromStdString(core::DayText(firstMonday + 7 * week + i % 5)))
                       .arg(i % 60, 2, 10, QLatin1Char('0'))
                       .arg(QString::fromStdString(core::FactKey(fact)), expected,
                           right ? expected : QStringLiteral("0"),
                           right ? QStringLiteral("right") : QStringLiteral("wrong"))
                       .arg(ms)
                       .toUtf8();
        }
    }
    scratch_->writeFile(QStringLiteral("DANAK.ANS"), log);

    ui::WeeklyProgressDialog weeks("DANAK", scratch_->file(QStringLiteral("DANAK.ANS")).toStdString());
    QSignalSpy shown(&weeks, &ui::WeeklyProgressDialog::shown);
    QVERIFY(shown.wait(5000));
    QCOMPARE(weeks.progress().weeks.size(), std::size_t(10));
    shoot(&weeks, QStringLiteral("weekly-progress"));
    // The PDF goes to the picture folder, not the scratch folder, which is given up after the
    // test.
    QVERIFY(weeks.SavePdfTo(QStringLiteral(SCREENSHOT_DIR "/weekly-progress.pdf")) > 0);
}

// A question of the Timed Check two seconds after it was shown, its answer half typed.
void TestLearnScreenshots::checkQuestion_data()
{
    QTest::addColumn<double>("textScale"); // a pupil's text size
    QTest::addColumn<bool>("highContrast");
    // This is the file name of the picture, so two rows must not share one.
    QTest::addColumn<QString>("name");
    QTest::newRow("as designed") << 1.0 << false << "learn-check-question";
    QTest::newRow("larger text") << 1.25 << false << "learn-check-question-larger";
    QTest::newRow("largest text") << 1.5 << false << "learn-check-question-largest";
    QTest::newRow("high contrast") << 1.0 << true << "learn-check-question-contrast";
    QTest::newRow("largest text, high contrast") << 1.5 << true << "learn-check-question-largest-contrast";
}

void TestLearnScreenshots::checkQuestion()
{
    QFETCH(double, textScale);
    QFETCH(bool, highContrast);
    QFETCH(QString, name);
    platform::RandomGenerator random(31);
    ui::TimedCheckDialog check(core::DrawCheck(random));
    qint64 now = 0;
    // The dialog reads its time from now, so the test moves time by adding to it and calls Tick to
    // let the dialog notice. No real waiting is needed.
    check.SetClock([&now] { return now; });
    ui::ScaleWidgetTree(&check, textScale);
    ui::SetHighContrast(&check, highContrast);
    check.show();
    // A check begins with a pause; only a Tick after it brings up the first question.
    now += core::CheckPauseMs;
    check.Tick();
    now += 2000;
    check.Tick();
    const core::Fact fact = check.Check().Facts().front();
    // Only the first digit of the product is typed, such as 5 for 56, and Return is not pressed,
    // so the question stays open.
    QTest::keyClicks(
        check.findChild<QLineEdit *>(QStringLiteral("txtAnswer")), QString::number(fact.first * fact.second).left(1));
    shoot(&check, name);
}

// The end of a check: most answers right at different speeds, some wrong, two left
// to time out.
void TestLearnScreenshots::checkEnd()
{
    platform::RandomGenerator random(31);
    ui::TimedCheckDialog check(core::DrawCheck(random));
    qint64 now = 0;
    check.SetClock([&now] { return now; });
    check.show();
    auto *answerBox = check.findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
    const std::vector<core::Fact> facts = check.Check().Facts();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        now += core::CheckPauseMs;
        check.Tick();
        // True for i = 5 and 17: the clock jumps by the whole limit and the Tick ends the question
        // with nothing typed.
        if (i % 12 == 5) {
            now += check.Check().LimitMs();
            check.Tick();
            continue;
        }
        // Answer times lie between 1100 and 4999 ms: i = 6 takes 1100 + 3822 = 4922, i = 7 takes
        // 1100 + 559 = 1659.
        now += 1100 + std::int64_t(i * 637 % 3900);
        // Every fifth question, from i = 3 on, gets an answer 10 too high, so 24 would be typed as
        // 34.
        const int product = facts[i].first * facts[i].second + (i % 5 == 3 ? 10 : 0);
        QTest::keyClicks(answerBox, QString::number(product));
        QTest::keyClick(answerBox, Qt::Key_Return);
    }
    // Holds only if each pass of the loop used up exactly one question; otherwise the picture
    // would show a question instead of the end.
    QCOMPARE(check.Check().Phase(), core::CheckPhase::Done);
    shoot(&check, QStringLiteral("learn-check-end"));
}

// A pupil's settings with some chosen: read aloud, larger text, a longer check time.
void TestLearnScreenshots::pupilSettings()
{
    // Has to be on disk before the dialog is built, and belongs to the pupil whose name and file
    // are passed to it below.
    scratch_->writeFile(
        QStringLiteral("DANAK.SET"), "tavrin-pupil-settings 1\nread-aloud\tyes\ntext-size\tlarger\ncheck-seconds\t9\n");
    ui::PupilSettingsDialog settings(QStringLiteral("DANAK"), core::State().UserFilePath);
    shoot(&settings, QStringLiteral("pupil-settings"));
}

// The class with Q_OBJECT stands in this source file, so its moc output is included here, after
// the class is complete.
QTEST_MAIN(TestLearnScreenshots)
#include "tst_learn_screenshots.moc"
