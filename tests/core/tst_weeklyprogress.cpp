#include "corefixture.h"

#include <cerrno>
#include <random>
#include <sys/stat.h>

#include "core/answerlog.h"
#include "core/csv.h"
#include "core/factstate.h"
#include "core/weeklyprogress.h"

using core::Day;
using core::Fact;
using core::WeeklyProgress;
using platform::FileOp;

class TestWeeklyProgress : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void weeksOfALog_data();
    void weeksOfALog();
    void theFluentCountAgreesWithARecountAtEveryWeeksEnd();
    void weeksOfALogWhoseDatesGoBack_data();
    void weeksOfALogWhoseDatesGoBack();
    void theWeeksDoNotDependOnTheOrderOfTheLines();
    void summaryLinesCountTowardFluencyButNoWeek_data();
    void summaryLinesCountTowardFluencyButNoWeek();
    void readingALogFile_data();
    void readingALogFile();
    void aLogThatCannotBeReadSaysWhy();
    void csvRecordsReadBackAsTheFigures();
    void eachWeekShowsItsLastTimedCheck();
    void eachWeekShowsItsLastTimedCheckByDate();

private:
    CoreFixture fx;
};

namespace {

// An answer line as the practice writes it.
std::string answerLine(Day day, const Fact &fact, bool right, std::int64_t ms)
{
    core::LoggedAnswer answer;
    answer.when = core::DayText(day) + "T16:30:00+01:00";
    answer.day = day;
    answer.fact = fact;
    answer.expected = fact.ExpectedAnswer();
    answer.typed = right ? answer.expected : "0";
    answer.right = right;
    answer.ms = ms;
    return core::FormatAnswerLine(answer);
}

Day dayOf(const QString &text)
{
    const std::optional<Day> day = core::ParseDayText(text.toStdString());
    if (!day)
        qFatal("no day: %s", qPrintable(text));
    return *day;
}

// "2026-12-06 7x8 R1200; 2026-12-07 6x7 W900": a log's lines, one answer each; a
// line that is no answer in the script ("garbage") stands as it is.
std::vector<std::string> linesOf(const QString &script)
{
    std::vector<std::string> lines {core::AnswerLogHeader};
    for (const QString &entry : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = entry.split(' ', Qt::SkipEmptyParts);
        if (words.size() != 3) {
            lines.push_back(entry.trimmed().toStdString());
            continue;
        }
        const std::optional<Fact> fact = core::ParseFactKey(words[1].toStdString());
        if (!fact)
            qFatal("no fact: %s", qPrintable(words[1]));
        lines.push_back(answerLine(dayOf(words[0]), *fact, words[2][0] == 'R', words[2].mid(1).toLongLong()));
    }
    return lines;
}

// The weeks as "2026-11-30 3 2 1 1500" (Monday, answers, right, fluent facts,
// median ms or "-"), joined by " | ".
QString rowsOf(const WeeklyProgress &progress)
{
    QStringList rows;
    for (const core::WeekFigures &week : progress.weeks) {
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(QString::fromStdString(core::DayText(week.monday)))
                    .arg(week.answers)
                    .arg(week.right)
                    .arg(week.fluentFacts)
                    .arg(week.medianMs < 0 ? QStringLiteral("-") : QString::number(week.medianMs));
    }
    return rows.join(QStringLiteral(" | "));
}

// The 25 lines of a Timed Check on `day`, the first `right` of them right.
std::vector<std::string> checkLines(const char *day, int right)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 25; ++i) {
        core::LoggedAnswer answer;
        answer.day = dayOf(QString::fromLatin1(day));
        answer.when = std::string(day) + "T09:00:00+01:00";
        answer.kind = core::PracticeKind::Check;
        answer.fact = Fact::Times(2 + i % 11, 6 + i % 7);
        answer.expected = answer.fact.ExpectedAnswer();
        answer.right = i < right;
        answer.typed = answer.right ? answer.expected : "";
        answer.ms = 6000;
        lines.push_back(core::FormatAnswerLine(answer));
    }
    return lines;
}

QByteArray logBytes(const std::vector<std::string> &lines, const char *lineEnd = "\n")
{
    QByteArray bytes;
    for (const std::string &line : lines)
        bytes += QByteArray::fromStdString(line) + lineEnd;
    return bytes;
}

