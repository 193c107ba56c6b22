/*
 * Checks how answers to arithmetic facts are turned into review states, and how the log holding
 * them is read and compacted. Answers start as short scripts, which become log lines that
 * FactStates reads, or steps that ApplyAnswer takes directly, so the two ways can be compared.
 * Functions ending in _data supply the rows that the function of the same name fetches. The log
 * tests write real files through the shared fixture fx, which also collects the messages shown,
 * and several plant file faults or use a second process or account. Compaction is judged by
 * reading states before and after it, so a reading must be taken before the file is rewritten.
 */
#include "corefixture.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/answerlog.h"
#include "core/factstate.h"
#include "core/startup.h"
#include "tests/asaccount.h"

using core::Day;
using core::Fact;
using core::FactState;
using core::FactStates;
using platform::FileOp;

// Lets Fact be the type of a test data column, as summaryLinesRoundTrip_data uses it.
Q_DECLARE_METATYPE(core::Fact)

class TestFactState : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup()
    {
        // The read-only flag outlives a test function, and a failed check returns from its test at
        // once. Clearing it here keeps a test that sets it from changing the ones that run after
        // it.
        core::SetReadOnlyStart(false);
        fx.tearDown();
    }

    void stateAfterAPupilsAnswers_data();
    void stateAfterAPupilsAnswers();
    void stateOfAnswersWhoseDatesGoBack_data();
    void stateOfAnswersWhoseDatesGoBack();
    void theStateIsThatOfTheAnswersInDateOrder();
    void dueFactsMostOverdueFirst();
    void aCopyKeepsStatesOfItsOwn();
    void weakestFactsWorstFirst();

    void summaryLinesRoundTrip_data();
    void summaryLinesRoundTrip();
    void foreignSummaryLinesAreRejected_data();
    void foreignSummaryLinesAreRejected();
    void linesOfALog_data();
    void linesOfALog();
    void readingALog_data();
    void readingALog();
    void aLogThatIsNoOrdinaryFileIsToldWithoutWaiting();
    void factsBeyondTheGridsAreKeptUpToALimit();

    void compactionKeepsEveryStateOfRandomLogs();
    void compactionLeavesALogWithinTheLimitAlone_data();
    void compactionLeavesALogWithinTheLimitAlone();
    void compactionThatCannotReachTheLimitWaitsForAnotherLimitsWorth();
    void compactionSurvivesAFailureAtEveryStep();
    void compactionKeepsTheFileWhereItLivesWithItsPermissions_data();
    void compactionKeepsTheFileWhereItLivesWithItsPermissions();
    void compactionLosesNoAnswerAppendedMeanwhile();
    void compactionNeverTakesAnotherAccountsFileOrLink_data();
    void compactionNeverTakesAnotherAccountsFileOrLink();

private:
    CoreFixture fx;
};

namespace {

// Day 0 of the scripts and expected values. Day offsets are added to it: offset 1 is 2 December
// 2026 and offset 55 is 25 January 2027.
const Day Base = core::DayOf(2026, 12, 1);

// Goes through the program's own formatter, so the tests feed the reader lines in the form the
// program writes.
std::string answerLine(
    int offset, const Fact &fact, bool right, std::int64_t ms, core::PracticeKind kind = core::PracticeKind::Table)
{
    return core::FormatAnswerLine(AnswerOn(Base + offset, fact, right, ms, kind));
}

// One answer of a script, with its day still an offset. Base is added only when the answer is
// applied, formatted or compared.
struct Step {
    int day;
    bool right;
    std::int64_t ms;
};

// "0R1000 1W2500": day (from Base), right or wrong, milliseconds.
std::vector<Step> stepsOf(const QString &script)
{
    // Each word is cut at its first R or W: "1W2500" gives day 1, wrong, 2500 ms. A word must hold
    // one of the two letters, as the position found is used without a check.
    std::vector<Step> steps;
    for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
        const qsizetype verdict = word.indexOf(QRegularExpression("[RW]"));
        steps.push_back({word.left(verdict).toInt(), word[verdict] == 'R', word.mid(verdict + 1).toLongLong()});
    }
    return steps;
}

QByteArray logOf(const std::vector<std::string> &lines)
{
    // The header comes first and every line, the last too, ends in a line feed. With no lines the
    // result is a log of the header alone.
    QByteArray bytes = QByteArray(core::AnswerLogHeader) + "\n";
    for (const std::string &line : lines)
        bytes += QByteArray::fromStdString(line) + "\n";
    return bytes;
}

// A named state from a script of answers to 7 x 8.
FactState stateOf(const QString &script)
{
    // Applies the answers straight to a fresh state, without log lines or FactStates, so that the
    // result can serve as the expected value for code that reads lines.
    FactState state;
    for (const Step &step : stepsOf(script))
        core::ApplyAnswer(state, Base + step.day, step.right, step.ms, core::DefaultFluencyMs);
    return state;
}

} // namespace

void TestFactState::stateAfterAPupilsAnswers_data()
{
    // Each row: one pupil's answers to one fact over several days, and the state
    // they leave. Days count from Base; -1 for none. Fluency time 3000 ms; box
    // intervals 1, 3, 7, 14, 30 days.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("due");
    QTest::addColumn<bool>("fluent");
    QTest::addColumn<int>("inARow");
    QTest::addColumn<int>("median");
    QTest::addColumn<int>("lastMissed");

    QTest::newRow("first answer right and quick") << "0R1000" << 1 << 1 << false << 1 << 1000 << -1;
    QTest::newRow("first answer right but slow") << "0R5000" << 1 << 1 << false << 1 << 5000 << -1;
    QTest::newRow("first answer wrong") << "0W1000" << 1 << 1 << false << 0 << -1 << 0;
    // All three answers fall on day 0, so only the first moves the box. The run still counts 3,
    // and the median of 900, 1000, 1000 is 1000.
    QTest::newRow("the same day again does not step") << "0R1000 0R1000 0R900" << 1 << 1 << true << 3 << 1000 << -1;
    QTest::newRow("right after wrong the same day") << "0W800 0R800" << 1 << 1 << false << 1 << 800 << 0;
    QTest::newRow("one step on the next day") << "0R1000 1R1000" << 2 << 4 << true << 2 << 1000 << -1;
    // Day 0 gives box 1, day 1 gives box 2 due on 1 + 3 = 4. The quick answer on day 2 steps
    // although the fact is not due yet: box 3, due 2 + 7 = 9.
    QTest::newRow("a step before the due day") << "0W100 1R100 2R100" << 3 << 9 << true << 2 << 100 << 0;
    // Each answer falls on the due day the one before it set: 0 + 1 = 1, 1 + 3 = 4, 4 + 7 = 11, 11
    // + 14 = 25, and the last gives 25 + 30 = 55.
    QTest::newRow("up to the top box") << "0R10 1R10 4R10 11R10 25R10" << 5 << 55 << true << 5 << 10 << -1;
    // Box 5 has no box above it, but a quick answer on a later day still moves the due day: 90 +
    // 30 = 120. The median is over 10, 10, 10, 20, 30.
    QTest::newRow("staying in the top box")
        << "0R10 1R10 4R10 11R10 25R10 55R20 90R30" << 5 << 120 << true << 7 << 10 << -1;
    // The miss sets box 1 and due 30 + 1 = 31, and ends the run. The median stays 10, since it is
    // taken over right answers.
    QTest::newRow("wrong in the top box goes back to box 1")
        << "0R10 1R10 4R10 11R10 25R10 30W2000" << 1 << 31 << false << 0 << 10 << 30;
    // Day 31 gives box 2, due 34, and day 34 gives box 3, due 34 + 7 = 41. The miss on day 30 is
    // still remembered as the last one.
    QTest::newRow("and climbs again from there")
        << "0R10 1R10 4R10 11R10 25R10 30W2000 31R10 34R10" << 3 << 41 << true << 2 << 10 << 30;
    // Days 2 and 9 are over 3000 ms, so box 2 and due day 4 from day 1 stand, while the run grows
    // to 4. The lower middle of 1000, 1000, 4000, 8000 is 1000.
    QTest::newRow("slow answers keep box and due day")
        << "0R1000 1R1000 2R4000 9R8000" << 2 << 4 << false << 4 << 1000 << -1;
    // A first right answer enters box 1 even when slow. The quick one on day 1 then steps to box
    // 2, but the fact is not fluent, as one of its newest two answers took 5000 ms.
    QTest::newRow("slow first, quick the next day") << "0R5000 1R1000" << 2 << 4 << false << 2 << 1000 << -1;
    QTest::newRow("at the fluency time is quick") << "0R3000 1R3000" << 2 << 4 << true << 2 << 3000 << -1;
    // With 3001 ms the second answer does not step, so box 1 and due day 1 from the first one
    // remain. Together with the row above, this pins the limit as inclusive.
    QTest::newRow("a millisecond over is slow") << "0R3001 1R3001" << 1 << 1 << false << 2 << 3001 << -1;
    // The miss on day 2 sets box 1, due 3. The right answer later that day cannot step, and the
    // newest two are now right and wrong.
    QTest::newRow("fluent needs the newest two right") << "0R100 1R100 2W100 2R100" << 1 << 3 << false << 1 << 100 << 2;
    // Sorted, the times are 1000, 2000, 3000, 4000, and the second one is taken, not the mean of
    // the two middle ones.
    QTest::newRow("median of an even count is the lower middle")
        << "0R4000 0R1000 0R3000 0R2000" << 1 << 1 << true << 4 << 2000 << -1;
    // The oldest time, 100, has dropped out, leaving 200, 300, 9000, 9000, 9000 with median 9000.
    // Over all six the lower middle would be 300.
    QTest::newRow("median of the five newest right answers")
        << "0R100 0R200 0R300 0R9000 0R9000 0R9000" << 1 << 1 << false << 6 << 9000 << -1;
    QTest::newRow("wrong answers take no part in the median")
        << "0R1000 0W10 0W20" << 1 << 1 << false << 0 << 1000 << 0;
}

