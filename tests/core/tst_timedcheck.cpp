/*
 * Runs core::TimedCheck on made-up millisecond times, so that no test has to wait. The times are
 * handed to Start(), Tick(), Answer(), Hold() and Resume(), which lead a check from a pause to a
 * question and back until it is done or stopped; the date and time written to the log come from a
 * separate clock set with SetWallClock(). Other tests cover the random draw of the facts, the
 * lines Write() adds to the pupil's files, and how core::CheckScores finds checks again in the
 * lines of an answer log.
 */
#include "corefixture.h"

#include <set>

#include "core/answerlog.h"
#include "core/startup.h"
#include "core/timedcheck.h"
#include "platform/runtime/random.h"

using core::CheckPhase;
using core::Fact;
using core::TimedCheck;

class TestTimedCheck : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup()
    {
        // One test sets this flag from its data; it is cleared here so that a failure halfway
        // cannot leave later tests read-only.
        core::SetReadOnlyStart(false);
        fx.tearDown();
    }

    void theHardFactsAreTheListedOnes();
    void drawAsksEachFactOnceWithEnoughFromTheHardTables();
    void drawReachesEveryFactAndBothOrders();

    void enterIsTimedFromTheQuestionBeingShown_data();
    void enterIsTimedFromTheQuestionBeingShown();
    void theTimeRunningOutIsNoAnswerAndAPauseFollows();
    void enterDuringThePauseOrBlankIsIgnored();
    void noLimitWaitsForTheAnswer();
    void holdingGivesBackTheTimeLeft();
    void lastQuestionEndsTheCheckWithItsScore();
    void stopEndsTheCheckUnscored();

    void completedCheckWritesItsLogAndMissedLines();
    void stoppedOrReadOnlyCheckWritesNothing_data();
    void stoppedOrReadOnlyCheckWritesNothing();

    void scoresAreFoundInTheLog_data();
    void scoresAreFoundInTheLog();
    void theLastCheckIsTheLatestByDate_data();
    void theLastCheckIsTheLatestByDate();

private:
    CoreFixture fx;
};

namespace {

// The unordered pair of a times fact, smaller factor first.
std::pair<int, int> pairOf(const Fact &fact)
{
    return {std::min(fact.first, fact.second), std::max(fact.first, fact.second)};
}

// A check started at 1000 whose first question is shown (at 4000) once its pause is over.
constexpr std::int64_t Started = 1000;
constexpr std::int64_t FirstShown = Started + core::CheckPauseMs;

// Brings a check to its first question and shows on the way that the pause lasts to its very last
// millisecond. It calls Start() itself. A failed QCOMPARE in here returns from this helper, not
// from the test that called it.
void showFirst(TimedCheck &check)
{
    check.Start(Started);
    check.Tick(FirstShown - 1);
    QCOMPARE(check.Phase(), CheckPhase::Pause);
    QVERIFY(!check.Current());
    check.Tick(FirstShown);
    QCOMPARE(check.Phase(), CheckPhase::Question);
}

// Every question in turn: "" leaves it to time out (at its limit), anything else is
// typed at `answerAfter` ms; the next is shown the moment its pause is over.
void runCheck(TimedCheck &check, const std::vector<std::string> &answers, std::int64_t answerAfter)
{
    // now is carried from question to question. With a 3000 ms pause and answers after 1500 ms,
    // the questions appear at 4000 and 8500. The check needs a limit if an answer is "", since a
    // limit of 0 would leave that question open, and answerAfter must stay below the limit for a
    // typed answer to count.
    std::int64_t now = Started;
    check.Start(now);
    for (const std::string &typed : answers) {
        now += core::CheckPauseMs;
        check.Tick(now);
        if (typed.empty()) {
            now += check.LimitMs();
            check.Tick(now);
        } else {
            now += answerAfter;
            check.Answer(typed, now);
        }
    }
}

// The facts of the tables 2 to 12 that count as hard: those of the tables of 6, 7,
// 8, 9 and 12, either factor being one of them; written out by hand, smaller
// factor first. The other 21 have both factors among 2, 3, 4, 5, 10 and 11.
// clang-format off
const std::set<std::pair<int, int>> HardFacts = {
    {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 12},
    {3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 12},
    {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 12},
    {5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 12},
    {6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11}, {6, 12},
    {7, 7}, {7, 8}, {7, 9}, {7, 10}, {7, 11}, {7, 12},
    {8, 8}, {8, 9}, {8, 10}, {8, 11}, {8, 12},
    {9, 9}, {9, 10}, {9, 11}, {9, 12},
    {10, 12},
    {11, 12},
    {12, 12},
};
// clang-format on

bool listedHard(const Fact &fact)
{
    // Looks in the list above and not in core::InHardTables(), so the draw is measured by
    // something other than the program's own rule.
    return HardFacts.count(pairOf(fact)) > 0;
}

} // namespace