// A fact's state after answers on one day, as a summary line keeps it.
std::string summaryLine(const Fact &fact, std::initializer_list<std::pair<bool, std::int64_t>> answers)
{
    core::FactState state;
    for (const auto &[right, ms] : answers)
        core::ApplyAnswer(state, dayOf("2026-10-01"), right, ms, core::DefaultFluencyMs);
    return core::FormatSummaryLine(fact, state);
}

} // namespace

void TestWeeklyProgress::weeksOfALog_data()
{
    // Fluency time 3000 ms unless given: a fact is fluent once its two newest
    // answers are right within it. 2026-11-30 and 2026-12-07 are Mondays.
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("fluencyMs");
    QTest::addColumn<QString>("weeks");

    QTest::newRow("no answers") << "" << 3000 << "";
    QTest::newRow("Sunday and the next Monday are two weeks")
        << "2026-12-06 7x8 R1200; 2026-12-07 7x8 R900" << 3000 << "2026-11-30 1 1 0 1200 | 2026-12-07 1 1 1 900";
    QTest::newRow("Monday to Sunday are one week")
        << "2026-11-30 7x8 R1000; 2026-12-03 6x7 W4000; 2026-12-06 7x8 R2000" << 3000 << "2026-11-30 3 2 1 2000";
    QTest::newRow("weeks without answers between are rows that carry the fluent facts")
        << "2026-11-30 7x8 R1000; 2026-11-30 7x8 R1000; 2026-12-21 6x7 W5000" << 3000
        << "2026-11-30 2 2 1 1000 | 2026-12-07 0 0 1 - | 2026-12-14 0 0 1 - | 2026-12-21 1 0 1 5000";
    QTest::newRow("across the new year") << "2026-12-31 7x8 R1000; 2027-01-01 7x8 R1000; 2027-01-04 6x7 R1000" << 3000
                                         << "2026-12-28 2 2 1 1000 | 2027-01-04 1 1 1 1000";
    QTest::newRow("the first day counted was a Thursday")
        << "1970-01-01 2x2 R100; 1970-01-05 2x2 R100" << 3000 << "1969-12-29 1 1 0 100 | 1970-01-05 1 1 1 100";
    QTest::newRow("fluent facts rise and fall: a wrong answer un-fluents a fact")
        << "2026-11-30 7x8 R1000; 2026-11-30 7x8 R1000; 2026-11-30 6x7 R1000; 2026-12-01 6x7 R1000;"
           "2026-12-07 7x8 W1000; 2026-12-14 7x8 R1000; 2026-12-15 7x8 R1000"
        << 3000 << "2026-11-30 4 4 2 1000 | 2026-12-07 1 0 1 1000 | 2026-12-14 2 2 2 1000";
    QTest::newRow("a fact fluent and un-fluent within a week counts as it ends it")
        << "2026-11-30 7x8 R1000; 2026-11-30 7x8 R1000; 2026-12-02 7x8 R4000" << 3000 << "2026-11-30 3 3 0 1000";
    QTest::newRow("the fluency time given")
        << "2026-11-30 7x8 R1500; 2026-11-30 7x8 R1500; 2026-11-30 6x7 R900; 2026-11-30 6x7 R1000" << 1000
        << "2026-11-30 4 4 1 1250";
    QTest::newRow("median of an odd count, wrong answers included")
        << "2026-11-30 7x8 R3000; 2026-11-30 7x8 W9000; 2026-11-30 6x7 R1000" << 3000 << "2026-11-30 3 2 0 3000";
    QTest::newRow("median of an even count is the mean of the middle two")
        << "2026-11-30 7x8 R9000; 2026-11-30 7x8 R1000; 2026-11-30 6x7 R4000; 2026-11-30 6x7 R2001" << 3000
        << "2026-11-30 4 4 0 3000.5";
    QTest::newRow("damaged lines are skipped")
        << "2026-11-30 7x8 R1000; garbage; 2026-11-30T10:00:00+01:00\ttable\t7x8\t57\t57\tright\t900;"
           "2026-11-30 7x8 R1000"
        << 3000 << "2026-11-30 2 2 1 1000";
}