void TestFactState::stateAfterAPupilsAnswers()
{
    QFETCH(QString, answers);
    QFETCH(int, box);
    QFETCH(int, due);
    QFETCH(bool, fluent);
    QFETCH(int, inARow);
    QFETCH(int, median);
    QFETCH(int, lastMissed);
    const Fact fact = Fact::Times(7, 8);
    const std::vector<Step> steps = stepsOf(answers);
    // Answer by answer, and from the lines of a log.
    FactStates states;
    std::vector<std::string> lines;
    for (const Step &step : steps)
        lines.push_back(answerLine(step.day, fact, step.right, step.ms));
    for (const std::string &line : lines)
        states.AddLine(line);
    QCOMPARE(states.Unreadable(), 0);
    const FactState *state = states.Of(fact);
    QVERIFY(state);
    // 7 x 8 and 8 x 7 are separate facts, and a fact without answers has a null state.
    QVERIFY(!states.Of(Fact::Times(8, 7)));

    QCOMPARE(state->box, box);
    QCOMPARE(state->due, Base + due);
    QCOMPARE(state->Fluent(core::DefaultFluencyMs), fluent);
    QCOMPARE(state->rightInARow, std::int64_t(inARow));
    QCOMPARE(state->MedianRightMs(), std::int64_t(median));
    // Day(-1) marks a fact that was not missed. It is compared as it stands, because adding the
    // row's -1 to Base would give the day before Base.
    QCOMPARE(state->lastMissed, lastMissed < 0 ? Day(-1) : Base + lastMissed);
    const auto latest
        = std::max_element(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.day < b.day; });
    QCOMPARE(state->lastAnswered, Base + latest->day);
    QCOMPARE(state->answers, std::int64_t(steps.size()));
    const auto right = std::count_if(steps.begin(), steps.end(), [](const Step &step) { return step.right; });
    QCOMPARE(state->right, std::int64_t(right));
    QCOMPARE(state->ShareRight(), double(right) / double(steps.size()));
    QVERIFY(state->recentRightMs.size() <= core::RecentRightKept);
    QCOMPARE(state->LongTerm(), box >= core::LongTermBox);
    // Index 0 holds the newest answer and index 1 the one before it. With a single answer the
    // earlier time is -1.
    QCOMPARE(state->lastRight[0], steps.back().right);
    QCOMPARE(state->lastMs[0], steps.back().ms);
    QCOMPARE(state->lastMs[1], steps.size() > 1 ? steps[steps.size() - 2].ms : -1);

    // A looser fluency time makes the same answers fluent, a stricter one not.
    const bool newestTwoRight = steps.size() >= 2 && state->lastRight[0] && state->lastRight[1];
    // With the largest limit no time is too slow, so what is left of fluency is that the newest
    // two answers are right. No time can meet a limit of -1, so the check after it must fail for
    // every row.
    QCOMPARE(state->Fluent(std::numeric_limits<std::int64_t>::max()), newestTwoRight);
    QVERIFY(!state->Fluent(-1));
}

void TestFactState::stateOfAnswersWhoseDatesGoBack_data()
{
    // The clock was put right between answers: the box, the due day, the newest
    // two answers (fluency) and the latest days are those of the answers in date
    // order, of one day in the order given. Days count from Base (1 Dec 2026); a
    // summary line stands before every answer after it.
    QTest::addColumn<QString>("summary"); // answers the summary line stands for
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("due");
    QTest::addColumn<bool>("fluent");
    QTest::addColumn<int>("lastMissed");
    QTest::addColumn<int>("lastAnswered");

    // In date order: 3R (box 1), 5R (a later day: box 2, due 5 + 3).
    QTest::newRow("an earlier day steps in date order") << ""
                                                        << "5R100 3R100" << 2 << 8 << true << -1 << 5;
    // 14 Dec, 1 Dec, 2 Dec: 0R (box 1), 1R (box 2), 13R (box 3, due 13 + 7).
    QTest::newRow("14 Dec, then 1 and 2 Dec") << ""
                                              << "13R1000 0R1000 1R1000" << 3 << 20 << true << -1 << 13;
    // 0W (box 1 on day 0), then 1R, 2R, 3R each a step: box 4, due 3 + 14.
    QTest::newRow("a wrong answer dated before the steps") << ""
                                                           << "1R100 2R100 3R100 0W100" << 4 << 17 << true << 0 << 3;
    // 1R, 2R, then 9W (box 1, due 10); the newest answer is the wrong one.
    QTest::newRow("a wrong answer dated after them, read first") << ""
                                                                 << "9W100 1R100 2R100" << 1 << 10 << false << 9 << 9;
    // 0W, 2W (box 1 on day 2, due 3), 2R, 2R (no step on that day); newest two right.
    QTest::newRow("of one day, the later given is the newer") << ""
                                                              << "2W100 2R100 2R100 0W100" << 1 << 3 << true << 2 << 2;
    // 1R5000 (slow: box 1 on day 1), 3R100 (box 2, due 3 + 3); newest two not both quick.
    QTest::newRow("a slow answer dated first starts the box") << ""
                                                              << "3R100 1R5000" << 2 << 6 << false << -1 << 3;
    // The summary: box 3 on day 10, due 17. 2R comes after it: no step (not after
    // day 10), box and due kept; the newest two are 2R and the summary's 10R.
    QTest::newRow("after a summary, an answer dated before it") << "0R100 5R100 10R100"
                                                                << "2R100" << 3 << 17 << true << -1 << 10;
    // After the summary in date order: 3W (box 1 on day 3), 12R (box 2, due 12 + 3).
    QTest::newRow("after a summary, a wrong answer dated before it") << "0R100 5R100 10R100"
                                                                     << "12R100 3W100" << 2 << 15 << false << 3 << 12;
}