// Each of the 66 facts, in both orders, is hard exactly when the list says so.
void TestTimedCheck::theHardFactsAreTheListedOnes()
{
    // A set drops duplicates, so a pair typed twice in place of another would show up here as a
    // smaller size. 45 is 66 less the 21 easy pairs.
    QCOMPARE(HardFacts.size(), std::size_t(45));
    int facts = 0;
    for (int a = 2; a <= 12; ++a) {
        // Starting b at a visits each unordered pair once: 11 + 10 + ... + 1 = 66.
        for (int b = a; b <= 12; ++b) {
            ++facts;
            const bool hard = HardFacts.count({a, b}) > 0;
            QVERIFY2(
                core::InHardTables(Fact::Times(a, b)) == hard, qPrintable(QStringLiteral("%1 x %2").arg(a).arg(b)));
            QVERIFY2(
                core::InHardTables(Fact::Times(b, a)) == hard, qPrintable(QStringLiteral("%1 x %2").arg(b).arg(a)));
        }
    }
    QCOMPARE(facts, 66);
}

void TestTimedCheck::drawAsksEachFactOnceWithEnoughFromTheHardTables()
{
    // Fixed seeds make a failure repeatable, and the messages below name the seed to run again.
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        platform::RandomGenerator random(seed);
        const std::vector<Fact> facts = core::DrawCheck(random);
        QCOMPARE(facts.size(), core::CheckQuestionCount);
        std::set<std::pair<int, int>> seen;
        std::size_t hard = 0;
        for (const Fact &fact : facts) {
            QCOMPARE(fact.kind, core::FactKind::Times);
            QVERIFY2(fact.first >= 2 && fact.first <= 12 && fact.second >= 2 && fact.second <= 12,
                qPrintable(QString::fromStdString(fact.Text())));
            // insert() reports false for a pair already present. As pairOf() sorts the factors, 8
            // x 7 after 7 x 8 counts as a repeat.
            QVERIFY2(seen.insert(pairOf(fact)).second, qPrintable(QStringLiteral("seed %1 repeats").arg(seed)));
            if (listedHard(fact))
                ++hard;
        }
        QVERIFY2(hard >= core::CheckHardMinimum, qPrintable(QStringLiteral("seed %1: %2 hard").arg(seed).arg(hard)));
    }
}

// Chance, not a fixed list: over many checks every fact of the tables comes up, in
// either order, the hard tables sometimes more than their minimum, and the hard
// facts not always first.
void TestTimedCheck::drawReachesEveryFactAndBothOrders()
{
    std::set<std::pair<int, int>> drawn;
    // Keeps the factors in the order asked, where drawn keeps them sorted.
    std::set<std::pair<int, int>> ordered;
    std::size_t mostHard = 0;
    std::size_t firstIsEasy = 0;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        platform::RandomGenerator random(seed);
        const std::vector<Fact> facts = core::DrawCheck(random);
        std::size_t hard = 0;
        for (const Fact &fact : facts) {
            drawn.insert(pairOf(fact));
            ordered.insert({fact.first, fact.second});
            hard += listedHard(fact) ? 1 : 0;
        }
        mostHard = std::max(mostHard, hard);
        firstIsEasy += listedHard(facts.front()) ? 0 : 1;
    }
    QCOMPARE(drawn.size(), std::size_t(66));
    // 66 pairs in two orders, less the 11 squares that have just one: 132 - 11 = 121.
    QCOMPARE(ordered.size(), std::size_t(11 * 11));
    // The minimum is a lower bound, not a quota: some draw has to go above it.
    QVERIFY(mostHard > core::CheckHardMinimum);
    // If the hard facts were put at the front of the list, no check would begin with an easy one.
    QVERIFY(firstIsEasy > 0);
}