void TestWeeklyProgress::weeksOfALog()
{
    QFETCH(QString, log);
    QFETCH(int, fluencyMs);
    QFETCH(QString, weeks);
    const WeeklyProgress progress = core::WeeklyProgressOf(linesOf(log), fluencyMs);
    QCOMPARE(rowsOf(progress), weeks);
    QCOMPARE(progress.unreadable, std::int64_t(log.contains(QStringLiteral("garbage")) ? 2 : 0));
    QCOMPARE(progress.summarisedFacts, 0);
}

void TestWeeklyProgress::theFluentCountAgreesWithARecountAtEveryWeeksEnd()
{
    // Random logs of a few facts over some weeks, days never going back: each
    // week's fluent facts are those a full reading of the log up to that week's
    // Sunday finds fluent.
    std::mt19937 random(20261130);
    const std::vector<Fact> facts {
        Fact::Times(7, 8), Fact::Times(6, 7), Fact::Times(9, 9), Fact::Division(56, 8), Fact::Division(19, 7)};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> lines {core::AnswerLogHeader};
        std::vector<Day> days;
        Day day = dayOf(QStringLiteral("2026-09-01"));
        for (int i = 0; i < 300; ++i) {
            day += random() % 4 == 0 ? Day(random() % 12) : 0;
            const Fact &fact = facts[random() % facts.size()];
            lines.push_back(answerLine(day, fact, random() % 5 != 0, 500 + std::int64_t(random() % 4000)));
            days.push_back(day);
        }
        const WeeklyProgress progress = core::WeeklyProgressOf(lines);
        QVERIFY(!progress.weeks.empty());
        QCOMPARE(progress.weeks.front().monday, core::WeekStart(days.front()));
        QCOMPARE(progress.weeks.back().monday, core::WeekStart(days.back()));
        std::int64_t answers = 0;
        for (const core::WeekFigures &week : progress.weeks) {
            QCOMPARE(core::WeekStart(week.monday), week.monday);
            core::FactStates recount;
            for (std::size_t i = 0; i < days.size() && days[i] < week.monday + 7; ++i)
                recount.AddLine(lines[i + 1]);
            std::int64_t fluent = 0;
            for (const auto &[fact, state] : recount.All())
                fluent += state.Fluent(core::DefaultFluencyMs) ? 1 : 0;
            QCOMPARE(week.fluentFacts, fluent);
            answers += week.answers;
        }
        QCOMPARE(answers, std::int64_t(days.size()));
    }
}

