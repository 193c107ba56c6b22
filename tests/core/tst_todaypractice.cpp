// Today's Practice: the session plan (due facts, new facts by incremental
// rehearsal with their families in the class's order, known facts to fill the
// time), what its answers count for, the fluency time from a typing check, and
// the settings files that keep its settings while old files read as before.

#include "corefixture.h"

#include <map>
#include <set>

#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/factstate.h"
#include "core/pupilsettings.h"
#include "core/questionengine.h"
#include "core/reviewpractice.h"
#include "core/todaypractice.h"
#include "scriptedsource.h"
#include "stringdisplay.h"

using core::Day;
using core::Fact;
using core::FactState;
using core::FactStates;
using core::LoggedAnswer;
using core::PracticeKind;
using core::TodayPractice;
using core::TodayQuestion;
using core::TodayStep;

// Each test builds fact states by hand, starts a session plan on them and answers its questions in
// a loop until NextFact gives none, then checks the recorded facts, steps and positions. Within a
// loop the question is read first, then Answered is called, then Tested, and the plan's States can
// be handed to a following session. Days count from one fixed date, and the tests that depend on
// passing time supply their own clock. Further tests check the text formats, by parsing, writing
// and comparing again, and the rules that choose between settings.
Q_DECLARE_METATYPE(core::Fact)

namespace {

// The log and settings texts below spell this same day out as 2026-12-15, so changing it here
// alone breaks the tests that compare against them.
const Day Today = core::DayOf(2026, 12, 15);

// Every answer gets the same time of day, so two answers of one day are told apart only by the
// order in which they are added.
LoggedAnswer answerOf(const Fact &fact, Day day, bool right, std::int64_t ms, PracticeKind kind = PracticeKind::Table)
{
    return AnswerOn(day, fact, right, ms, kind, "09:00:00+01:00");
}

// States in which each fact is known: answered right and fast on two days long
// enough ago that none is due today.
FactStates knownStates(const std::vector<Fact> &facts)
{
    FactStates states;
    for (const Fact &fact : facts) {
        // The earlier day is added first, as a log would hold it. Both answers take 1500 ms, less
        // than the 2000 ms that the first-sight test below accepts as quick.
        states.Add(answerOf(fact, Today - 2, true, 1500));
        states.Add(answerOf(fact, Today - 1, true, 1500));
    }
    return states;
}

std::vector<Fact> timesFacts(int table, int from, int to)
{
    // Both ends are included and the table is the first factor. If to is less than from, the
    // result is empty: the row for a new pupil relies on this with the range 1 to 0.
    std::vector<Fact> facts;
    for (int other = from; other <= to; ++other)
        facts.push_back(Fact::Times(table, other));
    return facts;
}

core::TodaySettings answersSession(int answers, int newFacts = core::DefaultNewFactsADay)
{
    // A session counted in answers: the second number of SessionLength is the count. A 0 there
    // leaves the minutes to decide, as the {3, 0} session further down shows.
    core::TodaySettings settings;
    settings.length = core::SessionLength {5, answers};
    settings.newFactsADay = newFacts;
    return settings;
}

// A pupil who knows no fact before it is shown (a probe is missed) and answers
// every other question right and quickly, as the engine reports an answer:
// logged, then tested.
std::vector<TodayQuestion> runSession(TodayPractice &today, Day day = Today)
{
    // The question and its step are read while it is still open, and LogKind is evaluated as an
    // argument before Answered runs, so all three belong to the same question. The loop has no
    // limit of its own and ends only when the session does.
    std::vector<TodayQuestion> asked;
    while (const std::optional<Fact> fact = today.NextFact()) {
        asked.push_back(*today.Current());
        const bool right = today.Current()->step != TodayStep::Probe;
        today.Answered(answerOf(*fact, day, right, 1200, today.LogKind()));
        today.Tested(*fact, right);
    }
    return asked;
}

std::vector<std::size_t> indicesOf(const std::vector<TodayQuestion> &asked, const Fact &fact)
{
    // Positions come out in ascending order, so neighbours give the gaps: positions 3 and 5 have 5
    // - 3 - 1 = 1 other question between them. The turnaround of a fact is another fact and is not
    // counted.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (asked[i].fact == fact)
            at.push_back(i);
    }
    return at;
}

std::vector<Fact> shownFacts(const std::vector<TodayQuestion> &asked)
{
    // Keeps session order and lists a turnaround or a division fact as an entry of its own, so one
    // family can give several entries. Facts that were only probed are left out.
    std::vector<Fact> shown;
    for (const TodayQuestion &q : asked) {
        if (q.step == TodayStep::Shown)
            shown.push_back(q.fact);
    }
    return shown;
}

core::ClassFacts classOf(std::initializer_list<int> tables, int upTo, bool division)
{
    // A table's number is its index, so 7 sets tables[7]. No order is set here; the tests that
    // need one assign it to the result.
    core::ClassFacts facts;
    for (const int table : tables)
        facts.tables[std::size_t(table)] = true;
    facts.upTo = upTo;
    facts.division = division;
    return facts;
}

// Tables 1 to 12 without division: the division facts of fluent pairs would come
// before new times facts, which is not what most tests look at.
const core::ClassFacts TimesOnly = classOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, false);

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills the table for
// the slot of the same name without that ending, so the two have to be renamed together.
class TestTodayPractice : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each row of a data-driven test, not just once for each
    // function.
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void dueFactsComeFirstMostOverdueFirst();
    void atMostTheDaysNewFactsAreShown_data();
    void atMostTheDaysNewFactsAreShown();
    void aNewFactIsShownAskedThenAskedAfterGrowingGaps();
    void newFactsComeAmongKnownOnesOneToEight_data();
    void newFactsComeAmongKnownOnesOneToEight();
    void aMissedRehearsalStartsItsGapsAgain();
    void aNewFactBringsItsFamily_data();
    void aNewFactBringsItsFamily();
    void newFactsComeInTheClassesOrder_data();
    void newFactsComeInTheClassesOrder();
    void aFactKnownAtFirstSightIsNoNewFact_data();
    void aFactKnownAtFirstSightIsNoNewFact();
    void knownFactsFillTheTimeSlowOnesFirst();
    void theSessionEndsAfterItsMinutesOrAnswers();
    void aShownAnswerCountsForNothingButTheDayItWasShown_data();
    void aShownAnswerCountsForNothingButTheDayItWasShown();
    void summaryLinesKeepTheDayAFactWasIntroduced_data();
    void summaryLinesKeepTheDayAFactWasIntroduced();
    void compactionKeepsTheIntroducedDay();
    void theEngineLogsTodaysAnswersWithTheirKinds();
    void theSummaryCountsTheSessionsGains();
    void fluencyTimeFromTyping_data();
    void fluencyTimeFromTyping();
    void pupilSettingsKeepTheMeasuredTimeBesideAHandSetOne_data();
    void pupilSettingsKeepTheMeasuredTimeBesideAHandSetOne();
    void pupilSettingsOfExactlyTheSizeLimitAreRead();
    void classFactsFilesWithAndWithoutTheNewLines_data();
    void classFactsFilesWithAndWithoutTheNewLines();
    void thePupilsChoiceWinsOverTheClasses();