void TestTimedCheck::enterIsTimedFromTheQuestionBeingShown_data()
{
    QTest::addColumn<qint64>("limit");
    // after is when Enter comes, counted from the question being shown; ms is the time the result
    // should hold, and kept the typed text it should hold.
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("right in time") << qint64(6000) << qint64(2500) << QByteArray("56") << true << true << qint64(2500)
                                   << QByteArray("56");
    QTest::newRow("wrong in time") << qint64(6000) << qint64(800) << QByteArray("54") << true << false << qint64(800)
                                   << QByteArray("54");
    // The blanks are ignored in judging the answer, but the result keeps the text just as it was
    // typed.
    QTest::newRow("read as the practice reads it")
        << qint64(6000) << qint64(1000) << QByteArray(" 5 6") << true << true << qint64(1000) << QByteArray(" 5 6");
    QTest::newRow("a millisecond before the limit")
        << qint64(6000) << qint64(5999) << QByteArray("56") << true << true << qint64(5999) << QByteArray("56");
    // The limit itself is already too late: 5999 ms counts, 6000 ms does not. A late answer leaves
    // no typed text, even if it was right.
    QTest::newRow("at the limit exactly")
        << qint64(6000) << qint64(6000) << QByteArray("56") << false << false << qint64(6000) << QByteArray();
    // Enter can arrive before the tick that would have ended the question. It is still treated as
    // a time-out, and the time held is the limit of 6000, not 6400.
    QTest::newRow("after the limit, before a tick")
        << qint64(6000) << qint64(6400) << QByteArray("56") << false << false << qint64(6000) << QByteArray();
    QTest::newRow("12 seconds") << qint64(12000) << qint64(11000) << QByteArray("56") << true << true << qint64(11000)
                                << QByteArray("56");
    QTest::newRow("no limit, a minute") << qint64(0) << qint64(60000) << QByteArray("56") << true << true
                                        << qint64(60000) << QByteArray("56");
    // Without a limit a blank Enter is the way past a question: it ends it as unanswered, with the
    // time it took. With a limit, blank input is ignored.
    QTest::newRow("no limit, blank Enter passes")
        << qint64(0) << qint64(4000) << QByteArray("  ") << false << false << qint64(4000) << QByteArray();
}

void TestTimedCheck::enterIsTimedFromTheQuestionBeingShown()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, after);
    QFETCH(QByteArray, typed);
    QFETCH(bool, answered);
    QFETCH(bool, right);
    QFETCH(qint64, ms);
    QFETCH(QByteArray, kept);

    // A second fact is needed to see the pause that follows; with one fact the check would be done
    // at once.
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4)}, limit);
    check.SetWallClock([] { return std::string("2026-06-30T10:00:00+02:00"); });
    showFirst(check);
    QCOMPARE(*check.Current(), Fact::Times(7, 8));
    // True means that the question was ended, not that the answer was right or in time: the rows
    // with a late answer expect it as well.
    QVERIFY(check.Answer(typed.toStdString(), FirstShown + after));

    QCOMPARE(check.Results().size(), std::size_t(1));
    const core::CheckResult &result = check.Results()[0];
    QCOMPARE(result.fact, Fact::Times(7, 8));
    QCOMPARE(result.answered, answered);
    QCOMPARE(result.right, right);
    QCOMPARE(result.ms, ms);
    QCOMPARE(QByteArray::fromStdString(result.typed), kept);
    QCOMPARE(result.when, std::string("2026-06-30T10:00:00+02:00"));
    // No verdict, and a pause before the next question.
    QCOMPARE(check.Phase(), CheckPhase::Pause);
    // The index moves on when the question ends, so during the pause it already points to the next
    // one.
    QCOMPARE(check.Index(), std::size_t(1));
}