void TestFactState::stateOfAnswersWhoseDatesGoBack()
{
    QFETCH(QString, summary);
    QFETCH(QString, answers);
    QFETCH(int, box);
    QFETCH(int, due);
    QFETCH(bool, fluent);
    QFETCH(int, lastMissed);
    QFETCH(int, lastAnswered);
    const Fact fact = Fact::Times(7, 8);
    FactStates states;
    // The summary line is built from a state made apart from the answers, and is read before them,
    // since a summary read later would replace what they had built up. An empty script adds no
    // line.
    if (!summary.isEmpty())
        states.AddLine(core::FormatSummaryLine(fact, stateOf(summary)));
    for (const Step &step : stepsOf(answers))
        states.AddLine(answerLine(step.day, fact, step.right, step.ms));
    QCOMPARE(states.Unreadable(), 0);
    const FactState *state = states.Of(fact);
    QVERIFY(state);
    QCOMPARE(state->box, box);
    QCOMPARE(state->due, Base + due);
    QCOMPARE(state->Fluent(core::DefaultFluencyMs), fluent);
    QCOMPARE(state->lastMissed, lastMissed < 0 ? Day(-1) : Base + lastMissed);
    QCOMPARE(state->lastAnswered, Base + lastAnswered);
    // Asking on the due day and on the day before it pins the day from both sides.
    QCOMPARE(states.Due(Base + due), std::vector<Fact> {fact});
    QVERIFY(states.Due(Base + due - 1).empty());
}

void TestFactState::theStateIsThatOfTheAnswersInDateOrder()
{
    // Random answers to one fact in any order of days give the state that the
    // review rule, step by step, gives the same answers sorted by day (of one day
    // in the order given): the rule as a pupil answering day after day meets it.
    std::mt19937 random(20261201);
    // Both ends of the range can come up. The generator has a fixed seed, so a failing round can
    // be run again.
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 500; ++round) {
        std::vector<Step> steps;
        const int count = pick(1, 12);
        // Up to 12 answers are spread over 21 days, so shared days and dates going back both
        // occur. About a quarter are wrong, and about a third take more than the 3000 ms of
        // fluency time.
        for (int i = 0; i < count; ++i)
            steps.push_back({pick(0, 20), pick(0, 3) != 0, pick(0, 2) == 0 ? pick(3001, 9000) : pick(0, 3000)});
        // Takes the answers in the order they were drawn. The rule below gets them sorted, and
        // both must end alike.
        FactState shuffled;
        for (const Step &step : steps)
            core::ApplyAnswer(shuffled, Base + step.day, step.right, step.ms, core::DefaultFluencyMs);

        // The sort must be stable, because order within a day matters: wrong then right leaves a
        // right answer as the newest, right then wrong leaves a wrong one.
        std::stable_sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.day < b.day; });
        // Box 0 stands for a fact without answers, and occurs only before the first one.
        int box = 0;
        Day lastStep = -1;
        Day due = -1;
        for (const Step &step : steps) {
            const Day day = Base + step.day;
            // Box, step day and due day change on a wrong answer, on the first answer, or on a
            // quick one dated after the last step. A slow right answer, or a second one on the
            // same day, leaves all three alone.
            if (!step.right || box == 0 || (step.ms <= core::DefaultFluencyMs && day > lastStep)) {
                // A wrong answer gives box 1. A right one that gets here is quick or the first, so
                // it adds 1, up to box 5: a slow first answer goes from 0 to 1.
                box = !step.right ? 1 : std::min(box + (step.ms <= core::DefaultFluencyMs || box == 0 ? 1 : 0), 5);
                // A miss counts as a step too, so a right answer later on the day of a miss does
                // not leave box 1.
                lastStep = day;
                // Boxes count from 1 and the intervals from 0. Box 2 reached on day 5 takes the
                // second interval, 3 days, and is due on day 8.
                due = day + core::BoxIntervals[std::size_t(box - 1)];
            }
        }
        const QByteArray where = "round " + QByteArray::number(round);
        QVERIFY2(shuffled.box == box, where.constData());
        QVERIFY2(shuffled.lastStep == lastStep, where.constData());
        QVERIFY2(shuffled.due == due, where.constData());
        QVERIFY2(shuffled.lastAnswered == Base + steps.back().day, where.constData());
        const Step &newest = steps.back();
        const Step &before = steps.size() > 1 ? steps[steps.size() - 2] : Step {0, false, -1};
        QVERIFY2(shuffled.lastRight[0] == newest.right && shuffled.lastMs[0] == newest.ms, where.constData());
        QVERIFY2(shuffled.lastMs[1] == before.ms, where.constData());
        QVERIFY2(steps.size() < 2 || shuffled.lastRight[1] == before.right, where.constData());
    }
}

void TestFactState::dueFactsMostOverdueFirst()
{
    FactStates states;
    const auto add = [&](int day, const Fact &fact, bool right, std::int64_t ms) {
        states.AddLine(answerLine(day, fact, right, ms));
    };
    add(0, Fact::Times(1, 1), false, 100); // due 1, then answered slowly on day 1: still due 1
    add(1, Fact::Times(1, 1), true, 9000);
    add(0, Fact::Division(8, 2), false, 100); // due 1, answered day 0
    add(0, Fact::Times(3, 4), true, 100);     // due 1, answered day 0
    add(1, Fact::Times(6, 7), false, 100);    // due 2
    add(0, Fact::Times(9, 9), true, 100);     // box 2 on day 1: due 4
    add(1, Fact::Times(9, 9), true, 100);
    QCOMPARE(states.Unreadable(), 0);

    // The earlier due day comes first. Of the three facts due on day 1, 1 x 1 is last because it
    // was answered again on day 1. 3 x 4 stands before 8 : 2 although it was read after it, so the
    // order of reading does not decide.
    const std::vector<Fact> dueOn2 {Fact::Times(3, 4), Fact::Division(8, 2), Fact::Times(1, 1), Fact::Times(6, 7)};
    QCOMPARE(states.Due(Base + 2), dueOn2);
    QCOMPARE(states.Due(Base + 1), (std::vector<Fact> {Fact::Times(3, 4), Fact::Division(8, 2), Fact::Times(1, 1)}));
    QVERIFY(states.Due(Base).empty());
    // 9 x 9 is due on day 4 and so joins at the end. The facts already due keep their order as the
    // days pass.
    std::vector<Fact> dueOn9 = dueOn2;
    dueOn9.push_back(Fact::Times(9, 9));
    QCOMPARE(states.Due(Base + 9), dueOn9);

    // The next due day is strictly after the day given: asked on day 1, when three facts are due,
    // the answer is day 2. After the last due day, or with no facts at all, there is none.
    QCOMPARE(states.NextDue(Base), std::optional<Day>(Base + 1));
    QCOMPARE(states.NextDue(Base + 1), std::optional<Day>(Base + 2));
    QCOMPARE(states.NextDue(Base + 2), std::optional<Day>(Base + 4));
    QCOMPARE(states.NextDue(Base + 4), std::optional<Day>());
    QCOMPARE(FactStates().NextDue(Base), std::optional<Day>());
    QVERIFY(FactStates().Due(Base + 100).empty());
}

void TestFactState::aCopyKeepsStatesOfItsOwn()
{
    // Copies and moves of the states are answered on apart from the original.
    FactStates original;
    // One fact of the grids and one beyond them, so that copying is tried on both kinds.
    original.AddLine(answerLine(0, Fact::Times(3, 4), true, 100));
    original.AddLine(answerLine(0, Fact::Times(50, 4), true, 100));
    FactStates copy = original;
    FactStates assigned;
    // This wrong answer must vanish in the assignment. If it stayed, the counts of the assigned
    // states would no longer be those of the original.
    assigned.AddLine(answerLine(0, Fact::Times(3, 4), false, 100));
    assigned = original;
    for (FactStates *states : {&copy, &assigned}) {
        states->AddLine(answerLine(1, Fact::Times(3, 4), true, 100));
        states->AddLine(answerLine(1, Fact::Times(50, 4), false, 100));
    }
    // The moved states must go on from the copy's two days of answers: a third answer on day 2
    // brings 3 x 4 to box 3.
    FactStates moved = std::move(copy);
    moved.AddLine(answerLine(2, Fact::Times(3, 4), true, 100));
    // The source of the move gets a new value before it is used again. What it then learns must
    // not reach the states moved out of it.
    copy = FactStates();
    copy.AddLine(answerLine(5, Fact::Times(3, 4), false, 100));

    // The original must still show just its first answers, though four sets of states have been
    // answered on since they were taken from it.
    QCOMPARE(original.Of(Fact::Times(3, 4))->answers, std::int64_t(1));
    QCOMPARE(original.Of(Fact::Times(3, 4))->box, 1);
    QCOMPARE(original.Of(Fact::Times(50, 4))->right, std::int64_t(1));
    QCOMPARE(assigned.Of(Fact::Times(3, 4))->box, 2);
    QCOMPARE(assigned.Of(Fact::Times(50, 4))->answers, std::int64_t(2));
    QCOMPARE(moved.Of(Fact::Times(3, 4))->box, 3);
    QCOMPARE(moved.Of(Fact::Times(3, 4))->answers, std::int64_t(3));
    QCOMPARE(copy.Of(Fact::Times(3, 4))->answers, std::int64_t(1));
    QCOMPARE(copy.Of(Fact::Times(3, 4))->lastMissed, Base + 5);
    QVERIFY(!copy.Of(Fact::Times(50, 4)));
}