private:
    // The tests that touch files go through this fixture for their paths and raw contents; the
    // others work in memory.
    CoreFixture fx;
};

void TestTodayPractice::dueFactsComeFirstMostOverdueFirst()
{
    // 3x4 wrong three days ago (due two days ago), 6x7 wrong yesterday (due today),
    // 2x9 in box 2 (due later); twenty known facts to fill with.
    FactStates states = knownStates(timesFacts(5, 1, 12));
    states.Add(answerOf(Fact::Times(3, 4), Today - 3, false, 2000));
    states.Add(answerOf(Fact::Times(6, 7), Today - 1, false, 2000));
    states.Add(answerOf(Fact::Times(2, 9), Today - 1, true, 1000));
    states.Add(answerOf(Fact::Times(2, 9), Today, true, 1000));
    // The order of the due facts is checked on the states themselves first, so a failure further
    // down points to the plan and not to Due.
    const std::vector<Fact> due = states.Due(Today, nullptr);
    QCOMPARE(due, (std::vector<Fact> {Fact::Times(3, 4), Fact::Times(6, 7)}));

    TodayPractice today;
    // Thirty answers leave room after the two due facts, which the last check needs in order to
    // find a new fact shown.
    today.Start(states, Today, answersSession(30), &TimesOnly);
    const std::vector<TodayQuestion> asked = runSession(today);
    QVERIFY(asked.size() >= 2);
    QCOMPARE(asked[0], (TodayQuestion {Fact::Times(3, 4), TodayStep::Due}));
    QCOMPARE(asked[1], (TodayQuestion {Fact::Times(6, 7), TodayStep::Due}));
    // Both due facts were answered right, so neither may come back as due in the same session.
    for (std::size_t i = 2; i < asked.size(); ++i)
        QVERIFY(asked[i].step != TodayStep::Due);
    QVERIFY(!shownFacts(asked).empty());
}

void TestTodayPractice::atMostTheDaysNewFactsAreShown_data()
{
    QTest::addColumn<int>("perDay");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("families");
    QTest::newRow("none a day") << 0 << 1 << 0;
    QTest::newRow("one a day") << 1 << 1 << 1;
    // The expected number is written out as 4, so a different default makes this row fail.
    QTest::newRow("the default") << core::DefaultNewFactsADay << 1 << 4;
    QTest::newRow("eight a day") << 8 << 1 << 8;
    QTest::newRow("a second session the same day adds none") << 4 << 2 << 4;
}

void TestTodayPractice::atMostTheDaysNewFactsAreShown()
{
    QFETCH(int, perDay);
    QFETCH(int, sessions);
    QFETCH(int, families);
    // A pupil who knows the table of 5: long sessions, so the limit is what stops.
    FactStates states = knownStates(timesFacts(5, 1, 12));
    // The smaller factor goes first, so 1x2 and its turnaround 2x1 become one entry. The daily
    // limit counts families, and the number of facts shown can be higher than perDay.
    std::set<std::pair<int, int>> begun;
    for (int session = 0; session < sessions; ++session) {
        TodayPractice today;
        today.Start(states, Today, answersSession(200, perDay), &TimesOnly);
        for (const Fact &fact : shownFacts(runSession(today)))
            begun.insert({std::min(fact.first, fact.second), std::max(fact.first, fact.second)});
        // The next session starts from what this one recorded, including the days on which facts
        // were introduced. A plan that ignored those days would go on to four further families,
        // and the set would hold 8 instead of 4.
        states = today.States();
    }
    QCOMPARE(int(begun.size()), families);
    // The next day brings new ones again.
    if (perDay > 0) {
        TodayPractice tomorrow;
        // The day has to go to both Start and runSession; otherwise the answers would be dated a
        // day before the session they belong to.
        tomorrow.Start(states, Today + 1, answersSession(200, perDay), &TimesOnly);
        QVERIFY(!shownFacts(runSession(tomorrow, Today + 1)).empty());
    }
}

void TestTodayPractice::aNewFactIsShownAskedThenAskedAfterGrowingGaps()
{
    TodayPractice today;
    // With one new fact a day, 1x1 is the only one, since it is first in the order and is its own
    // turnaround. The 120 answers leave room for its longest gap.
    today.Start(knownStates(timesFacts(5, 1, 12)), Today, answersSession(120, 1), &TimesOnly);
    const std::vector<TodayQuestion> asked = runSession(today);
    const std::vector<Fact> shown = shownFacts(asked);
    QCOMPARE(shown, (std::vector<Fact> {Fact::Times(1, 1)}));
    // Its rehearsal done, it may come again among the known facts.
    const std::vector<std::size_t> at = indicesOf(asked, Fact::Times(1, 1));
    // Seven is the probe, the showing, the first ask and one ask for each of the four gaps; the
    // indexing below needs them all.
    QVERIFY(at.size() >= 7);
    QCOMPARE(asked[at[0]].step, TodayStep::Probe);
    QCOMPARE(asked[at[1]].step, TodayStep::Shown);
    QCOMPARE(asked[at[2]].step, TodayStep::FirstAsk);
    // The positions are ascending, so this also fixes the showing: the three questions follow each
    // other with nothing between.
    QCOMPARE(at[2], at[0] + 2);
    // 1, 2, 4 and 8 other questions between the asks that follow.
    for (std::size_t i = 0; i < TodayPractice::RehearsalGaps.size(); ++i) {
        QCOMPARE(asked[at[i + 3]].step, TodayStep::Rehearsal);
        QCOMPARE(int(at[i + 3] - at[i + 2] - 1), TodayPractice::RehearsalGaps[i]);
    }
}