void TestTimedCheck::theTimeRunningOutIsNoAnswerAndAPauseFollows()
{
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4)});
    showFirst(check);
    // The countdown starts when the question is shown; the pause before it takes nothing away.
    QCOMPARE(check.RemainingMs(), core::CheckDefaultLimitMs);
    check.Tick(FirstShown + 5999);
    QCOMPARE(check.Phase(), CheckPhase::Question);
    QCOMPARE(check.RemainingMs(), std::int64_t(1));
    check.Tick(FirstShown + 6000);
    QCOMPARE(check.Phase(), CheckPhase::Pause);
    QCOMPARE(check.Results().size(), std::size_t(1));
    QVERIFY(!check.Results()[0].answered);
    // A time-out is recorded with the full limit as its time.
    QCOMPARE(check.Results()[0].ms, core::CheckDefaultLimitMs);

    // The pause counts from the time-out the pupil saw.
    const std::int64_t paused = FirstShown + 6000;
    // In numbers: shown at 4000, timed out at 10000, so the pause still holds at 12999 and the
    // next question comes at 13000.
    check.Tick(paused + core::CheckPauseMs - 1);
    QCOMPARE(check.Phase(), CheckPhase::Pause);
    check.Tick(paused + core::CheckPauseMs);
    QCOMPARE(check.Phase(), CheckPhase::Question);
    QCOMPARE(*check.Current(), Fact::Times(3, 4));
    QCOMPARE(check.RemainingMs(), core::CheckDefaultLimitMs);
}

void TestTimedCheck::enterDuringThePauseOrBlankIsIgnored()
{
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4)});
    check.Start(Started);
    // The right answer to the first question, but typed while the pause still hides it.
    QVERIFY(!check.Answer("56", Started + 100));
    // Starts the same check once more at the same time, so its first question is still due at
    // FirstShown.
    showFirst(check);
    QVERIFY(!check.Answer("", FirstShown + 100));
    QVERIFY(!check.Answer("   ", FirstShown + 200));
    QCOMPARE(check.Phase(), CheckPhase::Question);
    QVERIFY(check.Answer("56", FirstShown + 300));
    // 12 would be right for 3 x 4, the next question, but that one is not shown yet. An Enter
    // pressed twice therefore cannot use up a question.
    QVERIFY(!check.Answer("12", FirstShown + 400));
    QCOMPARE(check.Results().size(), std::size_t(1));
    // The time runs from the question being shown; the two blank attempts did not restart it.
    QCOMPARE(check.Results()[0].ms, std::int64_t(300));
    QVERIFY(!check.Current());
}

// With no limit, time alone never ends a question.
void TestTimedCheck::noLimitWaitsForTheAnswer()
{
    TimedCheck check({Fact::Times(7, 8)}, 0);
    showFirst(check);
    // An hour passes without ending the question.
    check.Tick(FirstShown + 3'600'000);
    QCOMPARE(check.Phase(), CheckPhase::Question);
    // Without a limit the remaining time is 0 from the start, so 0 alone does not mean that time
    // has run out.
    QCOMPARE(check.RemainingMs(), std::int64_t(0));
    QVERIFY(check.Answer("56", FirstShown + 3'600'001));
    // After the last question the check is done at once, with no pause behind it.
    QCOMPARE(check.Phase(), CheckPhase::Done);
    QCOMPARE(check.Results()[0].ms, std::int64_t(3'600'001));
}

// While the pupil is asked whether to stop, the countdown stands still.
void TestTimedCheck::holdingGivesBackTheTimeLeft()
{
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4)});
    showFirst(check);
    check.Tick(FirstShown + 2000);
    // 2000 of the 6000 ms are used, so 4000 are left to give back.
    check.Hold(FirstShown + 2000);
    check.Tick(FirstShown + 30000);
    // While held, the check neither times out nor takes an answer, although far more than the
    // limit has gone by.
    QVERIFY(!check.Answer("56", FirstShown + 30000));
    QCOMPARE(check.Phase(), CheckPhase::Question);
    QCOMPARE(check.RemainingMs(), std::int64_t(4000));
    // The hold lasted 28000 ms and moves the end of the question from 6000 to 34000 after it was
    // shown; the tick at 33999 is the last millisecond inside.
    check.Resume(FirstShown + 30000);
    check.Tick(FirstShown + 33999);
    QCOMPARE(check.Phase(), CheckPhase::Question);
    QVERIFY(check.Answer("56", FirstShown + 33000));
    // 33000 less the 28000 held gives 5000. The time comes from the value given to Answer(), not
    // from the later tick before it.
    QCOMPARE(check.Results()[0].ms, std::int64_t(5000));
}