void TestFactState::weakestFactsWorstFirst()
{
    FactStates states;
    const auto answer = [&](const Fact &fact, const QString &script) {
        for (const Step &step : stepsOf(script))
            states.AddLine(answerLine(step.day, fact, step.right, step.ms));
    };
    answer(Fact::Times(2, 2), "0R1000 0W10");               // half right, 1000 ms
    answer(Fact::Times(3, 3), "0W10 0R5000");               // half right, 5000 ms
    answer(Fact::Times(4, 4), "0W10");                      // none right
    answer(Fact::Times(5, 5), "0W10 1W10");                 // none right
    answer(Fact::Times(6, 6), "0R1000 1R1000");             // all right, 1000 ms
    answer(Fact::Times(7, 7), "0R2000 1R2000");             // all right, 2000 ms
    answer(Fact::Times(8, 8), "0R3000 0W1 0R3000 0W1");     // half right (2 of 4), 3000 ms
    answer(Fact::Division(12, 3), "0R100 0R900 0R100 0W1"); // three quarters right
    QCOMPARE(states.Unreadable(), 0);

    // The lowest share of right answers comes first, and among equal shares the slower median. The
    // three half right stand as 5000, 3000, 1000 ms, then comes 12 : 3 with three quarters, and
    // last the two all right, 2000 ms before 1000 ms.
    const std::vector<Fact> worstFirst {Fact::Times(4, 4), Fact::Times(5, 5), Fact::Times(3, 3), Fact::Times(8, 8),
        Fact::Times(2, 2), Fact::Division(12, 3), Fact::Times(7, 7), Fact::Times(6, 6)};
    // A limit above the number of facts gives them all, and a smaller one gives the front part of
    // the same order.
    QCOMPARE(states.Weakest(100), worstFirst);
    QCOMPARE(states.Weakest(3), std::vector<Fact>(worstFirst.begin(), worstFirst.begin() + 3));
    QVERIFY(states.Weakest(0).empty());
    QVERIFY(FactStates().Weakest(5).empty());
}

void TestFactState::summaryLinesRoundTrip_data()
{
    QTest::addColumn<Fact>("fact");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QByteArray>("line"); // empty: not checked letter by letter

    // After the mark and the fact come the counts of answers, right answers and the present run,
    // then flag and time of the newest answer and of the one before it. Next are the recent right
    // times, the box, and the days of last step, due, last answer and last miss. Missing times are
    // written as -1 or a dash.
    QTest::newRow("one wrong answer") << Fact::Times(7, 8) << "0W2310"
                                      << QByteArray("=\t7x8\t1\t0\t0\t0\t2310\t0\t-1\t-\t1\t2026-12-01\t2026-12-02\t"
                                                    "2026-12-01\t2026-12-01");
    // Six of the seven answers are right, and only the five newest right times are kept, so 400 is
    // gone. The last step on day 55 is 25 January 2027, and 30 days on gives 24 February.
    QTest::newRow("a division in the top box")
        << Fact::Division(58, 7) << "0W10 0R400 1R500 4R600 11R700 25R800 55R900"
        << QByteArray("=\t58:7\t7\t6\t6\t1\t900\t1\t800\t500,600,700,800,900\t5\t2027-01-25\t2027-02-24\t2027-01-25\t"
                      "2026-12-01");
    // Covers a time of 0 ms and a fact without a miss, whose last missed day has to survive as
    // none.
    QTest::newRow("slow, no miss") << Fact::Times(999, 999) << "3R60000 3R0" << QByteArray();
    QTest::newRow("wrong after right") << Fact::Division(3, 7) << "0R100 40R100 41W7" << QByteArray();
}

void TestFactState::summaryLinesRoundTrip()
{
    QFETCH(Fact, fact);
    QFETCH(QString, answers);
    QFETCH(QByteArray, line);
    const FactState state = stateOf(answers);
    const std::string written = core::FormatSummaryLine(fact, state);
    if (!line.isEmpty())
        QCOMPARE(QByteArray::fromStdString(written), line);
    // A carriage return left by CR LF line ends must not change what is read.
    for (const std::string &read : {written, written + "\r"}) {
        const auto parsed = core::ParseSummaryLine(read);
        QVERIFY(parsed);
        QCOMPARE(parsed->first, fact);
        QVERIFY(parsed->second == state);
    }

    // A summary line replaces the state its fact had.
    FactStates states;
    // This wrong answer comes before the summary and so must not be counted on top of it. The
    // answer to 1 x 2 shows that a summary leaves other facts alone.
    states.AddLine(answerLine(0, fact, false, 10));
    states.AddLine(answerLine(0, Fact::Times(1, 2), true, 10));
    states.AddLine(written);
    // Comparing the whole state shows that it was replaced, not added to.
    QVERIFY(*states.Of(fact) == state);
    QCOMPARE(states.Of(Fact::Times(1, 2))->answers, 1);
    QCOMPARE(states.Unreadable(), 0);
}

void TestFactState::foreignSummaryLinesAreRejected_data()
{
    QTest::addColumn<QByteArray>("line");
    // A line that is read: three answers to 7 x 8, two of them right, in box 2 and due three days
    // after the step of 2 December.
    const QByteArray valid
        = "=\t7x8\t3\t2\t1\t1\t900\t0\t2000\t800,900\t2\t2026-12-02\t2026-12-05\t2026-12-02\t2026-12-01";
    // Fields count from 0, so field 1 is the fact and field 10 the box. Each row made with it
    // changes one field of a good line, so a rejection can only come from that field.
    const auto with = [&](int field, const QByteArray &value) {
        QList<QByteArray> fields = valid.split('\t');
        fields[field] = value;
        return fields.join('\t');
    };
    QTest::newRow("valid") << QByteArray(); // stands for the line the others change
    QTest::newRow("a field short") << valid.left(valid.lastIndexOf('\t'));
    QTest::newRow("a field more") << valid + "\t-";
    QTest::newRow("no equals sign") << with(0, "");
    QTest::newRow("two equals signs") << with(0, "==");
    QTest::newRow("bad fact") << with(1, "7*8");
    QTest::newRow("answers not a number") << with(2, "three");
    // Fields must also agree with one another: the line says three answers, so four right ones are
    // impossible.
    QTest::newRow("more right than answers") << with(3, "4");
    QTest::newRow("a longer run than right answers") << with(4, "3");
    QTest::newRow("negative count") << with(2, "-3");
    QTest::newRow("count with a leading zero") << with(2, "03");
    QTest::newRow("count of thirteen digits") << with(2, "1000000000000");
    QTest::newRow("flag 2") << with(5, "2");
    QTest::newRow("no newest time") << with(6, "-1");
    QTest::newRow("time of ten digits") << with(6, "1000000000");
    // Three answers mean there was one before the newest, so its time cannot be missing. With a
    // single answer -1 is the right value there.
    QTest::newRow("no time before the newest of three answers") << with(8, "-1");
    QTest::newRow("six recent times") << with(9, "1,2,3,4,5,6");
    // Each recent time belongs to a right answer, and the line has only two of those.
    QTest::newRow("more recent times than right answers") << with(9, "1,2,3");
    QTest::newRow("an empty recent time") << with(9, "800,,900");
    QTest::newRow("recent times ending in a comma") << with(9, "800,");
    QTest::newRow("box 0") << with(10, "0");
    QTest::newRow("box 6") << with(10, "6");
    QTest::newRow("no last step") << with(11, "-");
    QTest::newRow("no due day") << with(12, "-");
    QTest::newRow("not answered") << with(13, "-");
    // The form of a date is not enough: February has no 30th day.
    QTest::newRow("bad missed day") << with(14, "2026-02-30");
    QTest::newRow("day with a time") << with(12, "2026-12-05T00:00:00+01:00");
    QTest::newRow("an answer line") << QByteArray("2026-12-15T09:41:07+01:00\ttable\t7x8\t56\t54\twrong\t2310");
}