void TestTodayPractice::newFactsComeAmongKnownOnesOneToEight_data()
{
    QTest::addColumn<int>("known");
    QTest::addColumn<int>("gap");
    QTest::newRow("a new pupil") << 0 << 0;
    QTest::newRow("three known") << 3 << 3;
    // Twelve facts are known but the gap stays at eight: the number of known facts sets the gap
    // only while it is smaller than KnownPerNew.
    QTest::newRow("twelve known") << 12 << TodayPractice::KnownPerNew;
}

void TestTodayPractice::newFactsComeAmongKnownOnesOneToEight()
{
    // With enough known facts, one round is a probe, a showing, a first ask and eight others,
    // eleven questions in all. That stays within the one in ten checked at the end, where the
    // added KnownPerNew + 2 allows for a last round cut short by the end of the session.
    QFETCH(int, known);
    QFETCH(int, gap);
    // Known facts of the table of 12, beyond what a day's new facts reach.
    TodayPractice today;
    today.Start(knownStates(timesFacts(12, 1, known)), Today, answersSession(150, 8), &TimesOnly);
    const std::vector<TodayQuestion> asked = runSession(today);
    std::vector<std::size_t> shownAt;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (asked[i].step == TodayStep::Shown)
            shownAt.push_back(i);
    }
    // Also guards the reading of shownAt[1] below.
    QVERIFY(shownAt.size() >= 4);
    // Between one new fact's first ask and the next one's probe, at least `gap`
    // other questions; with known facts to ask, exactly that many at first.
    for (std::size_t i = 1; i < shownAt.size(); ++i)
        QVERIFY2(int(shownAt[i] - shownAt[i - 1] - 3) >= gap, qPrintable(QString::number(i)));
    // The 3 comes from the positions: with showings at s and t, the first ask is at s + 1 and the
    // next probe at t - 1, which leaves t - s - 3 questions between. Showings at 1 and 12 give 12
    // - 1 - 3 = 8.
    if (gap > 0)
        QCOMPARE(int(shownAt[1] - shownAt[0] - 3), gap);
    // Of all questions, the new facts' showings are about one in ten at most.
    if (known >= TodayPractice::KnownPerNew)
        QVERIFY(shownAt.size() * (TodayPractice::KnownPerNew + 2) <= asked.size() + TodayPractice::KnownPerNew + 2);
}

void TestTodayPractice::aMissedRehearsalStartsItsGapsAgain()
{
    TodayPractice today;
    today.Start(knownStates(timesFacts(5, 1, 12)), Today, answersSession(60, 1), &TimesOnly);
    // 1x1 missed at its first rehearsal only.
    std::vector<TodayQuestion> asked;
    bool missedOnce = false;
    while (const std::optional<Fact> fact = today.NextFact()) {
        asked.push_back(*today.Current());
        // The miss is decided before missedOnce is updated. The other way round, the first
        // rehearsal would already count as missed and would be answered right.
        const bool miss = today.Current()->step == TodayStep::Probe
            || (!missedOnce && today.Current()->step == TodayStep::Rehearsal);
        missedOnce = missedOnce || today.Current()->step == TodayStep::Rehearsal;
        today.Answered(answerOf(*fact, Today, !miss, 1200, today.LogKind()));
        today.Tested(*fact, !miss);
    }
    const std::vector<std::size_t> at = indicesOf(asked, Fact::Times(1, 1));
    // Probed, shown, asked, missed after 1, then again after 1, 2, 4, 8.
    QVERIFY(at.size() >= 8);
    // The first 1 leads to the missed rehearsal, and the rest is the full series from its start. A
    // plan that carried on after the miss would give 2 as the second gap. Five gaps after the
    // first three questions need the eight positions checked above.
    const std::vector<int> gaps {1, 1, 2, 4, 8};
    for (std::size_t i = 0; i < gaps.size(); ++i)
        QCOMPARE(int(at[i + 3] - at[i + 2] - 1), gaps[i]);
}

void TestTodayPractice::aNewFactBringsItsFamily_data()
{
    QTest::addColumn<bool>("division");
    QTest::addColumn<std::vector<Fact>>("expected");
    // The table of 7 known, 7x8, 8x7 and 7x7 fluent: their division facts come
    // first in a class with division (the table of 8 before the table of 7 in the
    // class's order); then 1x1, 1x2 and its turnaround 2x1, 1x3 ...
    QTest::newRow("with division") << true
                                   << std::vector<Fact> {Fact::Division(56, 7), Fact::Division(56, 8),
                                          Fact::Division(49, 7), Fact::Times(1, 1)};
    // Four entries but three families, the day's limit in this test: 1x1, 1x2 with 2x1, and 1x3,
    // whose turnaround would follow.
    QTest::newRow("without division") << false
                                      << std::vector<Fact> {Fact::Times(1, 1), Fact::Times(1, 2), Fact::Times(2, 1),
                                             Fact::Times(1, 3)};
}

void TestTodayPractice::aNewFactBringsItsFamily()
{
    QFETCH(bool, division);
    QFETCH(std::vector<Fact>, expected);
    std::vector<Fact> known = timesFacts(7, 2, 12);
    // This makes 7x8 known both ways round. 7x7 is its own turnaround, and the other facts known
    // here are known one way only; the expected list has division facts for just these two pairs.
    known.push_back(Fact::Times(8, 7));
    const core::ClassFacts facts = classOf({1, 2, 7, 8}, 12, division);
    TodayPractice today;
    // Three families a day are enough for the list with division: 56:7 with 56:8, then 49:7, then
    // 1x1.
    today.Start(knownStates(known), Today, answersSession(200, 3), &facts);
    std::vector<Fact> shown = shownFacts(runSession(today));
    // Only the beginning is compared, as the session may show more. If it shows fewer facts than
    // expected, the sizes differ and the comparison fails.
    shown.resize(std::min(shown.size(), expected.size()));
    QCOMPARE(shown, expected);
}