void TestTimedCheck::lastQuestionEndsTheCheckWithItsScore()
{
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4), Fact::Times(12, 9), Fact::Times(6, 6)});
    // The second question times out and 107 is wrong for 12 x 9 = 108, which leaves two right.
    runCheck(check, {"56", "", "107", "36"}, 1500);
    QCOMPARE(check.Phase(), CheckPhase::Done);
    QVERIFY(!check.Running());
    QCOMPARE(check.Score(), std::optional<std::size_t>(2));
    // Unanswered facts are missed just like wrong ones, in the order in which they were asked.
    QCOMPARE(check.Missed(), (std::vector<Fact> {Fact::Times(3, 4), Fact::Times(12, 9)}));
    check.Tick(1'000'000);
    // A finished check stays finished: neither a later tick nor Stop() changes its phase or its
    // results.
    check.Stop();
    QCOMPARE(check.Phase(), CheckPhase::Done);
    QCOMPARE(check.Results().size(), std::size_t(4));
}

void TestTimedCheck::stopEndsTheCheckUnscored()
{
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4)});
    showFirst(check);
    QVERIFY(check.Answer("56", FirstShown + 1000));
    check.Stop();
    QCOMPARE(check.Phase(), CheckPhase::Stopped);
    // One answer was right, but a stopped check has no score at all, which is not the same as a
    // score of zero.
    QVERIFY(!check.Score());
    check.Tick(FirstShown + 100000);
    QCOMPARE(check.Phase(), CheckPhase::Stopped);
    QVERIFY(!check.Answer("12", FirstShown + 100001));
}

// The documented lines, byte for byte: the log takes every answer (no answer as an
// empty typed text, wrong, at the limit), the missed file the wrong and unanswered
// ones in the factors' order as asked.
void TestTimedCheck::completedCheckWritesItsLogAndMissedLines()
{
    core::State().UserName = "ANNA";
    core::State().UserFilePath = fx.spath(QStringLiteral("ANNA.MIS"));
    // A line from earlier practice, to show that the check adds to the missed file and does not
    // replace it.
    fx.writeRaw(QStringLiteral("ANNA.MIS"), "3 x 4 = 12\t ***>  Your answer was  (7)\r\n");
    TimedCheck check({Fact::Times(7, 8), Fact::Times(8, 7), Fact::Times(12, 9), Fact::Times(6, 6)});
    int minute = 0;
    // Each reading moves the clock on by a minute, so the stamps 10:00 to 10:03 expected below
    // also prove that it is read once for each question, the timed-out one included.
    check.SetWallClock([&minute] { return "2026-06-30T10:0" + std::to_string(minute++) + ":00+02:00"; });
    runCheck(check, {"56", "54", "", "36"}, 2100);
    QCOMPARE(check.Phase(), CheckPhase::Done);

    QVERIFY(check.Write());
    // A second Write() refuses, so a check cannot enter the log twice.
    QVERIFY(!check.Write());

    // The log did not exist, so it begins with its header line. An unanswered question leaves
    // nothing between two tabs and is marked wrong with the limit as its time. These lines end in
    // a line feed alone, those of the missed file in CR LF.
    QCOMPARE(fx.readRaw(QStringLiteral("ANNA.ANS")),
        QByteArray("tavrin-answer-log 1\n"
                   "2026-06-30T10:00:00+02:00\tcheck\t7x8\t56\t56\tright\t2100\n"
                   "2026-06-30T10:01:00+02:00\tcheck\t8x7\t56\t54\twrong\t2100\n"
                   "2026-06-30T10:02:00+02:00\tcheck\t12x9\t108\t\twrong\t6000\n"
                   "2026-06-30T10:03:00+02:00\tcheck\t6x6\t36\t36\tright\t2100\n"));
    QCOMPARE(fx.readRaw(QStringLiteral("ANNA.MIS")),
        QByteArray("3 x 4 = 12\t ***>  Your answer was  (7)\r\n"
                   "8 x 7 = 56\t ***>  Your answer was  (54)\r\n"
                   "12 x 9 = 108\t ***>  Your answer was  ()\r\n"));
    // What the program reads back of them.
    QCOMPARE(core::ParseMissedLine("12 x 9 = 108\t ***>  Your answer was  ()"), std::optional(Fact::Times(12, 9)));
    QVERIFY(fx.messages.empty());
}

void TestTimedCheck::stoppedOrReadOnlyCheckWritesNothing_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("stopped at the last question") << true << false << true;
    QTest::newRow("read-only start") << false << true << true;
    QTest::newRow("nobody signed in") << false << false << false;
}