void TestFactState::foreignSummaryLinesAreRejected()
{
    QFETCH(QByteArray, line);
    // Must stay the same as the line the data function changes, since the empty row stands for it
    // and proves that the rejected lines started from a good one.
    const QByteArray valid
        = "=\t7x8\t3\t2\t1\t1\t900\t0\t2000\t800,900\t2\t2026-12-02\t2026-12-05\t2026-12-02\t2026-12-01";
    if (line.isEmpty()) {
        const auto parsed = core::ParseSummaryLine(valid.toStdString());
        QVERIFY(parsed);
        QCOMPARE(parsed->second.recentRightMs, (core::RecentTimes {800, 900}));
        QCOMPARE(parsed->second.lastMissed, core::DayOf(2026, 12, 1));
        return;
    }
    QVERIFY2(!core::ParseSummaryLine(line.toStdString()), line.constData());
    if (!line.startsWith('='))
        return; // another kind of line, read as such
    FactStates states;
    states.AddLine(line.toStdString());
    // A rejected summary counts once as unreadable and leaves no fact behind, not even a partly
    // filled one.
    QCOMPARE(states.Unreadable(), 1);
    QVERIFY(states.All().empty());
}

void TestFactState::linesOfALog_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("unreadable");
    QTest::addColumn<int>("facts");
    // The header is neither an answer nor damage, so it adds to neither count.
    QTest::newRow("the header") << QByteArray(core::AnswerLogHeader) << 0 << 0;
    QTest::newRow("the header with CR") << QByteArray(core::AnswerLogHeader) + "\r" << 0 << 0;
    // Only the known header is passed over. One with another number counts as an unreadable line.
    QTest::newRow("another version's header") << QByteArray("tavrin-answer-log 2") << 1 << 0;
    QTest::newRow("an empty line") << QByteArray() << 1 << 0;
    QTest::newRow("an answer line") << QByteArray::fromStdString(answerLine(0, Fact::Times(2, 3), true, 5)) << 0 << 1;
    QTest::newRow("an answer line cut short")
        << QByteArray::fromStdString(answerLine(0, Fact::Times(2, 3), true, 5)).left(30) << 1 << 0;
    QTest::newRow("a summary line") << QByteArray::fromStdString(core::FormatSummaryLine(Fact::Times(2, 3),
        stateOf("0R1"))) << 0 << 1;
}

void TestFactState::linesOfALog()
{
    QFETCH(QByteArray, line);
    QFETCH(int, unreadable);
    QFETCH(int, facts);
    FactStates states;
    states.AddLine(line.toStdString());
    QCOMPARE(states.Unreadable(), unreadable);
    QCOMPARE(int(states.All().size()), facts);
}

void TestFactState::readingALog_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("facts");
    QTest::addColumn<int>("unreadable");
    const QByteArray a = QByteArray::fromStdString(answerLine(0, Fact::Times(2, 3), true, 5));
    const QByteArray b = QByteArray::fromStdString(answerLine(1, Fact::Division(7, 2), false, 5));
    QTest::newRow("empty file") << QByteArray() << 0 << 0;
    QTest::newRow("header only") << QByteArray(core::AnswerLogHeader) + "\n" << 0 << 0;
    QTest::newRow("two answers") << logOf({a.toStdString(), b.toStdString()}) << 2 << 0;
    // The last answer must be read although no line end follows it.
    QTest::newRow("CR LF line ends, no end on the last")
        << QByteArray(core::AnswerLogHeader) + "\r\n" + a + "\r\n" + b << 2 << 0;
    QTest::newRow("a damaged line between") << QByteArray(core::AnswerLogHeader) + "\n" + a + "\ngarbage\n" + b + "\n"
                                            << 2 << 1;
    // The end of an overlong line could itself look like an answer: the whole line
    // is unreadable, and the next one is read.
    QTest::newRow("an overlong line") << QByteArray(core::AnswerLogHeader) + "\n" + QByteArray(5000, 'x') + a + "\n" + b
                                      << 1 << 1;
}

void TestFactState::readingALog()
{
    QFETCH(QByteArray, content);
    QFETCH(int, facts);
    QFETCH(int, unreadable);
    fx.writeRaw("ANNA.ANS", content);
    const FactStates states = core::ReadFactStates(fx.spath("ANNA.ANS"));
    QCOMPARE(int(states.All().size()), facts);
    QCOMPARE(states.Unreadable(), unreadable);
    QVERIFY(fx.messages.empty());

    // A missing log is no answers, quietly.
    QVERIFY(core::ReadFactStates(fx.spath("NOBODY.ANS")).All().empty());
    QVERIFY(fx.messages.empty());

    // A failure part way is told, with what was read before it.
    if (facts == 0)
        return;
    // Fails every read with EIO and lets other operations through by returning 0. The file can be
    // opened, but nothing comes out of it.
    platform::SetFileFaultHook([](FileOp op, const std::string &) { return op == FileOp::Read ? EIO : 0; });
    const FactStates failed = core::ReadFactStates(fx.spath("ANNA.ANS"));
    platform::SetFileFaultHook({});
    // Here the very first read fails, so nothing was read before the fault, and the states are
    // empty although the file holds answers.
    QVERIFY(failed.All().empty());
    QCOMPARE(fx.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fx.messages[0].text),
        "The answer log could not be read:\n" + fx.path("ANNA.ANS") + "\nthe file could not be read to its end");
    QCOMPARE(fx.messages[0].icon, platform::MsgIcon::Exclamation);
}