void TestWeeklyProgress::weeksOfALogWhoseDatesGoBack_data()
{
    // The computer's clock was put right (or set back) between answers: each
    // answer counts in the week of its date, and a fact is fluent at a week's end
    // when its two newest answers dated up to that Sunday (by date, of one day in
    // the order of the log) are right within 3000 ms. 2026-11-30, 2026-12-07 and
    // 2026-12-14 are Mondays.
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("weeks");

    // Week of 30 Nov: 1 Dec 7x8 R2000 and 2 Dec 6x7 W4000: 2 answers, 1 right, median
    // (2000 + 4000) / 2 = 3000; by Sunday 6 Dec 7x8 has one answer, 6x7 a wrong
    // one: 0 fluent. Week of 7 Dec: no answers, 0 fluent carried. Week of 14 Dec:
    // 14 Dec 7x8 R1000: 1 answer, 1 right, median 1000; 7x8's answers by 20 Dec are
    // R2000 (1 Dec), R1000 (14 Dec): fluent; 6x7 not: 1.
    QTest::newRow("14 Dec, then 1 and 2 Dec") << "2026-12-14 7x8 R1000; 2026-12-01 7x8 R2000; 2026-12-02 6x7 W4000"
                                              << "2026-11-30 2 1 0 3000 | 2026-12-07 0 0 0 - | 2026-12-14 1 1 1 1000";
    // Week of 30 Nov: 1 Dec R1000, 2 Dec R1000: 2 answers, 2 right, median 1000; 7x8
    // by 6 Dec: R, R: 1 fluent. Week of 7 Dec: 8 Dec W1500: 1 answer, 0 right, median
    // 1500; by 13 Dec the newest answer is the wrong one of 8 Dec, although the
    // log's last line is right: 0 fluent.
    QTest::newRow("the newest answer by date decides, not the last line")
        << "2026-12-08 7x8 W1500; 2026-12-01 7x8 R1000; 2026-12-02 7x8 R1000"
        << "2026-11-30 2 2 1 1000 | 2026-12-07 1 0 0 1500";
    // One week, 4 answers, 2 right, median 1000. 7x8 by date, of one day in log
    // order: W (1 Dec), W, R, R (3 Dec): the newest two right: 1 fluent.
    QTest::newRow("of one day, the order of the log")
        << "2026-12-03 7x8 W1000; 2026-12-03 7x8 R1000; 2026-12-03 7x8 R1000; 2026-12-01 7x8 W1000"
        << "2026-11-30 4 2 1 1000";
    // Week of 30 Nov: 2 Dec R1000, 1 Dec R1000: 2 answers, median 1000; 6x7 by 6 Dec:
    // R, R: 1 fluent. Week of 7 Dec: 9 Dec R1000, 10 Dec R1000, 11 Dec R5000: 3
    // answers, median 1000; the newest by 13 Dec is the slow one of 11 Dec: 0
    // fluent. Week of 14 Dec: 16 Dec R900, median 900; the newest two are 11 Dec
    // R5000 and 16 Dec R900: still 0.
    QTest::newRow("a week's newest answers carry into the next")
        << "2026-12-09 6x7 R1000; 2026-12-10 6x7 R1000; 2026-12-11 6x7 R5000; 2026-12-02 6x7 R1000;"
           "2026-12-01 6x7 R1000; 2026-12-16 6x7 R900"
        << "2026-11-30 2 2 1 1000 | 2026-12-07 3 3 0 1000 | 2026-12-14 1 1 0 900";
    // Week of 2 Nov: 1 answer R1000 of 7x8, one answer: 0 fluent; four weeks
    // without answers, 0 carried; week of 7 Dec: R1000, and with 2 Nov's two right:
    // 1 fluent; week of 14 Dec: W1000: 0.
    QTest::newRow("an answer dated weeks earlier counts in its own week")
        << "2026-12-07 7x8 R1000; 2026-11-02 7x8 R1000; 2026-12-14 7x8 W1000"
        << "2026-11-02 1 1 0 1000 | 2026-11-09 0 0 0 - | 2026-11-16 0 0 0 - | 2026-11-23 0 0 0 - |"
           " 2026-11-30 0 0 0 - | 2026-12-07 1 1 1 1000 | 2026-12-14 1 0 0 1000";
    // Week of 30 Nov: 30 Nov W9000, 1 Dec W2000: 2 answers, 0 right, median 5500, 0
    // fluent. Week of 7 Dec: R3000, R1000, R2000: 3 right, median 2000; 7x8 is W, R;
    // 6x7 W, R; 9x9 one answer: 0 fluent.
    QTest::newRow("a week's answers spread over the log")
        << "2026-12-07 7x8 R3000; 2026-11-30 7x8 W9000; 2026-12-08 6x7 R1000; 2026-12-01 6x7 W2000;"
           "2026-12-09 9x9 R2000"
        << "2026-11-30 2 0 0 5500 | 2026-12-07 3 3 0 2000";
    // A summary line stands for its fact's answers before it and before every dated
    // answer: 7x8's two right answers still count as answers, but its state is the
    // summary's (one wrong answer) from the first week on: 0 fluent.
    QTest::newRow("a summary line after answers of its fact stands for them")
        << "2026-11-30 7x8 R1000; 2026-11-30 7x8 R1000;"
            + QString::fromStdString(summaryLine(Fact::Times(7, 8), {{false, 1000}})) + "; 2026-12-07 6x7 R1000"
        << "2026-11-30 2 2 0 1000 | 2026-12-07 1 1 0 1000";
}

void TestWeeklyProgress::weeksOfALogWhoseDatesGoBack()
{
    QFETCH(QString, log);
    QFETCH(QString, weeks);
    QCOMPARE(rowsOf(core::WeeklyProgressOf(linesOf(log))), weeks);
}