void TestTimedCheck::stoppedOrReadOnlyCheckWritesNothing()
{
    QFETCH(bool, stop);
    QFETCH(bool, readOnly);
    QFETCH(bool, signedIn);
    if (signedIn) {
        core::State().UserName = "ANNA";
        core::State().UserFilePath = fx.spath(QStringLiteral("ANNA.MIS"));
    }
    core::SetReadOnlyStart(readOnly);
    TimedCheck check({Fact::Times(7, 8), Fact::Times(3, 4)});
    if (stop) {
        // Stopped with the last question on screen.
        runCheck(check, {"54"}, 1000);
        // The pause ended long before this tick, yet the question appears fresh: its time counts
        // from the tick that shows it, so it is not timed out straight away.
        check.Tick(100000);
        QCOMPARE(check.Phase(), CheckPhase::Question);
        check.Stop();
    } else {
        runCheck(check, {"54", "13"}, 1000);
        QCOMPARE(check.Phase(), CheckPhase::Done);
    }
    // Write() reports false for each of the three reasons, and the empty folder shows that not
    // even a log with just its header is created.
    QVERIFY(!check.Write());
    QCOMPARE(fx.files(), QStringList());
}

namespace {

// `asked` answer lines of one kind on a day, the first `right` of them right.
QByteArray answers(const char *day, int asked, int right, const char *kind = "check")
{
    QByteArray lines;
    for (int i = 0; i < asked; ++i) {
        // The facts differ from line to line: i = 0 gives 2 x 3, i = 11 gives 2 x 4 and i = 24
        // gives 4 x 5. The first factor is at least 2 and the second at least 3, so the "1" used
        // as the wrong answer can never be right.
        const Fact fact = Fact::Times(2 + i % 11, 3 + i / 11);
        const QByteArray expected = QByteArray::fromStdString(fact.ExpectedAnswer());
        lines += QByteArray(day) + "T09:00:00+01:00\t" + kind + "\t" + QByteArray::fromStdString(core::FactKey(fact))
            + "\t" + expected + "\t" + (i < right ? expected : QByteArray("1")) + "\t" + (i < right ? "right" : "wrong")
            + "\t2000\n";
    }
    return lines;
}

// Writes a score the way the data rows do, for example "2026-06-02 18/25".
QString scoreText(const core::CheckScore &score)
{
    return QStringLiteral("%1 %2/%3")
        .arg(QString::fromStdString(core::DayText(score.day)))
        .arg(score.right)
        .arg(score.asked);
}

// The scores of a log's lines, given one by one.
core::CheckScores scoresOf(const QByteArray &log)
{
    core::CheckScores scores;
    for (const QByteArray &line : log.split('\n')) {
        // The text ends in a newline, so split() yields an empty last piece, which is skipped. The
        // header line is passed on like the others and must not count as an answer.
        if (!line.isEmpty())
            scores.Add(core::ParseAnswerFacts(std::string_view(line.constData(), std::size_t(line.size()))));
    }
    return scores;
}

} // namespace