void TestFactState::aLogThatIsNoOrdinaryFileIsToldWithoutWaiting()
{
    // A named pipe without a writer would block a reader that waits for one.
    const std::string log = fx.spath("ANNA.ANS");
    // The pipe has no writer, so an ordinary blocking open for reading would hang the test instead
    // of failing it.
    QCOMPARE(::mkfifo(log.c_str(), 0600), 0);

    QVERIFY(core::ReadFactStates(log).All().empty());
    QVERIFY(!core::CompactAnswerLog(log, 0));

    // One message for the two calls: the compaction gives up without telling the same trouble
    // again.
    QCOMPARE(fx.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fx.messages[0].text),
        "The answer log could not be read:\n" + fx.path("ANNA.ANS") + "\nit is a named pipe, not an ordinary file");
    struct stat info { };
    // The pipe must still be there. A compaction that renamed a new file over it would leave an
    // ordinary file of that name.
    QCOMPARE(::lstat(log.c_str(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QCOMPARE(fx.files(), QStringList {"ANNA.ANS"});
}

void TestFactState::factsBeyondTheGridsAreKeptUpToALimit()
{
    // A hostile log of ever new facts beyond the grids must not fill the memory:
    // the first MaxOutsideFacts are kept, answers to further ones count as
    // unreadable, and facts of the grids and those kept are always counted.
    FactStates states;
    std::vector<Fact> beyond;
    // Collects one fact more than may be kept. Both loops test the size, as the inner one can
    // reach it halfway through its 999 values. A first number of 21 or more puts a fact beyond the
    // grids.
    for (std::int32_t a = 21; std::int64_t(beyond.size()) <= core::MaxOutsideFacts; ++a) {
        for (std::int32_t b = 1; b <= 999 && std::int64_t(beyond.size()) <= core::MaxOutsideFacts; ++b)
            beyond.push_back(Fact::Times(a, b));
    }
    for (const Fact &fact : beyond)
        states.AddLine(answerLine(0, fact, true, 100));
    // Once the limit is reached, a summary of a new outside fact is turned away like an answer.
    // The two lines after it must still count: one fact is of the grids, the other has been kept.
    states.AddLine(core::FormatSummaryLine(Fact::Division(999, 1), stateOf("0W1")));
    states.AddLine(answerLine(0, Fact::Times(20, 20), true, 100));
    states.AddLine(answerLine(1, beyond.front(), true, 100));

    // The kept outside facts plus 20 x 20. The two unreadable lines are the last answer of the
    // loop and the summary of 999 : 1.
    QCOMPARE(std::int64_t(states.All().size()), core::MaxOutsideFacts + 1);
    QCOMPARE(states.Unreadable(), std::int64_t(2));
    QVERIFY(!states.Of(beyond.back()));
    QVERIFY(!states.Of(Fact::Division(999, 1)));
    QCOMPARE(states.Of(Fact::Times(20, 20))->answers, std::int64_t(1));
    QCOMPARE(states.Of(beyond.front())->answers, std::int64_t(2));
}

namespace {

// A random pupil's log: answers to a few facts over days, with damaged lines and
// summary lines as a compaction leaves them, some in between.
class RandomLog {
public:
    explicit RandomLog(unsigned seed)
        : random_(seed)
    {
        const int factCount = pick(1, 30);
        for (int i = 0; i < factCount; ++i) {
            // Mostly the grids; some beyond them, as the Master level asks.
            const bool beyond = pick(0, 4) == 0;
            const int limit = beyond ? 999 : 20;
            const std::int32_t a = pick(1, limit);
            const std::int32_t b = pick(1, limit);
            // A division of the grids gets the dividend a * b plus a remainder below b: 6, 7 and
            // remainder 3 give 45 : 7. Beyond the grids both numbers are used as drawn.
            if (pick(0, 1))
                facts_.push_back(Fact::Times(a, b));
            else
                facts_.push_back(Fact::Division(beyond ? a : std::max(1, a * b + pick(0, b - 1)), b));
        }
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // The next answer line, on the same day or a later one.
    std::string answer()
    {
        // One answer in four moves the day on, by 1 to 20 days, and the others stay on it. The day
        // is kept between calls, so answers made in turn do not go back in date.
        day_ += pick(0, 3) == 0 ? pick(1, 20) : 0;
        const Fact &fact = facts_[std::size_t(pick(0, int(facts_.size()) - 1))];
        const bool right = pick(0, 3) != 0;
        const std::int64_t ms = pick(0, 2) == 0 ? pick(3001, 20000) : pick(0, 3000);
        return answerLine(day_, fact, right, ms, core::PracticeKind(pick(0, 4)));
    }

    std::string damaged(const std::string &line)
    {
        // The ways a line can be spoilt: cut short, empty, marked as a summary, too long, the
        // header of another version, or one byte changed. The line must not be empty. A changed
        // byte can leave a readable line, for example with another digit in its time, so the
        // damage done cannot be counted beforehand.
        switch (pick(0, 5)) {
        case 0: return line.substr(0, std::size_t(pick(0, int(line.size()) - 1)));
        case 1: return "";
        case 2: return "=\t" + line;
        case 3: return std::string(std::size_t(pick(4097, 6000)), 'z') + line;
        case 4: return "tavrin-answer-log 2";
        default: {
            std::string changed = line;
            changed[std::size_t(pick(0, int(line.size()) - 1))] = char(pick(1, 255));
            return changed;
        }
        }
    }

    // A summary line of a fact after answers of its own, as an older compaction wrote it.
    std::string summary()
    {
        // The days are drawn apart from those of answer(), so a summary may be later than answers
        // that follow it in the log. That brings answers dated before a summary into the random
        // logs.
        FactState state;
        const int answers = pick(1, 8);
        Day day = Base + pick(0, 60);
        for (int i = 0; i < answers; ++i) {
            day += pick(0, 5);
            core::ApplyAnswer(state, day, pick(0, 2) != 0, pick(0, 6000), core::DefaultFluencyMs);
        }
        return core::FormatSummaryLine(facts_[std::size_t(pick(0, int(facts_.size()) - 1))], state);
    }

    // Answers only, without damage or summaries, for a test in which each line has to count.
    std::vector<std::string> answers(int count)
    {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back(answer());
        return out;
    }

    std::vector<std::string> lines(int count)
    {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            // About one line in twenty is damaged and one in twenty is a summary, so that most of
            // a log is still ordinary answers.
            const int kind = pick(0, 19);
            out.push_back(kind == 0 ? damaged(answer()) : kind == 1 ? summary() : answer());
        }
        return out;
    }

private:
    std::mt19937 random_;
    std::vector<Fact> facts_;
    int day_ = 0;
};

} // namespace

void TestFactState::compactionKeepsEveryStateOfRandomLogs()
{
    const std::string log = fx.spath("ANNA.ANS");
    // Holds the same bytes but is not compacted, so it shows what the full history gives once more
    // answers come.
    const std::string copy = fx.spath("COPY.ANS");
    int withFacts = 0;
    int withUnreadable = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const QByteArray where = "seed " + QByteArray::number(seed);
        RandomLog random(seed);
        const QByteArray content = logOf(random.lines(random.pick(0, 300)));
        fx.writeRaw("ANNA.ANS", content);
        fx.writeRaw("COPY.ANS", content);
        const FactStates before = core::ReadFactStates(log);
        withFacts += !before.All().empty();
        withUnreadable += before.Unreadable() > 0;

        // With a limit of 0 even a log of the header alone is over it, so each round must compact.
        QVERIFY2(core::CompactAnswerLog(log, 0), where.constData());

        const FactStates after = core::ReadFactStates(log);
        // Equal means equal states. The count of unreadable lines is not part of it, since a
        // compaction drops those lines and the count falls to 0.
        QVERIFY2(after == before, where.constData());
        QVERIFY2(after.Unreadable() == 0, where.constData());
        const QByteArray compacted = fx.readRaw("ANNA.ANS");
        // The header and one summary for each fact, so no fact is written twice and no old answer
        // is left.
        QVERIFY2(compacted.count('\n') == qsizetype(before.All().size()) + 1, where.constData());
        QVERIFY2(!compacted.contains('\r'), where.constData());

        // Later answers build on the summaries as on the answers they stand for.
        for (const std::string &line : random.lines(random.pick(1, 40))) {
            // Both logs get the same line, damaged ones and summaries included. One builds on
            // summaries and the other on the whole history, and they must still agree.
            QVERIFY(core::AppendAnswerLine(log, line));
            QVERIFY(core::AppendAnswerLine(copy, line));
        }
        QVERIFY2(core::ReadFactStates(log) == core::ReadFactStates(copy), where.constData());
        QVERIFY2(fx.messages.empty(), where.constData());
    }
    // The logs were of every kind the test means them to be.
    QVERIFY(withFacts >= 190);
    // Guards the test itself: if the generator came to make mostly empty or undamaged logs, the
    // rounds above would pass without showing much.
    QVERIFY(withUnreadable >= 100);
    // No working file of a compaction may be left beside the two logs.
    QCOMPARE(fx.files(), (QStringList {"ANNA.ANS", "COPY.ANS"}));
}

void TestFactState::compactionLeavesALogWithinTheLimitAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("limitBelowSize"); // the limit, as bytes below the file's size
    QTest::addColumn<bool>("compacted");
    const std::string a = answerLine(0, Fact::Times(2, 3), true, 5);
    const std::string b = answerLine(1, Fact::Times(2, 3), false, 5);
    // A log of exactly the limit is left alone, and the next row shows that one byte more is
    // enough to compact it.
    QTest::newRow("at the limit") << logOf({a, b}) << 0 << false;
    QTest::newRow("a byte over it") << logOf({a, b}) << 1 << true;
    QTest::newRow("far over it") << logOf({a, b, a, b}) << 200 << true;
    QTest::newRow("not starting with the header")
        << logOf({a, b}).mid(int(sizeof core::AnswerLogHeader)) << 100 << false;
    // The known header follows on the second line, but the first one decides: a log of another
    // version is not rewritten.
    QTest::newRow("another version's log") << QByteArray("tavrin-answer-log 2\n") + logOf({a}) << 100 << false;
}