void TestWeeklyProgress::theWeeksDoNotDependOnTheOrderOfTheLines()
{
    // Random logs of a few facts whose lines are shuffled: the figures are those of
    // the same lines put in date order (of one day, in the order of the shuffled
    // log), which the recount above checks for a log in order.
    std::mt19937 random(20261214);
    const std::vector<Fact> facts {Fact::Times(7, 8), Fact::Times(6, 7), Fact::Division(56, 8)};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::pair<Day, std::string>> answers;
        const Day first = dayOf(QStringLiteral("2026-09-01"));
        for (int i = 0; i < 200; ++i) {
            const Day day = first + Day(random() % 60);
            const Fact &fact = facts[random() % facts.size()];
            answers.emplace_back(day, answerLine(day, fact, random() % 4 != 0, 500 + std::int64_t(random() % 4000)));
        }
        std::vector<std::string> shuffled {core::AnswerLogHeader};
        for (const auto &answer : answers)
            shuffled.push_back(answer.second);
        std::stable_sort(
            answers.begin(), answers.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<std::string> inOrder {core::AnswerLogHeader};
        for (const auto &answer : answers)
            inOrder.push_back(answer.second);

        const WeeklyProgress fromShuffled = core::WeeklyProgressOf(shuffled);
        QCOMPARE(rowsOf(fromShuffled), rowsOf(core::WeeklyProgressOf(inOrder)));
        QCOMPARE(fromShuffled.weeks.front().monday, core::WeekStart(answers.front().first));
        QCOMPARE(fromShuffled.weeks.back().monday, core::WeekStart(answers.back().first));
        // The last week ends after every answer: its fluent facts are those the fact
        // states of the whole shuffled log find fluent.
        core::FactStates states;
        for (const std::string &line : shuffled)
            states.AddLine(line);
        std::int64_t fluent = 0;
        for (const auto &[fact, state] : states.All())
            fluent += state.Fluent(core::DefaultFluencyMs) ? 1 : 0;
        QCOMPARE(fromShuffled.weeks.back().fluentFacts, fluent);
    }
}

void TestWeeklyProgress::summaryLinesCountTowardFluencyButNoWeek_data()
{
    QTest::addColumn<std::vector<std::string>>("summaries");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<int>("summarised");

    const std::string fluent = summaryLine(Fact::Times(7, 8), {{true, 1000}, {true, 1000}});
    const std::string slow = summaryLine(Fact::Times(6, 7), {{true, 5000}, {true, 5000}, {true, 5000}});
    QTest::newRow("summaries alone are no week") << std::vector {fluent, slow} << ""
                                                 << "" << 2;
    QTest::newRow("a summarised fluent fact counts from the first week")
        << std::vector {fluent, slow} << "2026-11-30 6x7 R1000"
        << "2026-11-30 1 1 1 1000" << 2;
    QTest::newRow("and made fluent by answers since")
        << std::vector {fluent, slow} << "2026-11-30 6x7 R1000; 2026-11-30 6x7 R1000"
        << "2026-11-30 2 2 2 1000" << 2;
    QTest::newRow("and un-fluent by a wrong answer") << std::vector {fluent, slow} << "2026-11-30 7x8 W1000"
                                                     << "2026-11-30 1 0 0 1000" << 2;
    QTest::newRow("a later summary of the same fact replaces the first")
        << std::vector {fluent, summaryLine(Fact::Times(7, 8), {{false, 1000}})} << "2026-11-30 6x7 R1000"
        << "2026-11-30 1 1 0 1000" << 2;
    // The summary stands before every dated answer: 7x8 fluent until its wrong
    // answer of 8 Dec, though that line comes first.
    QTest::newRow("a summarised fact keeps its state until its first answer by date")
        << std::vector {fluent, slow} << "2026-12-08 7x8 W1000; 2026-12-01 6x7 R1000"
        << "2026-11-30 1 1 1 1000 | 2026-12-07 1 0 0 1000" << 2;
    QTest::newRow("a damaged summary is not taken in")
        << std::vector {fluent, std::string("=\t6x7\t3\tdamaged")} << "2026-11-30 6x7 R1000"
        << "2026-11-30 1 1 1 1000" << 1;
}

void TestWeeklyProgress::summaryLinesCountTowardFluencyButNoWeek()
{
    QFETCH(std::vector<std::string>, summaries);
    QFETCH(QString, answers);
    QFETCH(QString, weeks);
    QFETCH(int, summarised);
    std::vector<std::string> lines = linesOf(answers);
    lines.insert(lines.begin() + 1, summaries.begin(), summaries.end());
    const WeeklyProgress progress = core::WeeklyProgressOf(lines);
    QCOMPARE(rowsOf(progress), weeks);
    QCOMPARE(progress.summarisedFacts, summarised);
    QCOMPARE(progress.unreadable, std::int64_t(summaries.size()) - summarised);
}