void TestTimedCheck::scoresAreFoundInTheLog_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("checks"); // "day right/asked"

    const QByteArray header = QByteArray(core::AnswerLogHeader) + "\n";
    QTest::newRow("no check") << header + answers("2026-06-01", 30, 20, "table") << QStringList();
    // Lines of another kind are left out, even when they stand right beside the check and carry
    // the same day.
    QTest::newRow("one check among practice") << header + answers("2026-06-01", 5, 5, "table")
            + answers("2026-06-02", 25, 18) + answers("2026-06-02", 4, 1, "review")
                                              << QStringList {"2026-06-02 18/25"};
    // Nothing in the log separates the two checks; they are told apart by the count of 25.
    QTest::newRow("two checks one after the other") << header + answers("2026-06-02", 25, 18)
            + answers("2026-06-03", 25, 24) << QStringList {"2026-06-02 18/25", "2026-06-03 24/25"};
    // 20 right on the 2nd and 5 wrong on the 3rd make one check of 20/25, dated the 3rd.
    QTest::newRow("a check's day is its last answer's")
        << header + answers("2026-06-02", 20, 20) + answers("2026-06-03", 5, 0) << QStringList {"2026-06-03 20/25"};
    // The run is cut after 25 answers, and what is left over is listed as a short check of its
    // own.
    QTest::newRow("a run of 30 is a check and 5 more")
        << header + answers("2026-06-04", 30, 30) << QStringList {"2026-06-04 25/25", "2026-06-04 5/5"};
    // A single practice line is enough to close the short run, so its 10 answers are not joined to
    // the 25 that follow.
    QTest::newRow("a short run, then practice, then a check")
        << header + answers("2026-06-04", 10, 7) + answers("2026-06-04", 1, 1, "random") + answers("2026-06-05", 25, 9)
        << QStringList {"2026-06-04 7/10", "2026-06-05 9/25"};
    // 12 and 13 would make a full 25, but the line between them that cannot be read keeps them
    // apart.
    QTest::newRow("a damaged line ends a run") << header + answers("2026-06-06", 12, 12) + "a line someone typed\n"
            + answers("2026-06-06", 13, 13) << QStringList {"2026-06-06 12/12", "2026-06-06 13/13"};
    // A run still open when the log ends is listed as well, with the answers it has.
    QTest::newRow("open at the end") << header + answers("2026-06-07", 25, 25) + answers("2026-06-08", 3, 2)
                                     << QStringList {"2026-06-07 25/25", "2026-06-08 2/3"};
}

void TestTimedCheck::scoresAreFoundInTheLog()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, checks);

    const core::CheckScores scores = scoresOf(log);
    QStringList found;
    for (const core::CheckScore &score : scores.Checks())
        found << scoreText(score);
    QCOMPARE(found, checks);
    const std::optional<core::CheckScore> last = scores.Last();
    // Last() is empty exactly when no check was found. In these rows the dates never go back, so
    // the last check in the log is also the latest.
    QCOMPARE(bool(last), !checks.isEmpty());
    if (last)
        QCOMPARE(scoreText(*last), checks.last());
}

void TestTimedCheck::theLastCheckIsTheLatestByDate_data()
{
    // Logs whose dates go back (the clock put right between or during checks): the
    // checks stay in the order of the log, the last one is the latest by date, of
    // one day the later in the log.
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("last");

    const QByteArray header = QByteArray(core::AnswerLogHeader) + "\n";
    QTest::newRow("a later check read first")
        << header + answers("2026-06-10", 25, 20) + answers("2026-06-03", 25, 24)
        << QStringList {"2026-06-10 20/25", "2026-06-03 24/25"} << "2026-06-10 20/25";
    // Two checks share the latest day and the later one in the log wins, although it is neither
    // the first found nor the one with the best score.
    QTest::newRow("of one day, the later in the log")
        << header + answers("2026-06-10", 25, 20) + answers("2026-06-09", 25, 25) + answers("2026-06-10", 25, 22)
        << QStringList {"2026-06-10 20/25", "2026-06-09 25/25", "2026-06-10 22/25"} << "2026-06-10 22/25";
    // The last five answers carry the earlier date, yet the check keeps the 10th: its day is the
    // latest among its answers, not simply that of the final line.
    QTest::newRow("a check whose dates go back has its latest day")
        << header + answers("2026-06-10", 20, 20) + answers("2026-06-03", 5, 0) << QStringList {"2026-06-10 20/25"}
        << "2026-06-10 20/25";
    // The short run closes the log but is dated two days earlier, so the full check before it
    // stays the last one.
    QTest::newRow("a run open at the end dated earlier")
        << header + answers("2026-06-10", 25, 25) + answers("2026-06-08", 3, 2)
        << QStringList {"2026-06-10 25/25", "2026-06-08 2/3"} << "2026-06-10 25/25";
}

void TestTimedCheck::theLastCheckIsTheLatestByDate()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, checks);
    QFETCH(QString, last);
    const core::CheckScores scores = scoresOf(log);
    QStringList found;
    for (const core::CheckScore &score : scores.Checks())
        found << scoreText(score);
    QCOMPARE(found, checks);
    // Last() returns an optional, so it is checked here before the comparison below dereferences
    // it.
    QVERIFY(scores.Last());
    QCOMPARE(scoreText(*scores.Last()), last);
}

// Unlike QTEST_APPLESS_MAIN, this creates an application object before the tests run.
QTEST_MAIN(TestTimedCheck)
#include "tst_timedcheck.moc"