void TestTodayPractice::newFactsComeInTheClassesOrder_data()
{
    QTest::addColumn<core::ClassFacts>("facts");
    QTest::addColumn<std::vector<Fact>>("start");
    QTest::addColumn<std::size_t>("families");
    std::vector<Fact> byDefault = timesFacts(1, 1, 12);
    byDefault.push_back(Fact::Times(2, 10));
    byDefault.push_back(Fact::Times(3, 10));
    // Each pair of factors from 1 to 12 counts once, whichever way round: 12 + 11 + ... + 1 = 78.
    // After the table of 1 come 2x10 and 3x10, because 1x10 has been listed already.
    QTest::newRow("the default order") << core::DefaultTodayFacts() << byDefault << std::size_t(78);
    core::ClassFacts own = classOf({2, 5}, 10, false);
    // The table of 5 gives ten pairs, 1x5 to 5x10. The table of 2 then adds nine, because 2x5 is
    // there already.
    own.order = {5, 2};
    QTest::newRow("the class's order, up to 10")
        << own
        << std::vector<Fact> {Fact::Times(1, 5), Fact::Times(2, 5), Fact::Times(3, 5), Fact::Times(4, 5),
               Fact::Times(5, 5), Fact::Times(5, 6)}
        << std::size_t(10 + 9);
    core::ClassFacts partly = classOf({3, 4, 9}, 12, false);
    // Only 9 is placed, so 3 and 4 follow it. The table of 9 gives 12 pairs, 3 gives 11 without
    // 3x9, and 4 gives 10 without 4x9 and 3x4.
    partly.order = {9};
    QTest::newRow("tables not in the order follow, smallest first")
        << partly << std::vector<Fact> {Fact::Times(1, 9), Fact::Times(2, 9)} << std::size_t(12 + 11 + 10);
}

void TestTodayPractice::newFactsComeInTheClassesOrder()
{
    QFETCH(core::ClassFacts, facts);
    QFETCH(std::vector<Fact>, start);
    QFETCH(std::size_t, families);
    const std::vector<Fact> order = core::NewFactOrder(facts);
    // This comes before the comparison of the beginnings, which reads as many entries of order as
    // start has; with the size confirmed, it can't run past the end.
    QCOMPARE(order.size(), families);
    QVERIFY(std::equal(start.begin(), start.end(), order.begin()));
    // Each pair stands once with its smaller factor first, even when the table being listed is the
    // smaller: 5x6 for the table of 5, but 2x5 and not 5x2.
    for (const Fact &fact : order) {
        QVERIFY(fact.first <= fact.second);
        QVERIFY(facts.Contains(fact));
    }
    // The session shows them in that order, each with its turnaround.
    TodayPractice today;
    today.Start(FactStates(), Today, answersSession(200, 3), &facts);
    const std::vector<Fact> shown = shownFacts(runSession(today));
    // Dropping facts whose first factor is the larger removes the turnarounds: from 1x5 and 5x1,
    // only 1x5 stays.
    std::vector<Fact> leads;
    for (const Fact &fact : shown) {
        if (fact.first <= fact.second)
            leads.push_back(fact);
    }
    // The comparison covers the length too, so it also checks that three new facts a day brought
    // exactly three families.
    QCOMPARE(leads, std::vector<Fact>(order.begin(), order.begin() + 3));
}

void TestTodayPractice::aFactKnownAtFirstSightIsNoNewFact_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<std::int64_t>("ms");
    QTest::addColumn<bool>("shown");
    QTest::newRow("right and quick") << true << std::int64_t(2000) << false;
    // A right answer isn't enough at first sight: at 6000 ms the fact is still shown and counts as
    // new.
    QTest::newRow("right but slow") << true << std::int64_t(6000) << true;
    QTest::newRow("wrong") << false << std::int64_t(2000) << true;
}

void TestTodayPractice::aFactKnownAtFirstSightIsNoNewFact()
{
    QFETCH(bool, right);
    QFETCH(std::int64_t, ms);
    QFETCH(bool, shown);
    TodayPractice today;
    // Three answers just cover the probe, showing and first ask of one fact, and make sure that
    // steps[1] exists.
    today.Start(knownStates(timesFacts(5, 1, 12)), Today, answersSession(3, 1), &TimesOnly);
    std::vector<TodayStep> steps;
    while (const std::optional<Fact> fact = today.NextFact()) {
        steps.push_back(today.Current()->step);
        const bool probe = steps.back() == TodayStep::Probe;
        // The row's answer goes to each probe of the session, not just the first; all other steps
        // are answered right in 1000 ms.
        today.Answered(answerOf(*fact, Today, probe ? right : true, probe ? ms : 1000, today.LogKind()));
        today.Tested(*fact, probe ? right : true);
    }
    QCOMPARE(steps.front(), TodayStep::Probe);
    QCOMPARE(steps[1] == TodayStep::Shown, shown);
    // NewToday counts facts that had to be shown, so a probe answered right and quickly leaves it
    // at 0.
    QCOMPARE(today.NewToday(), shown ? 1 : 0);
    // A fact known already leaves the day's new fact for the next one.
    if (!shown)
        QCOMPARE(steps[1], TodayStep::Probe);
}

void TestTodayPractice::knownFactsFillTheTimeSlowOnesFirst()
{
    // Nothing new today and nothing due: the slow facts come before the fluent ones.
    FactStates states = knownStates(timesFacts(5, 1, 6));
    // Fast on two days (box 2, due tomorrow), then slow twice: not fluent, not due.
    for (int other = 7; other <= 9; ++other) {
        states.Add(answerOf(Fact::Times(5, other), Today - 3, true, 1000));
        states.Add(answerOf(Fact::Times(5, other), Today - 2, true, 1000));
        states.Add(answerOf(Fact::Times(5, other), Today - 1, true, 6000));
        states.Add(answerOf(Fact::Times(5, other), Today - 1, true, 6000));
    }
    TodayPractice today;
    // With no new facts allowed, there are no probes among the questions. Nine facts are known and
    // twelve questions asked, so some facts have to come round again.
    today.Start(states, Today, answersSession(12, 0), &TimesOnly);
    const std::vector<TodayQuestion> asked = runSession(today);
    QCOMPARE(asked.size(), std::size_t(12));
    // A set, because the order among the three slow facts is left open. It still catches a repeat:
    // a fact asked twice in the first three places would leave the set too small.
    std::set<Fact> firstThree;
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(asked[i].step, TodayStep::Practice);
        firstThree.insert(asked[i].fact);
    }
    QCOMPARE(firstThree, (std::set<Fact> {Fact::Times(5, 7), Fact::Times(5, 8), Fact::Times(5, 9)}));
}