void TestWeeklyProgress::readingALogFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<int>("unreadable");
    const std::vector<std::string> lines
        = linesOf(QStringLiteral("2026-11-30 7x8 R1000; 2026-12-01 7x8 R2000; 2026-12-08 6x7 W3000"));
    const QString weeks = QStringLiteral("2026-11-30 2 2 1 1500 | 2026-12-07 1 0 1 3000");
    QTest::newRow("empty file") << QByteArray() << "" << 0;
    QTest::newRow("LF line ends") << logBytes(lines) << weeks << 0;
    QTest::newRow("CR LF line ends, none on the last") << logBytes(lines, "\r\n").chopped(2) << weeks << 0;
    // The end of an overlong line could itself look like an answer: the whole line
    // is skipped, the next one read.
    std::vector<std::string> overlong = lines;
    overlong.insert(overlong.begin() + 2, std::string(5000, 'x') + lines[1]);
    QTest::newRow("an overlong line") << logBytes(overlong) << weeks << 1;
}

void TestWeeklyProgress::readingALogFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, weeks);
    QFETCH(int, unreadable);
    fx.writeRaw("ANNA.ANS", content);
    const core::WeeklyProgressRead read = core::ReadWeeklyProgress(fx.spath("ANNA.ANS"), core::DefaultFluencyMs);
    QVERIFY(read.found);
    QCOMPARE(QString::fromStdString(read.error), QString());
    QCOMPARE(rowsOf(read.progress), weeks);
    QCOMPARE(read.progress.unreadable, unreadable);

    // A missing log, or none, is no answers; a cancelled read stops before its
    // first line. Nothing is shown: this runs off the GUI thread.
    const core::WeeklyProgressRead missing = core::ReadWeeklyProgress(fx.spath("NOBODY.ANS"), core::DefaultFluencyMs);
    QVERIFY(!missing.found);
    QVERIFY(missing.progress.weeks.empty());
    QVERIFY(missing.error.empty());
    QVERIFY(!core::ReadWeeklyProgress("", core::DefaultFluencyMs).found);
    const std::atomic<bool> cancelled {true};
    QVERIFY(core::ReadWeeklyProgress(fx.spath("ANNA.ANS"), core::DefaultFluencyMs, &cancelled).progress.weeks.empty());
    QVERIFY(fx.messages.empty());
}

void TestWeeklyProgress::aLogThatCannotBeReadSaysWhy()
{
    const QString fifo = fx.path("PIPE.ANS");
    QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const core::WeeklyProgressRead pipe = core::ReadWeeklyProgress(fifo.toStdString(), core::DefaultFluencyMs);
    QVERIFY(pipe.found);
    QCOMPARE(QString::fromStdString(pipe.error), QStringLiteral("it is a named pipe, not an ordinary file"));

    fx.writeRaw("ANNA.ANS", logBytes(linesOf(QStringLiteral("2026-11-30 7x8 R1000"))));
    platform::SetFileFaultHook([](FileOp op, const std::string &) { return op == FileOp::Read ? EIO : 0; });
    const core::WeeklyProgressRead failed = core::ReadWeeklyProgress(fx.spath("ANNA.ANS"), core::DefaultFluencyMs);
    platform::SetFileFaultHook({});
    QVERIFY(failed.found);
    QCOMPARE(QString::fromStdString(failed.error), QStringLiteral("the file could not be read to its end"));
    QVERIFY(failed.progress.weeks.empty());
    QVERIFY(fx.messages.empty());
}

// Two checks in the first week (the last one counts), none in the second, and a
// check interrupted by a table answer counted as the part it was.
void TestWeeklyProgress::eachWeekShowsItsLastTimedCheck()
{
    std::vector<std::string> lines {core::AnswerLogHeader};
    auto check = [&lines](const char *day, int right) {
        const std::vector<std::string> more = checkLines(day, right);
        lines.insert(lines.end(), more.begin(), more.end());
    };
    check("2026-11-30", 18);
    check("2026-12-02", 21);
    for (const std::string &line : linesOf("2026-12-08 7x8 R1000"))
        if (line != core::AnswerLogHeader)
            lines.push_back(line);
    check("2026-12-15", 25);
    const WeeklyProgress progress = core::WeeklyProgressOf(lines);
    QCOMPARE(progress.weeks.size(), std::size_t(3));
    QCOMPARE(progress.weeks[0].checkRight, 21);
    QCOMPARE(progress.weeks[0].checkAsked, 25);
    QCOMPARE(progress.weeks[1].checkAsked, 0);
    QCOMPARE(progress.weeks[2].checkRight, 25);
    // The check's answers are answers of their week too.
    QCOMPARE(progress.weeks[0].answers, 50);
    const auto records = core::WeeklyProgressCsv(progress);
    QCOMPARE(records[1][6], std::string("21"));
    QCOMPARE(records[1][7], std::string("25"));
    QCOMPARE(records[2][6], std::string());
}