void TestFactState::compactionLeavesALogWithinTheLimitAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(int, limitBelowSize);
    QFETCH(bool, compacted);
    fx.writeRaw("ANNA.ANS", content);
    const std::string log = fx.spath("ANNA.ANS");
    const FactStates before = core::ReadFactStates(log);

    // The limit is worked out from the size of this row's content, so the rows hold whatever the
    // length of a line.
    QCOMPARE(core::CompactAnswerLog(log, content.size() - limitBelowSize), compacted);

    if (compacted) {
        // The whole file is compared: the header, then one summary of the state read before the
        // compaction.
        QCOMPARE(fx.readRaw("ANNA.ANS"),
            QByteArray(core::AnswerLogHeader) + "\n"
                + QByteArray::fromStdString(core::FormatSummaryLine(Fact::Times(2, 3), *before.Of(Fact::Times(2, 3))))
                + "\n");
    } else {
        QCOMPARE(fx.readRaw("ANNA.ANS"), content);
    }
    QCOMPARE(fx.files(), QStringList {"ANNA.ANS"});
    QVERIFY(fx.messages.empty());

    // Nothing to compact: no log, or a read-only start.
    QVERIFY(!core::CompactAnswerLog(fx.spath("NOBODY.ANS"), 0));
    // A read-only start must leave the log alone even at a limit of 0, and without a message. The
    // flag is cleared in cleanup().
    core::SetReadOnlyStart(true);
    fx.writeRaw("ANNA.ANS", content);
    QVERIFY(!core::CompactAnswerLog(log, 0));
    QCOMPARE(fx.readRaw("ANNA.ANS"), content);
    QCOMPARE(fx.files(), QStringList {"ANNA.ANS"});
    QVERIFY(fx.messages.empty());
}

void TestFactState::compactionThatCannotReachTheLimitWaitsForAnotherLimitsWorth()
{
    // A log of many facts is over its limit even compacted: it is not rewritten at
    // every sign-in, only once another limit's worth of answers has come after
    // its summaries.
    std::vector<std::string> answers;
    // Twelve different facts with one answer each, so compacting leaves twelve summaries.
    for (int n = 2; n <= 13; ++n)
        answers.push_back(answerLine(0, Fact::Times(n, 7), true, 5));
    fx.writeRaw("ANNA.ANS", logOf(answers));
    const std::string log = fx.spath("ANNA.ANS");
    QVERIFY(core::CompactAnswerLog(log, 0));
    const QByteArray compacted = fx.readRaw("ANNA.ANS");
    // Half the compacted size, so the summaries alone are over the limit and no further compaction
    // could get below it.
    const std::int64_t limit = compacted.size() / 2;

    QVERIFY(!core::CompactAnswerLog(log, limit));
    QCOMPARE(fx.readRaw("ANNA.ANS"), compacted);

    // Answers up to a limit's worth after the summaries: still left as it is.
    const std::string more = answerLine(1, Fact::Times(2, 7), false, 5) + "\n";
    QByteArray grown = compacted;
    // Stops while one line more would still pass the limit. With a limit of 500 and lines of 50
    // bytes, ten lines are added, as an eleventh would make 550.
    while (grown.size() - compacted.size() + qsizetype(more.size()) <= limit)
        grown += QByteArray::fromStdString(more);
    fx.writeRaw("ANNA.ANS", grown);
    QVERIFY(!core::CompactAnswerLog(log, limit));
    QCOMPARE(fx.readRaw("ANNA.ANS"), grown);

    // One answer more and they are over it: compacted, every state kept.
    grown += QByteArray::fromStdString(more);
    fx.writeRaw("ANNA.ANS", grown);
    const FactStates before = core::ReadFactStates(log);
    QVERIFY(core::CompactAnswerLog(log, limit));
    // The header and the twelve summaries. The added answers were all to 2 x 7, which had a
    // summary already, so the number of lines is back to 13.
    QCOMPARE(fx.readRaw("ANNA.ANS").count('\n'), qsizetype(answers.size()) + 1);
    QVERIFY(core::ReadFactStates(log) == before);
    QVERIFY(fx.messages.empty());
}

void TestFactState::compactionSurvivesAFailureAtEveryStep()
{
    // Fail the 1st file operation of a compaction, then the 2nd, and so on, until
    // one runs through: every failure must leave the log as it was, and say so.
    std::vector<std::string> lines;
    // Seven facts in turn, every third answer wrong, and times from 0 to 3900 ms, so the states to
    // be kept are of many kinds.
    for (int day = 0; day < 40; ++day)
        lines.push_back(answerLine(day, Fact::Times(day % 7 + 1, 8), day % 3 != 0, 100 * day));
    const QByteArray original = logOf(lines);
    const std::string log = fx.spath("ANNA.ANS");
    fx.writeRaw("ANNA.ANS", original);
    const FactStates states = core::ReadFactStates(log);
    std::set<FileOp> failedSteps;
    bool completed = false;
    // The upper bound only ends the loop should no compaction run through. The check on completed
    // after it then fails.
    for (int failAt = 1; failAt < 100 && !completed; ++failAt) {
        // Each round starts from the full log with no messages, so that what is found afterwards
        // comes from this one failure.
        fx.writeRaw("ANNA.ANS", original);
        fx.messages.clear();
        int calls = 0;
        bool fired = false;
        FileOp failed = FileOp::List;
        // Counts the file operations from 1 and fails only the one chosen. Those after it succeed,
        // so the tidying up after a failure can do its work.
        platform::SetFileFaultHook([&](FileOp op, const std::string &) {
            if (++calls != failAt)
                return 0;
            fired = true;
            failed = op;
            return EIO;
        });

        const bool done = core::CompactAnswerLog(log, 0);
        // Taken out before the checks, which read the log themselves and would otherwise be
        // counted or made to fail.
        platform::SetFileFaultHook({});

        const QByteArray step = QByteArray("failure at operation ") + QByteArray::number(failAt) + " ("
            + (fired ? platform::FileOpName(failed) : "none") + ")";
        QVERIFY2(!QFileInfo::exists(fx.path("Answers.New")), step.constData());
        QVERIFY2(core::ReadFactStates(log) == states, step.constData());
        // The compaction ended before reaching operation failAt, so every operation has had its
        // turn and this round must succeed.
        if (!fired) {
            completed = true;
            QVERIFY2(done, step.constData());
            // The header and a summary for each of the seven facts.
            QVERIFY2(fx.readRaw("ANNA.ANS").count('\n') == 8, step.constData());
            QVERIFY2(fx.messages.empty(), step.constData());
            continue;
        }
        failedSteps.insert(failed);
        QVERIFY2(!done, step.constData());
        // The same bytes, not just the same states: a failed compaction may not leave even a
        // harmless change.
        QVERIFY2(fx.readRaw("ANNA.ANS") == original, step.constData());
        QVERIFY2(fx.messages.size() == 1, step.constData());
        // Three lines: what was not done, the file concerned, and the system's reason. The file is
        // the log or the new one being written, depending on the step that failed.
        const QStringList told = QString::fromStdString(fx.messages[0].text).split('\n');
        QCOMPARE(told.size(), 3);
        QCOMPARE(told[0], QStringLiteral("The answer log was not compacted:"));
        QVERIFY2(told[1] == fx.path("ANNA.ANS") || told[1] == fx.path("Answers.New"), qPrintable(told[1]));
        QCOMPARE(told[2], QString::fromLocal8Bit(std::strerror(EIO)));
    }
    QVERIFY(completed);
    // Shows that the walk met every kind of operation named here. Without it, a compaction that
    // skipped the sync or the lock would still pass.
    for (const FileOp op : {FileOp::Length, FileOp::OpenInput, FileOp::Read, FileOp::Close, FileOp::OpenOutput,
             FileOp::Write, FileOp::Sync, FileOp::Rename, FileOp::Lock})
        QVERIFY2(failedSteps.count(op) == 1, platform::FileOpName(op));
}

void TestFactState::compactionKeepsTheFileWhereItLivesWithItsPermissions_data()
{
    QTest::addColumn<QString>("target"); // where a link ANNA.ANS leads; empty: no link
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // the file belongs to another user (needs root)
    QTest::newRow("private file") << QString() << 0600 << false;
    QTest::newRow("file shared with a group") << QString() << 0660 << false;
    QTest::newRow("link to a file in another folder") << "elsewhere/anna.log" << 0640 << false;
    QTest::newRow("another user's file") << QString() << 0664 << true;
}