void TestTodayPractice::theSessionEndsAfterItsMinutesOrAnswers()
{
    std::int64_t now = 0;
    core::TodaySettings minutes;
    minutes.length = core::SessionLength {3, 0};
    TodayPractice today;
    // The clock counts milliseconds and reads now by reference, so the loop moves the session's
    // time on by changing that variable.
    today.SetClock([&now] { return now; });
    today.Start(knownStates(timesFacts(5, 1, 12)), Today, minutes, &TimesOnly);
    int asked = 0;
    while (const std::optional<Fact> fact = today.NextFact()) {
        now += 4000;
        // The answer reports 1000 ms although the clock moved 4000. The session's length is
        // measured by the clock: 45 answers of 1000 ms would make up only 45 seconds of the three
        // minutes.
        today.Answered(answerOf(*fact, Today, true, 1000, today.LogKind()));
        today.Tested(*fact, true);
        ++asked;
        // Stops the test if the session fails to end, since the loop would otherwise run on.
        QVERIFY(asked <= 45);
    }
    QCOMPARE(asked, 45); // 3 minutes of 4 s answers
    QCOMPARE(today.Progress(), 1.0);

    TodayPractice counted;
    // No clock is given here; this session ends by its count alone.
    counted.Start(knownStates(timesFacts(5, 1, 12)), Today, answersSession(25), &TimesOnly);
    QCOMPARE(runSession(counted).size(), std::size_t(25));
}

void TestTodayPractice::aShownAnswerCountsForNothingButTheDayItWasShown_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("copied right") << true;
    QTest::newRow("copied wrong") << false;
}

void TestTodayPractice::aShownAnswerCountsForNothingButTheDayItWasShown()
{
    QFETCH(bool, right);
    const Fact fact = Fact::Times(7, 8);
    FactStates states;
    states.Add(answerOf(fact, Today - 1, right, 900, PracticeKind::Shown));
    states.Add(answerOf(fact, Today, right, 900, PracticeKind::Shown));
    // A state as if never answered, apart from the day of the first showing. The second showing
    // doesn't move that day, and comparing whole states also covers the fields not named here.
    FactState expected;
    expected.introduced = Today - 1;
    QCOMPARE(*states.Of(fact), expected);
    QVERIFY(core::Met(states.Of(fact)));
    // Being shown 7x8 doesn't make 8x7 a fact the pupil has met.
    QVERIFY(!core::Met(states.Of(Fact::Times(8, 7))));
    QVERIFY(states.Due(Today + 30).empty());

    // Shown answers between two fast right ones neither make nor break fluency,
    // and move no box.
    FactStates asked;
    asked.Add(answerOf(fact, Today - 2, true, 900, PracticeKind::Today));
    asked.Add(answerOf(fact, Today - 1, right, 900, PracticeKind::Shown));
    asked.Add(answerOf(fact, Today, true, 900, PracticeKind::Today));
    FactStates without;
    without.Add(answerOf(fact, Today - 2, true, 900, PracticeKind::Today));
    without.Add(answerOf(fact, Today, true, 900, PracticeKind::Today));
    // The expected state comes from the same two answers without the showing, and only the
    // introduced day is added. That day is set by the showing even though the fact had been
    // answered the day before.
    FactState withoutShown = *without.Of(fact);
    withoutShown.introduced = Today - 1;
    QCOMPARE(*asked.Of(fact), withoutShown);

    // The log's lines carry both kinds; lines of the older kinds read as before.
    for (const PracticeKind kind : {PracticeKind::Today, PracticeKind::Shown, PracticeKind::Table}) {
        const std::string line = core::FormatAnswerLine(answerOf(fact, Today, right, 900, kind));
        const std::optional<LoggedAnswer> parsed = core::ParseAnswerLine(line);
        QVERIFY(parsed);
        QCOMPARE(parsed->kind, kind);
        QCOMPARE(core::ParsePracticeKind(core::PracticeKindName(kind)), kind);
    }
    // Apart from the kind, these lines have the form of valid ones. A shortened kind name makes
    // the whole line unreadable; it isn't matched by its beginning.
    QVERIFY(!core::ParseAnswerLine("2026-12-15T09:00:00+01:00\ttoda\t7x8\t56\t56\tright\t900"));
    QVERIFY(!core::ParseAnswerLine("2026-12-15T09:00:00+01:00\tshow\t7x8\t56\t56\tright\t900"));
}

void TestTodayPractice::summaryLinesKeepTheDayAFactWasIntroduced_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Day>("introduced");
    // Fifteen fields separated by tabs, the older form. Rows below append a sixteenth for the
    // introduced day; Day(-1) means there is none.
    const QByteArray answered
        = "=\t7x8\t3\t2\t1\t1\t1800\t0\t4000\t2100,1800\t2\t2026-12-10\t2026-12-13\t2026-12-10\t2026-12-09";
    QTest::newRow("an old line") << answered << true << Day(-1);
    QTest::newRow("answered and introduced") << answered + "\t2026-12-08" << true << core::DayOf(2026, 12, 8);
    QTest::newRow("only shown") << QByteArray("=\t7x8\t0\t0\t0\t0\t-1\t0\t-1\t-\t0\t-\t-\t-\t-\t2026-12-15") << true
                                << Today;
    // Differs from the row above only in the eleventh field, 1 instead of 0: a fact without
    // answers may not have a box.
    QTest::newRow("only shown, yet a box")
        << QByteArray("=\t7x8\t0\t0\t0\t0\t-1\t0\t-1\t-\t1\t-\t-\t-\t-\t2026-12-15") << false << Day(-1);
    // Without answers and without an introduced day the line would say nothing about the fact, so
    // it is refused.
    QTest::newRow("neither answered nor shown")
        << QByteArray("=\t7x8\t0\t0\t0\t0\t-1\t0\t-1\t-\t0\t-\t-\t-\t-") << false << Day(-1);
    // A missing introduced day is expressed by leaving the field out; the dash that other fields
    // use for no value is not accepted here.
    QTest::newRow("no day in the sixteenth field") << answered + "\t-" << false << Day(-1);
    QTest::newRow("a seventeenth field") << answered + "\t2026-12-08\t2026-12-08" << false << Day(-1);
}