void TestWeeklyProgress::eachWeekShowsItsLastTimedCheckByDate()
{
    // The clock put right between checks. The week of 30 Nov: checks of 2 Dec (21
    // right), 30 Nov (18) and 2 Dec (22): the latest date is 2 Dec, and of its two
    // the later in the log counts: 22. The week of 14 Dec: 15 Dec (25), then 14 Dec
    // (20): the later date counts though it comes first: 25.
    std::vector<std::string> lines {core::AnswerLogHeader};
    for (const auto &[day, right] : std::vector<std::pair<const char *, int>> {
             {"2026-12-15", 25}, {"2026-12-02", 21}, {"2026-11-30", 18}, {"2026-12-02", 22}, {"2026-12-14", 20}})
        for (const std::string &line : checkLines(day, right))
            lines.push_back(line);
    const WeeklyProgress progress = core::WeeklyProgressOf(lines);
    QCOMPARE(progress.weeks.size(), std::size_t(3));
    QCOMPARE(progress.weeks[0].monday, dayOf(QStringLiteral("2026-11-30")));
    QCOMPARE(progress.weeks[0].checkRight, 22);
    QCOMPARE(progress.weeks[0].checkAsked, 25);
    QCOMPARE(progress.weeks[0].answers, 75);
    QCOMPARE(progress.weeks[1].checkAsked, 0);
    QCOMPARE(progress.weeks[2].checkRight, 25);
    QCOMPARE(progress.weeks[2].answers, 50);
}

void TestWeeklyProgress::csvRecordsReadBackAsTheFigures()
{
    // Shares and times that round: 2 of 3 right, 1 of 8, none; a median of 2350 ms
    // and one of 2349.5 ms (the mean of 2349 and 2350), which is not rounded twice.
    QString log = QStringLiteral("2026-11-30 7x8 R2300; 2026-11-30 7x8 R2350; 2026-12-01 6x7 W2400;");
    log += QStringLiteral("2026-12-14 6x7 R2349; 2026-12-15 9x9 W2350;");
    for (int i = 0; i < 6; ++i)
        log += QStringLiteral("2026-12-15 9x9 W%1;").arg(i < 3 ? 1000 : 5000);
    log += QStringLiteral("2026-12-21 9x9 W100000");
    const WeeklyProgress progress = core::WeeklyProgressOf(linesOf(log));
    QCOMPARE(progress.weeks.size(), std::size_t(4));

    const std::string path = fx.spath("anna-weeks.csv");
    QCOMPARE(QString::fromStdString(core::WriteCsvFile(path, core::WeeklyProgressCsv(progress))), QString());
    const std::optional<std::vector<std::vector<std::string>>> records
        = core::ParseCsv(fx.readRaw("anna-weeks.csv").toStdString());
    QVERIFY(records);
    const std::vector<std::vector<std::string>> expected {
        {"Week starting", "Answers", "Right", "Share right", "Facts fluent", "Median answer time (s)",
            "Timed Check right", "Timed Check asked"},
        {"2026-11-30", "3", "2", "0.67", "1", "2.4", "", ""},
        {"2026-12-07", "0", "0", "", "1", "", "", ""},
        {"2026-12-14", "8", "1", "0.13", "1", "2.3", "", ""},
        {"2026-12-21", "1", "0", "0.00", "1", "100.0", "", ""},
    };
    QCOMPARE(*records, expected);
    QCOMPARE(core::HundredthsText(100), std::string("1.00"));
    QCOMPARE(core::HundredthsText(5), std::string("0.05"));
}

QTEST_GUILESS_MAIN(TestWeeklyProgress)
#include "tst_weeklyprogress.moc"