void TestFactState::compactionKeepsTheFileWhereItLivesWithItsPermissions()
{
    QFETCH(QString, target);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const uid_t owner = otherOwner ? 65534 : ::geteuid();
    const gid_t group = otherOwner ? 65534 : ::getegid();
    const QString real = target.isEmpty() ? QStringLiteral("ANNA.ANS") : target;
    // Made for every row, as the check for leftovers at the end looks into this folder whether or
    // not a link leads there.
    QVERIFY(QDir(fx.dirPath()).mkpath("elsewhere"));
    const std::vector<std::string> lines {answerLine(0, Fact::Times(2, 3), true, 5),
        answerLine(1, Fact::Times(2, 3), true, 5), answerLine(1, Fact::Times(4, 3), false, 5)};
    fx.writeRaw(real, logOf(lines));
    QCOMPARE(::chown(fx.spath(real).c_str(), owner, group), 0);
    QCOMPARE(::chmod(fx.spath(real).c_str(), mode_t(mode)), 0);
    if (!target.isEmpty())
        QVERIFY(QFile::link(fx.path(target), fx.path("ANNA.ANS")));
    // Taken with the link in place, so that comparing with it later shows a file added or lost.
    const QStringList before = fx.files();
    const FactStates states = core::ReadFactStates(fx.spath("ANNA.ANS"));
    // This mask would take group write from a new file, turning 0660 into 0640. The mode can only
    // come out right if it is set expressly. The old mask is put back before the first check,
    // since a failed check returns at once.
    const mode_t oldMask = ::umask(022);

    const bool compacted = core::CompactAnswerLog(fx.spath("ANNA.ANS"), 0);
    ::umask(oldMask);

    QVERIFY(compacted);
    // The header and two facts: 2 x 3 was answered twice and 4 x 3 once.
    QCOMPARE(fx.readRaw(real).count('\n'), 3);
    QVERIFY(core::ReadFactStates(fx.spath(real)) == states);
    // A link must still be a link, with the compacted log at its target. Renaming the new file
    // over the link would cut the two apart.
    QCOMPARE(QFileInfo(fx.path("ANNA.ANS")).isSymLink(), !target.isEmpty());
    struct stat info { };
    QCOMPARE(::stat(fx.spath(real).c_str(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), mode);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
    QCOMPARE(fx.files(), before);
    // The new file may have been written beside the target of the link, so that folder is searched
    // for leftovers as well.
    QVERIFY(QDir(fx.path("elsewhere")).entryList(QDir::Files).filter("New").isEmpty());
    QVERIFY(fx.messages.empty());
}

void TestFactState::compactionLosesNoAnswerAppendedMeanwhile()
{
    // Another copy of the program (a process of its own) appends answers while
    // this one compacts the log again and again: every answer must count. It
    // tells each answer written through a pipe; a compaction follows each word
    // of news, so the log is never replaced twice while an answer waits.
    const std::string log = fx.spath("ANNA.ANS");
    RandomLog random(7);
    fx.writeRaw("ANNA.ANS", logOf(random.lines(200)));
    const std::vector<std::string> appended = random.answers(300);
    // Worked out before the second process starts. That process alone appends, in this order, so
    // the expected states do not depend on timing.
    FactStates expected = core::ReadFactStates(log);
    for (const std::string &line : appended)
        expected.AddLine(line);
    int news[2];
    // Made before the fork so that both processes hold it. Each closes the end it does not use: if
    // the parent kept its writing end open, its read would not see the end when the child is done.
    QCOMPARE(::pipe(news), 0);

    const pid_t other = ::fork();
    QVERIFY(other >= 0);
    if (other == 0) {
        ::close(news[0]);
        // A failure is remembered, but the loop goes on. The exit status carries it to the parent,
        // as a check made here would not reach the parent's test report. Leaving by _exit skips
        // the fixture's tearDown() in this process.
        bool written = true;
        for (const std::string &line : appended) {
            written = core::AppendAnswerLine(log, line) && written;
            written = ::write(news[1], "+", 1) == 1 && written;
        }
        ::_exit(written && fx.messages.empty() ? 0 : 1);
    }
    ::close(news[1]);
    int compactions = 0;
    char buffer[512];
    ssize_t got;
    // One read can take the news of several answers, so there may be fewer compactions than
    // answers. A read broken off by a signal is tried again, and 0 means that the child has closed
    // its end.
    while ((got = ::read(news[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0 && core::CompactAnswerLog(log, 0))
            ++compactions;
    }
    ::close(news[0]);
    int status = 0;
    // Waits for the child, so that all its appends are done before the log is read for the
    // comparison.
    QCOMPARE(::waitpid(other, &status, 0), other);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // How many there are depends on timing, but without a single one the test would have shown
    // nothing.
    QVERIFY(compactions >= 1);
    // An answer lost between the reading and the replacing of the log would show here, as would
    // one counted twice.
    QVERIFY(core::ReadFactStates(log) == expected);
    QVERIFY(fx.messages.empty());
    QCOMPARE(fx.files(), QStringList {"ANNA.ANS"});
}

void TestFactState::compactionNeverTakesAnotherAccountsFileOrLink_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("another account's link to a file of ours")
        << "link"
        << "The answer log was not compacted:\n%1\nit is a symbolic link of the account nobody, and a link of "
           "another account is not followed";
    QTest::newRow("another account's log it cannot write")
        << "0644"
        << "The answer log was not compacted:\n%1\nit belongs to another account and this account cannot "
           "write it";
    // Its owner's own sign-in compacts it, so that it keeps its owner.
    QTest::newRow("another account's log it may append to") << "0666"
                                                            << "";
}

void TestFactState::compactionNeverTakesAnotherAccountsFileOrLink()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    if (::geteuid() != 0)
        QSKIP("only root can act as another account");
    const std::string log = fx.spath("ANNA.ANS");
    const QByteArray content
        = logOf({answerLine(0, Fact::Times(2, 3), true, 5), answerLine(1, Fact::Times(2, 3), true, 5)});
    // Stays without a value until one of the branches sets it, so having been told nothing can be
    // told apart from having no result.
    std::optional<std::string> told;
    if (what == "link") {
        QVERIFY(QDir(fx.dirPath()).mkpath("home"));
        fx.writeRaw("home/private.txt", content);
        QVERIFY(QFile::link(fx.path("home/private.txt"), fx.path("ANNA.ANS")));
        // Changes the owner of the link itself. The file it leads to stays ours, which is the case
        // meant here.
        QCOMPARE(::lchown(log.c_str(), testsupport::OtherAccount, testsupport::OtherGroup), 0);
        QVERIFY(!core::CompactAnswerLog(log, 0));
        told = fx.messages.empty() ? std::string() : fx.messages[0].text;
        // The file behind the link keeps its bytes, and the link itself has not been replaced.
        QCOMPARE(fx.readRaw("home/private.txt"), content);
        QVERIFY(QFileInfo(fx.path("ANNA.ANS")).isSymLink());
    } else {
        // The class folder lets every account make and rename files.
        QCOMPARE(::chmod(fx.dirPath().toLocal8Bit().constData(), 01777), 0);
        fx.writeRaw("ANNA.ANS", content);
        // The row gives the mode as octal digits, so "0644" is read in base 8.
        QCOMPARE(::chmod(log.c_str(), mode_t(what.toInt(nullptr, 8))), 0);
        // The other account's outcome comes back as a text: the word "compacted" if it went
        // through, then any messages. For mode 0666 the text must be empty, meaning that the log
        // was left alone without a word.
        told = testsupport::RunAsOtherAccount([&] {
            const bool compacted = core::CompactAnswerLog(log, 0);
            std::string said = compacted ? "compacted" : "";
            for (const platform::MessageBoxRequest &request : fx.messages)
                said += request.text;
            return said;
        });
        QCOMPARE(fx.readRaw("ANNA.ANS"), content);
        // Still owned by root. A file put in its place by the other account would belong to that
        // account.
        QCOMPARE(QFileInfo(fx.path("ANNA.ANS")).ownerId(), 0u);
    }
    QVERIFY(told);
    // An empty message has no place for the path and is compared as it is.
    QCOMPARE(QString::fromStdString(*told), message.isEmpty() ? message : message.arg(fx.path("ANNA.ANS")));
    QVERIFY(!QFileInfo::exists(fx.path("Answers.New")));
}

// Makes a main without an application object, as nothing here needs an event loop. The moc include
// after it is required because the class with Q_OBJECT is declared in a source file.
QTEST_APPLESS_MAIN(TestFactState)
#include "tst_factstate.moc"