void TestTodayPractice::summaryLinesKeepTheDayAFactWasIntroduced()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(Day, introduced);
    const auto parsed = core::ParseSummaryLine(line.toStdString());
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(parsed->second.introduced, introduced);
    // Written back byte for byte: an old line stays fifteen fields.
    QCOMPARE(QByteArray::fromStdString(core::FormatSummaryLine(parsed->first, parsed->second)), line);
}

void TestTodayPractice::compactionKeepsTheIntroducedDay()
{
    // A log of a fact answered before, one answered and shown, one only shown.
    QByteArray log = QByteArray(core::AnswerLogHeader) + "\n";
    const QByteArray when = "2026-12-15T09:00:00+01:00\t";
    log += "2026-12-14T09:00:00+01:00\ttable\t7x8\t56\t56\tright\t1500\n";
    // 6x7 is missed, then shown, then answered right in the lines that follow, so compaction has
    // to keep its answers together with its introduced day.
    log += when + "today\t6x7\t42\t0\twrong\t4000\n" + when + "shown\t6x7\t42\t42\tright\t2000\n";
    log += when + "today\t6x7\t42\t42\tright\t1800\n" + when + "shown\t3x4\t12\t12\tright\t2000\n";
    fx.writeRaw("ANNA.ANS", log);
    const FactStates before = core::ReadFactStates(fx.spath("ANNA.ANS"));
    QCOMPARE(before.Of(Fact::Times(6, 7))->introduced, Today);
    // 3x4 has a state because it was shown, but its number of answers stays 0.
    QCOMPARE(before.Of(Fact::Times(3, 4))->answers, 0);
    QVERIFY(core::CompactAnswerLog(fx.spath("ANNA.ANS"), 0));
    const QByteArray compacted = fx.readRaw("ANNA.ANS");
    // The lines of the showings are gone, so the introduced day can now come only from what
    // compaction wrote; the comparison of all states below would fail if it had been lost.
    QVERIFY(!compacted.contains("\tshown\t"));
    QCOMPARE(core::ReadFactStates(fx.spath("ANNA.ANS")), before);
    // A pupil who was only shown a fact has answered none.
    FactStates shownOnly;
    shownOnly.Add(answerOf(Fact::Times(3, 4), Today, true, 2000, PracticeKind::Shown));
    QCOMPARE(core::NothingDueMessage(shownOnly, Today), core::NothingDueMessage(FactStates(), Today));
}

void TestTodayPractice::theEngineLogsTodaysAnswersWithTheirKinds()
{
    // A new pupil's first questions through the engine, as the window asks them.
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    StringDisplay display;
    ScriptedSource random;
    core::QuestionEngine engine(core::State(), display);
    engine.SetRandomSource(random);
    std::int64_t now = 0;
    // The engine and the plan read the same now, so one step of 1500 ms is both the answer's time
    // and the session's.
    engine.SetClock([&now] { return now; });
    engine.SetWallClock([] { return std::string("2026-12-15T09:00:00+01:00"); });
    TodayPractice today;
    today.SetClock([&now] { return now; });
    today.Start(FactStates(), Today, answersSession(6), &TimesOnly);
    engine.AskFrom(&today);
    std::vector<TodayStep> steps;
    // The engine itself reports each answer to the plan here, so this loop only types and checks,
    // without calling Answered or Tested.
    while (engine.NextQuestion()) {
        steps.push_back(today.Current()->step);
        if (steps.size() == 2)
            QCOMPARE(core::ShownText(today.Current()->fact), std::string("1 x 1 = 1"));
        // The pupil does not know a fact before it is shown, and types 1 after.
        const bool probe = steps.back() == TodayStep::Probe;
        display.SetText(core::PracticeSet::Times, core::DisplayField::AnswerBox, probe ? "0" : "1");
        now += 1500;
        engine.CheckAnswer();
    }
    // No fact is known, so 1x2 follows 1x1 directly. The first rehearsal of 1x1, wanted after one
    // other question, waits until 1x2 has had its probe, showing and first ask.
    QCOMPARE(steps,
        (std::vector<TodayStep> {TodayStep::Probe, TodayStep::Shown, TodayStep::FirstAsk, TodayStep::Probe,
            TodayStep::Shown, TodayStep::FirstAsk}));
    const QList<QByteArray> lines = fx.readRaw("ANNA.ANS").split('\n');
    const QByteArray when = "2026-12-15T09:00:00+01:00\t";
    // Seven lines are the header and the six answers; the split leaves an empty piece after the
    // last newline. Only showings are logged as shown, while probes and first asks are both logged
    // as today.
    QCOMPARE(lines.mid(0, 7),
        (QList<QByteArray> {core::AnswerLogHeader, when + "today\t1x1\t1\t0\twrong\t1500",
            when + "shown\t1x1\t1\t1\tright\t1500", when + "today\t1x1\t1\t1\tright\t1500",
            when + "today\t1x2\t2\t0\twrong\t1500", when + "shown\t1x2\t2\t1\twrong\t1500",
            when + "today\t1x2\t2\t1\twrong\t1500"}));
    // The log read again gives the session's states.
    QCOMPARE(core::ReadFactStates(fx.spath("ANNA.ANS")), today.States());
    // The log has three lines for 1x1, but the one for its showing is not counted as an answer.
    QCOMPARE(core::ReadFactStates(fx.spath("ANNA.ANS")).Of(Fact::Times(1, 1))->answers, 2);
}

void TestTodayPractice::theSummaryCountsTheSessionsGains()
{
    // 5x2 slow until today; 5x3 fast once; the session makes both fluent.
    FactStates states;
    states.Add(answerOf(Fact::Times(5, 2), Today - 1, true, 6000));
    states.Add(answerOf(Fact::Times(5, 2), Today - 1, true, 6000));
    states.Add(answerOf(Fact::Times(5, 3), Today - 5, true, 1000));
    TodayPractice today;
    today.Start(states, Today, answersSession(40, 2), &TimesOnly);
    runSession(today);
    const core::TodaySummary summary = today.Summary();
    // Counted a second way, from the introduced days in the states, so the summary is checked
    // against the record and not only against a fixed number.
    int shownToday = 0;
    for (const auto &[fact, state] : today.States().All())
        shownToday += state.introduced == Today ? 1 : 0;
    QCOMPARE(summary.newFacts, shownToday);
    // The limit of two a day counts families, whereas the summary counts facts, which is why it
    // reaches 3.
    QCOMPARE(summary.newFacts, 3); // 1x1, then 1x2 and 2x1
    // The two facts of the table of 5 prepared above and the three new ones; practice may make
    // more fluent, so this is a lower bound.
    QVERIFY(summary.becameFluent >= 2 + 3);
    QCOMPARE(summary.dueTomorrow, int(today.States().Due(Today + 1, nullptr).size()));
    // The missing Today - 2 breaks the run, which leaves yesterday and today. Without an answer
    // today, the run in the next check is 0.
    QCOMPARE(core::DaysInARow({Today - 3, Today - 1, Today}, Today), 2);
    QCOMPARE(core::DaysInARow({Today - 1}, Today), 0);
}

void TestTodayPractice::fluencyTimeFromTyping_data()
{
    // The expected times fit a middle entry plus 2000 ms, kept between 2000 and 8000: 400, 500 and
    // 600 give 500 + 2000 = 2500. With the 90000 pause the middle entry is still 1500, giving
    // 3500, while 7000 and 6500 would pass 8000 and stop there.
    QTest::addColumn<std::vector<std::int64_t>>("entries");
    QTest::addColumn<std::int64_t>("fluencyMs");
    QTest::newRow("no measurement") << std::vector<std::int64_t> {} << std::int64_t(-1);
    QTest::newRow("a quick typist") << std::vector<std::int64_t> {400, 500, 600} << std::int64_t(2500);
    QTest::newRow("no time at all: the floor") << std::vector<std::int64_t> {0} << std::int64_t(2000);
    QTest::newRow("one long pause does not count")
        << std::vector<std::int64_t> {1500, 90000, 1400, 1600} << std::int64_t(3500);
    QTest::newRow("a very slow typist: the ceiling") << std::vector<std::int64_t> {7000, 6500} << std::int64_t(8000);
}

void TestTodayPractice::fluencyTimeFromTyping()
{
    QFETCH(std::vector<std::int64_t>, entries);
    QFETCH(std::int64_t, fluencyMs);
    // Without entries there is no result at all, which -1 stands for in the table.
    QCOMPARE(core::FluencyMsFromTyping(entries).value_or(-1), fluencyMs);
}

void TestTodayPractice::pupilSettingsKeepTheMeasuredTimeBesideAHandSetOne_data()
{
    QTest::addColumn<QByteArray>("text");
    // The time that applies after reading, or -1 where the file has to be refused with an error.
    QTest::addColumn<std::int64_t>("fluencyMs");
    const QByteArray header = "tavrin-pupil-settings 1\n";
    QTest::newRow("an old file, the default") << header + "fluency-seconds\t3\n" << std::int64_t(3000);
    QTest::newRow("an old file, set by hand") << header + "fluency-seconds\t5\n" << std::int64_t(5000);
    // A 3 with no line about by-hand counts as the untouched default, so the measured time
    // applies. A 5 written the same way, two rows below, counts as set by hand and wins.
    QTest::newRow("measured") << header + "fluency-seconds\t3\nmeasured-fluency-ms\t4200 2026-12-15\n"
                              << std::int64_t(4200);
    QTest::newRow("a tab inside the measured value") << header + "measured-fluency-ms\t4200\t2026-12-15\n"
                                                     << std::int64_t(-1);
    QTest::newRow("measured, with a teacher's 5")
        << header + "fluency-seconds\t5\nmeasured-fluency-ms\t4200 2026-12-15\n"
        << std::int64_t(5000);
    // Only the by-hand line can tell a chosen 3 from the default 3; without it the measured 4200
    // would apply.
    QTest::newRow("measured, the teacher chose 3 by hand")
        << header + "fluency-seconds\t3\nfluency-by-hand\tyes\nmeasured-fluency-ms\t4200 2026-12-15\n"
        << std::int64_t(3000);
    // The line also works the other way: a no makes the 5 give way to the measurement, although a
    // 5 alone would count as set by hand.
    QTest::newRow("measured after a hand-set 5 was given back")
        << header + "fluency-seconds\t5\nfluency-by-hand\tno\nmeasured-fluency-ms\t4200 2026-12-15\n"
        << std::int64_t(4200);
    QTest::newRow("a measurement beyond 8 s") << header + "measured-fluency-ms\t9000 2026-12-15\n" << std::int64_t(-1);
    QTest::newRow("a measurement without its day") << header + "measured-fluency-ms\t4200\n" << std::int64_t(-1);
    QTest::newRow("Today's settings") << header
            + "today-length\t40 answers\ntoday-new-facts\t0\ntoday-at-sign-in\tyes\n"
                                      << std::int64_t(3000);
    QTest::newRow("eleven minutes") << header + "today-length\t11\n" << std::int64_t(-1);
    QTest::newRow("nine new facts") << header + "today-new-facts\t9\n" << std::int64_t(-1);
}

void TestTodayPractice::pupilSettingsKeepTheMeasuredTimeBesideAHandSetOne()
{
    QFETCH(QByteArray, text);
    QFETCH(std::int64_t, fluencyMs);
    std::string error;
    const core::PupilSettings settings = core::ParsePupilSettings(text.toStdString(), error);
    // For a refused file only the presence of an error is checked; the settings that come back
    // with it are not looked at.
    if (fluencyMs == -1) {
        QVERIFY(!error.empty());
        return;
    }
    QCOMPARE(QString::fromStdString(error), QString());
    QCOMPARE(settings.FluencyMs(), fluencyMs);
    // Written and read again: the same settings, and a file without the new lines
    // is written as before.
    const std::string written = core::FormatPupilSettings(settings);
    QCOMPARE(core::ParsePupilSettings(written, error), settings);
    if (!text.contains("measured") && !text.contains("today") && !text.contains("by-hand"))
        QVERIFY(written.find("measured") == std::string::npos && written.find("by-hand") == std::string::npos);

    // A new measurement is kept beside a hand-set time and never replaces it.
    core::PupilSettings measured = settings;
    core::RecordTypingCheck(measured, 3700, Today);
    QCOMPARE(measured.fluencySeconds, settings.fluencySeconds);
    // Which time applies depends on the row: the old file with 5 stays at 5000, while the one with
    // the default 3 moves to 3700.
    QCOMPARE(measured.FluencyMs(), measured.FluencyByHand() ? settings.fluencySeconds * 1000 : 3700);
    QCOMPARE(core::ParsePupilSettings(core::FormatPupilSettings(measured), error), measured);
    QVERIFY(core::FormatPupilSettings(measured).find("measured-fluency-ms\t3700 2026-12-15\n") != std::string::npos);
}

void TestTodayPractice::pupilSettingsOfExactlyTheSizeLimitAreRead()
{
    // Padded to the limit with lines of a setting this program does not know.
    const QByteArray head = "tavrin-pupil-settings 1\nfluency-seconds\t3\nmeasured-fluency-ms\t4200 2026-12-15\n";
    QByteArray text = head;
    // The 7 is the fixed part of a line, "later", a tab and the newline. Full lines have 67 bytes
    // and the last is shortened to what remains. If fewer than 7 bytes were left, the text would
    // come out too long, which the size check after the loop would catch.
    while (text.size() < core::PupilSettingsMaxBytes)
        text += "later\t" + QByteArray(std::min<qsizetype>(60, core::PupilSettingsMaxBytes - text.size() - 7), 'x')
            + "\n";
    QCOMPARE(text.size(), core::PupilSettingsMaxBytes);
    fx.writeRaw("ANNA.SET", text);
    // The settings are found from the path ending in .MIS, although they were written to the .SET
    // file.
    core::PupilSettingsRead read = core::ReadPupilSettings(fx.spath("ANNA.MIS"));
    QCOMPARE(QString::fromStdString(read.error), QString());
    QCOMPARE(read.settings.FluencyMs(), 4200);
    // One byte more is enough for a refusal, and the pupil then gets the default time and not the
    // 4200 in the file.
    fx.writeRaw("ANNA.SET", text + "\n");
    read = core::ReadPupilSettings(fx.spath("ANNA.MIS"));
    QVERIFY(!read.error.empty());
    QCOMPARE(read.settings.FluencyMs(), core::DefaultFluencyMs);
}

void TestTodayPractice::classFactsFilesWithAndWithoutTheNewLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    // The tables of the order line joined by spaces. It is empty for a file without that line, and
    // also for refused files, where it is never compared.
    QTest::addColumn<QByteArray>("order");
    const QByteArray old = "tavrin-class-facts 1\ntables\t2 5 10\ndivision\tyes\nup-to\t12\n";
    QTest::newRow("an old file") << old << true << QByteArray();
    QTest::newRow("with an order") << old + "order\t10 2 5\n" << true << QByteArray("10 2 5");
    QTest::newRow("with Today's settings") << old + "today-length\t10\ntoday-new-facts\t2\ntoday-at-sign-in\tyes\n"
                                           << true << QByteArray();
    // The order may name only tables from the tables line, here 2, 5 and 10, and, as the next row
    // shows, each of them once.
    QTest::newRow("an order naming a table not chosen") << old + "order\t3\n" << false << QByteArray();
    QTest::newRow("a table twice in the order") << old + "order\t2 2\n" << false << QByteArray();
    QTest::newRow("an order line twice") << old + "order\t2\norder\t5\n" << false << QByteArray();
    QTest::newRow("new facts beyond 8") << old + "today-new-facts\t9\n" << false << QByteArray();
    QTest::newRow("a length line twice") << old + "today-length\t5\ntoday-length\t5\n" << false << QByteArray();
}

void TestTodayPractice::classFactsFilesWithAndWithoutTheNewLines()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, order);
    const core::ClassFactsRead read = core::ParseClassFacts(text.toStdString());
    QCOMPARE(read.facts.has_value(), valid);
    // Exactly one of the two is present: facts without an error, or an error without facts.
    QCOMPARE(read.error.empty(), valid);
    if (!valid)
        return;
    QString orderText;
    for (const int table : read.facts->order)
        orderText += (orderText.isEmpty() ? "" : " ") + QString::number(table);
    QCOMPARE(orderText.toUtf8(), order);
    // Written back as it was: a file without the new lines gains none.
    QCOMPARE(QByteArray::fromStdString(core::FormatClassFacts(*read.facts)), text);
}

void TestTodayPractice::thePupilsChoiceWinsOverTheClasses()
{
    core::TodayChoices forClass;
    forClass.length = core::SessionLength {10, 0};
    forClass.newFactsADay = 2;
    core::TodayChoices forPupil;
    // The pupil's choice leaves the length unset. Each setting is resolved separately: the pupil's
    // value if there is one, then the class's, then the default.
    forPupil.newFactsADay = 6;
    const core::TodaySettings settings = core::ResolveTodaySettings(forClass, forPupil);
    QCOMPARE(settings.length, (core::SessionLength {10, 0}));
    QCOMPARE(settings.newFactsADay, 6);
    QVERIFY(!settings.openAtSignIn);
    // With nothing chosen on either side, the result equals the settings as constructed.
    QCOMPARE(core::ResolveTodaySettings({}, {}), core::TodaySettings {});
}

// This main function creates no application object, so nothing tested here may depend on one or on
// a running event loop.
QTEST_APPLESS_MAIN(TestTodayPractice)
#include "tst_todaypractice.moc"
