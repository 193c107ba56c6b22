/*
 * Checks what a teacher sees of a class: figures worked out from pupils' answer logs, the file
 * that limits practice to chosen facts, and the CSV the figures are exported to. The helpers
 * line() and logOf() make log text with the real formatter; a test then either writes it into the
 * scratch folder and reads it as a file, or hands the lines straight to the builder through
 * figuresOf(). Dates are counted from the fixed Today, so results do not depend on the day the
 * tests run. The order of lines matters in several tests, since a log's order and its dates can
 * disagree.
 */
#include "corefixture.h"

#include <sys/stat.h>

#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/classfigures.h"
#include "core/csv.h"
#include "core/factstate.h"
#include "core/missedfile.h"
#include "tests/asaccount.h"

using core::Day;
using core::Fact;

// Needed for the Fact column in classFactsContain_data and for fetching it in the test.
Q_DECLARE_METATYPE(core::Fact)

// The class overview's figures from answer logs, the class's facts file, and the
// CSV the figures are exported as.
class TestClassFigures : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void figuresOfAFixtureClass();
    void lastMissComesFromTheLogNotTheFilesTime();
    void aCompactedLogKeepsItsFigures();
    void damagedAndMissingLogsAreMarked();
    void theLastTimedCheckIsShown();
    void figuresOfALogWhoseDatesGoBack();

    void classFactsContain_data();
    void classFactsContain();
    void classFactsFile_data();
    void classFactsFile();
    void classFactsAreWrittenWhole();
    void dueTodayKeepsToTheClassFacts();
    void reviewKeepsToTheClassFacts();

    void csvFieldsRoundTrip_data();
    void csvFieldsRoundTrip();
    void csvThatIsNotCsvIsRefused_data();
    void csvThatIsNotCsvIsRefused();
    void overviewCsvReadsBackAsItsRows();

private:
    CoreFixture fx;
};

namespace {

// Wednesday 16 December 2026: the last seven days run from Thursday the 10th.
const Day Today = core::DayOf(2026, 12, 16);

// Makes one log line of table practice. The date goes in through `when` alone; answer.day is not
// set. A wrong answer is typed as "0", which is not the expected answer of any fact used here.
std::string line(Day day, const Fact &fact, bool right, std::int64_t ms, const char *clock = "10:00:00+01:00")
{
    core::LoggedAnswer answer;
    answer.when = core::DayText(day) + "T" + clock;
    answer.kind = core::PracticeKind::Table;
    answer.fact = fact;
    answer.expected = fact.ExpectedAnswer();
    answer.typed = right ? answer.expected : "0";
    answer.right = right;
    answer.ms = ms;
    return core::FormatAnswerLine(answer);
}

// The whole file as bytes: the header first, then each line with its LF. The lines are not
// checked, so damaged ones can be passed in as well.
QByteArray logOf(const std::vector<std::string> &lines)
{
    QByteArray bytes = QByteArray(core::AnswerLogHeader) + "\n";
    for (const std::string &one : lines)
        bytes += QByteArray::fromStdString(one) + "\n";
    return bytes;
}

// Works out the figures without a file: the lines go to the builder in the order given, the header
// included, as they would stand in a log. Without `facts` the figures are not limited to a class's
// choice.
core::PupilFigures figuresOf(const std::vector<std::string> &lines, const core::ClassFacts *facts = nullptr)
{
    core::PupilFiguresBuilder builder(Today, core::DefaultFluencyMs, facts);
    builder.AddLine(core::AnswerLogHeader);
    for (const std::string &one : lines)
        builder.AddLine(one);
    return builder.Finish("ANNA", "ANNA.ANS");
}

} // namespace

void TestClassFigures::figuresOfAFixtureClass()
{
    // ANNA answered across three weeks; BEN has a missed file but no log yet.
    const Fact f7x8 = Fact::Times(7, 8), f6x7 = Fact::Times(6, 7), f3x4 = Fact::Times(3, 4);
    const Fact f13x2 = Fact::Times(13, 2), d56 = Fact::Division(56, 7);
    // An empty missed file is enough beside the log; ANNA's figures below come from the answers in
    // ANNA.ANS.
    fx.writeRaw("ANNA.MIS", "");
    fx.writeRaw("ANNA.ANS",
        logOf({
            line(Today - 20, f7x8, false, 5000), // three weeks ago: not in the last 7 days
            line(Today - 7, f7x8, false, 4000),  // Wednesday a week ago: just outside
            line(Today - 6, f7x8, true, 2000),   // Thursday: the first of the 7 days
            line(Today - 6, f6x7, false, 3000), line(Today - 1, f7x8, true, 1500), line(Today - 1, f3x4, true, 1000),
            line(Today - 1, f3x4, true, 900), line(Today, f13x2, true, 800), line(Today, f13x2, true, 800),
            line(Today, d56, false, 6000), line(Today, d56, true, 2000),
            line(Today + 1, f6x7, false, 100), // a clock set wrong: counted in the states, not the week
        }));
    fx.writeRaw("BEN.MIS", "7\n8\n56\n54\n");

    std::vector<core::PupilFigures> rows = core::ClassFigures(fx.dirPath().toStdString(), Today, nullptr);
    QCOMPARE(rows.size(), std::size_t(2));
    // The test does not rely on the order in which the folder is read, so the rows are sorted by
    // name. The size is checked first because rows[0] and rows[1] are used below.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.pupil < b.pupil; });
    const core::PupilFigures &anna = rows[0];
    QCOMPARE(anna.pupil, std::string("ANNA"));
    QVERIFY(anna.logFound);
    // Two answers on the 10th, three on the 15th and four on the 16th. The wrong ones among them
    // are 6 x 7 on the 10th and the first 56 / 7 on the 16th, which leaves seven right.
    QCOMPARE(anna.answersWeek, 9);
    QCOMPARE(anna.rightWeek, 7);
    QCOMPARE(anna.msWeek, 2000 + 3000 + 1500 + 1000 + 900 + 800 + 800 + 6000 + 2000);
    // Fluent: 7x8 (newest two right, 2000 and 1500), 3x4, 13x2; 6x7 and 56/7 are not.
    QCOMPARE(anna.fluentCore, 2);
    // 13 x 2 makes the difference: it is fluent, but lies outside the facts counted as core.
    QCOMPARE(anna.fluentAll, 3);
    // The answer dated tomorrow is left out of the week but still counts as the last practice, and
    // as the last miss since it was wrong.
    QCOMPARE(anna.lastPractice, Today + 1);
    QCOMPARE(anna.lastMiss, Today + 1);
    QCOMPARE(anna.mostMissed.size(), std::size_t(3));
    // 6x7 and 7x8 were each missed twice, 6x7 more lately; 56/7 once.
    QCOMPARE(anna.mostMissed[0], std::make_pair(f6x7, std::int64_t(2)));
    QCOMPARE(anna.mostMissed[1], std::make_pair(f7x8, std::int64_t(2)));
    QCOMPARE(anna.mostMissed[2], std::make_pair(d56, std::int64_t(1)));
    QCOMPARE(core::MostMissedText(anna.mostMissed[1]), std::string("7 x 8 (2)"));
    QCOMPARE(core::MostMissedText(anna.mostMissed[2]), std::string("56 / 7 (1)"));
    QCOMPARE(anna.unreadable, 0);
    QVERIFY(anna.error.empty());

    const core::PupilFigures &ben = rows[1];
    QCOMPARE(ben.pupil, std::string("BEN"));
    QVERIFY(!ben.logFound);
    QCOMPARE(ben.answersWeek, 0);
    // -1 stands for no day; 0 could not, as it is 1970-01-01.
    QCOMPARE(ben.lastPractice, Day(-1));
    QVERIFY(ben.mostMissed.empty());
}

void TestClassFigures::lastMissComesFromTheLogNotTheFilesTime()
{
    // A missed-questions file halved today has today's time; the log still says
    // the last miss was on 1 October.
    const Day october = core::DayOf(2026, 10, 1);
    fx.writeRaw("KIM.ANS",
        logOf({line(october, Fact::Times(7, 8), false, 3000), line(Today - 2, Fact::Times(7, 8), true, 1000)}));
    QByteArray missed;
    for (int i = 0; i < 20; ++i)
        missed += "7\n8\n56\n54\n";
    fx.writeRaw("KIM.MIS", missed);
    // TrimMissedFile takes no argument and works on the file named in the shared state, so the
    // pupil has to be set before the call.
    core::State().UserName = "KIM";
    core::State().UserFilePath = fx.spath("KIM.MIS");
    core::TrimMissedFile();
    // Twenty entries of four lines make 80 lines, and half remain. This also proves that the file
    // was really rewritten just now, without which the test would say nothing about its time.
    QCOMPARE(fx.readRaw("KIM.MIS").count("\n"), 40);

    const core::PupilFigures kim = core::ReadPupilFigures("KIM", fx.spath("KIM.ANS"), Today);
    QCOMPARE(kim.lastMiss, october);
    QCOMPARE(kim.lastPractice, Today - 2);
}

void TestClassFigures::aCompactedLogKeepsItsFigures()
{
    std::vector<std::string> lines;
    // Forty days, from Today - 60 to Today - 21. The times facts run through 1 x 7 to 12 x 7 and
    // are missed on every fifth day; 56 / 8 is missed on two days out of three, so the summaries
    // have facts of differing strength to carry.
    for (int day = 0; day < 40; ++day) {
        lines.push_back(line(Today - 60 + day, Fact::Times(day % 12 + 1, 7), day % 5 != 0, 1000 + day * 50));
        lines.push_back(line(Today - 60 + day, Fact::Division(56, 8), day % 3 == 0, 2500));
    }
    fx.writeRaw("ANNA.ANS", logOf(lines));
    // Read before compacting, because the compaction rewrites the same file and the single answers
    // cannot be had from it afterwards.
    const core::PupilFigures before = core::ReadPupilFigures("ANNA", fx.spath("ANNA.ANS"), Today);
    QVERIFY(core::CompactAnswerLog(fx.spath("ANNA.ANS"), 0));
    const core::PupilFigures after = core::ReadPupilFigures("ANNA", fx.spath("ANNA.ANS"), Today);
    // The days are all older than a week, so the summaries lose nothing the overview shows.
    QCOMPARE(after.fluentAll, before.fluentAll);
    QCOMPARE(after.fluentCore, before.fluentCore);
    QCOMPARE(after.dueToday, before.dueToday);
    QCOMPARE(after.lastPractice, before.lastPractice);
    QCOMPARE(after.lastMiss, before.lastMiss);
    QCOMPARE(after.mostMissed, before.mostMissed);
    // Keeps the comparison above from passing on two empty lists. Nine facts were missed, 56 / 8
    // and eight of the sevens, so it also shows that the list stops at three.
    QVERIFY(before.mostMissed.size() == 3);
}

void TestClassFigures::damagedAndMissingLogsAreMarked()
{
    fx.writeRaw("ANNA.ANS",
        logOf({line(Today, Fact::Times(2, 3), true, 900), "garbage", "2026-12-16T10:00:00+01:00\ttable\t7x8"})
            + QByteArray(5000, 'x') + "\n");
    const core::PupilFigures anna = core::ReadPupilFigures("ANNA", fx.spath("ANNA.ANS"), Today);
    // The three are the word, the line that breaks off after its third field and the line of 5000
    // bytes. The readable answer before them is still counted.
    QCOMPARE(anna.unreadable, 3);
    QCOMPARE(anna.answersWeek, 1);

    const core::PupilFigures none = core::ReadPupilFigures("NOONE", fx.spath("NOONE.ANS"), Today);
    QVERIFY(!none.logFound);
    // A pupil without a log is not an error: logFound is false and no reason is given.
    QVERIFY(none.error.empty());

    // A folder under the log's name is there but cannot be read as a file, so it is reported as
    // found and with an error, unlike the missing log above.
    QVERIFY(QDir(fx.dirPath()).mkdir("DIR.ANS"));
    const core::PupilFigures folder = core::ReadPupilFigures("DIR", fx.spath("DIR.ANS"), Today);
    QVERIFY(folder.logFound);
    QVERIFY(!folder.error.empty());
}

void TestClassFigures::theLastTimedCheckIsShown()
{
    std::vector<std::string> lines;
    // Two checks of 25 answers on the same day and at the same clock time, first 20 right and then
    // 23. Nothing but their place in the log tells which is the later one.
    for (const int right : {20, 23}) {
        for (int i = 0; i < 25; ++i) {
            core::LoggedAnswer answer;
            answer.day = Today - 1;
            answer.when = core::DayText(Today - 1) + "T09:00:00+01:00";
            answer.kind = core::PracticeKind::Check;
            answer.fact = Fact::Times(7, 2 + i % 11);
            answer.expected = answer.fact.ExpectedAnswer();
            // The first `right` answers are correct and the rest are left blank, so the count of
            // right answers is known in advance.
            answer.right = i < right;
            answer.typed = answer.right ? answer.expected : "";
            answer.ms = 2500;
            lines.push_back(core::FormatAnswerLine(answer));
        }
    }
    lines.push_back(line(Today, Fact::Times(2, 2), true, 900)); // practice after the check
    const core::PupilFigures figures = figuresOf(lines);
    QVERIFY(figures.lastCheck);
    QCOMPARE(figures.lastCheck->right, std::size_t(23));
    QCOMPARE(figures.lastCheck->asked, std::size_t(25));
    QCOMPARE(figures.lastCheck->day, Today - 1);
    const auto records = core::ClassFiguresCsv({figures});
    // Record 0 holds the column names and record 1 the first pupil. The last three columns are the
    // check's right answers, the number asked and its day.
    QCOMPARE(records[1][12], std::string("23"));
    QCOMPARE(records[1][13], std::string("25"));
    QCOMPARE(records[1][14], core::DayText(Today - 1));
    // Ordinary practice alone gives no check, so the value stays empty and is not a check with 0
    // right.
    QVERIFY(!figuresOf({line(Today, Fact::Times(2, 2), true, 900)}).lastCheck);
}

void TestClassFigures::figuresOfALogWhoseDatesGoBack()
{
    // The clock was wrong (five days ahead, then weeks behind) and put right: every
    // figure is that of the same answers in date order.
    const Fact f7x8 = Fact::Times(7, 8), f6x7 = Fact::Times(6, 7), f3x4 = Fact::Times(3, 4);
    // The lines are deliberately out of date order. Taken in this order, the last answer to 7 x 8
    // would be a miss and the last practice would lie ten days back.
    const core::PupilFigures figures = figuresOf({
        line(Today + 5, f7x8, true, 1000),
        line(Today - 2, f7x8, true, 1000),
        line(Today - 3, f7x8, false, 1000),
        line(Today - 12, f7x8, false, 1000),
        line(Today - 20, f6x7, false, 1000),
        line(Today - 1, f6x7, true, 1000),
        line(Today - 6, f3x4, true, 1000),
        line(Today - 10, f3x4, true, 1000),
    });
    // In the last 7 days (the 10th to the 16th): 7x8 on the 14th and 13th, 6x7 on
    // the 15th, 3x4 on the 10th; three of them right.
    QCOMPARE(figures.answersWeek, 4);
    QCOMPARE(figures.rightWeek, 3);
    QCOMPARE(figures.msWeek, 4000);
    // 7x8 by date: W (-12), W (-3, box 1), R (-2, box 2), R (+5, box 3, due in 12
    // days): not due; its newest two are right: fluent. 6x7: W (-20), R (-1, box 2,
    // due in 2 days): not due, not fluent. 3x4: R (-10, box 1), R (-6, box 2, due 3
    // days ago): due, fluent.
    QCOMPARE(figures.dueToday, 1);
    // 7 x 8 and 3 x 4 have their two newest answers right by date. 6 x 7 has a miss just before
    // its one right answer, so it is not counted.
    QCOMPARE(figures.fluentAll, 2);
    QCOMPARE(figures.fluentCore, 2);
    // The day furthest ahead is taken as the last practice, although its line comes first; the
    // last miss is likewise the newest by date, the 7 x 8 three days ago.
    QCOMPARE(figures.lastPractice, Today + 5);
    QCOMPARE(figures.lastMiss, Today - 3);

    // A check taken yesterday, read before an older one: the last is yesterday's.
    std::vector<std::string> checks;
    // The newer check comes first in the log here, the reverse of the test above: the day decides
    // between checks, and the order just between those of one day.
    for (const auto &[day, right] : {std::pair {Today - 1, 23}, std::pair {Today - 9, 20}}) {
        for (int i = 0; i < 25; ++i) {
            core::LoggedAnswer answer;
            answer.day = day;
            answer.when = core::DayText(day) + "T09:00:00+01:00";
            answer.kind = core::PracticeKind::Check;
            answer.fact = Fact::Times(9, 2 + i % 11);
            answer.expected = answer.fact.ExpectedAnswer();
            answer.right = i < right;
            answer.typed = answer.right ? answer.expected : "";
            answer.ms = 2500;
            checks.push_back(core::FormatAnswerLine(answer));
        }
    }
    const core::PupilFigures checked = figuresOf(checks);
    QVERIFY(checked.lastCheck);
    QCOMPARE(checked.lastCheck->day, Today - 1);
    QCOMPARE(checked.lastCheck->right, std::size_t(23));
    // The two blanks in yesterday's check, 25 asked and 23 right, count as misses; they are newer
    // than the five of the older check.
    QCOMPARE(checked.lastMiss, Today - 1);
}

// A product belongs to the class when one factor is a chosen table and the other is no larger than
// up-to. A division needs the setting, a chosen divisor and a quotient no larger than up-to. The
// rows stand on both sides of each limit.
void TestClassFigures::classFactsContain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<core::Fact>("fact");
    QTest::addColumn<bool>("contained");
    const QString sevens = "tavrin-class-facts 1\ntables\t7\ndivision\tno\nup-to\t12\n";
    const QString withDivision = "tavrin-class-facts 1\ntables\t7 9\ndivision\tyes\nup-to\t10\n";
    QTest::newRow("7 x 12") << sevens << Fact::Times(7, 12) << true;
    QTest::newRow("12 x 7, either factor") << sevens << Fact::Times(12, 7) << true;
    QTest::newRow("7 x 13, past up-to") << sevens << Fact::Times(7, 13) << false;
    QTest::newRow("6 x 8, another table") << sevens << Fact::Times(6, 8) << false;
    QTest::newRow("56 / 7 without division") << sevens << Fact::Division(56, 7) << false;
    QTest::newRow("63 / 9 with division") << withDivision << Fact::Division(63, 9) << true;
    // The quotient 8 is compared with up-to; the remainder of 2 does not keep the fact out.
    QTest::newRow("58 / 7, a remainder") << withDivision << Fact::Division(58, 7) << true;
    // 77 divided by 7 is 11, past the limit of 10, though the divisor 7 is chosen.
    QTest::newRow("77 / 7, quotient past up-to") << withDivision << Fact::Division(77, 7) << false;
    // 7 is a chosen table but is the quotient here. For a division just the divisor counts, while
    // for a product either factor does.
    QTest::newRow("56 / 8, divisor not chosen") << withDivision << Fact::Division(56, 8) << false;
    QTest::newRow("9 x 10 up to 10") << withDivision << Fact::Times(9, 10) << true;
    QTest::newRow("9 x 11 up to 10") << withDivision << Fact::Times(9, 11) << false;
}

void TestClassFigures::classFactsContain()
{
    QFETCH(QString, file);
    QFETCH(core::Fact, fact);
    QFETCH(bool, contained);
    const core::ClassFactsRead read = core::ParseClassFacts(file.toStdString());
    // Checked before the facts are used, since they are empty when the text was not accepted; the
    // parser's own reason is then shown as the failure.
    QVERIFY2(read.facts, read.error.c_str());
    QCOMPARE(read.facts->Contains(fact), contained);
}

// Each unusable file gives a reason with the number of the line where reading stopped, except
// where a setting is absent or the file is too long. The error column holds a part of that text,
// so the wording around it may change.
void TestClassFigures::classFactsFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "-" for no file
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("errorHas");
    QTest::newRow("missing: every fact, no message") << QByteArray("-") << false << QString();
    QTest::newRow("usable, CR LF, lines in any order")
        << QByteArray("tavrin-class-facts 1\r\nup-to 20\r\ndivision yes\r\ntables 2 3 20\r\n") << true << QString();
    // Unlike a missing file, which is the normal case without a message, an empty one is reported.
    QTest::newRow("empty") << QByteArray() << false << "line 1: the file is empty";
    QTest::newRow("another file") << QByteArray("hello\n") << false << "line 1: this is not";
    QTest::newRow("table 0") << QByteArray("tavrin-class-facts 1\ntables\t0 7\ndivision\tno\nup-to\t12\n") << false
                             << "line 2: the tables";
    QTest::newRow("table 21") << QByteArray("tavrin-class-facts 1\ntables\t21\ndivision\tno\nup-to\t12\n") << false
                              << "line 2:";
    QTest::newRow("no tables") << QByteArray("tavrin-class-facts 1\ntables\t\ndivision\tno\nup-to\t12\n") << false
                               << "line 2:";
    QTest::newRow("up-to 11") << QByteArray("tavrin-class-facts 1\ntables\t7\ndivision\tno\nup-to\t11\n") << false
                              << "line 4: up-to should be 10, 12 or 20";
    QTest::newRow("division maybe") << QByteArray("tavrin-class-facts 1\ntables\t7\ndivision\tmaybe\nup-to\t12\n")
                                    << false << "line 3: division";
    QTest::newRow("a line twice") << QByteArray("tavrin-class-facts 1\ntables\t7\ntables\t8\ndivision\tno\nup-to\t12\n")
                                  << false << "line 3:";
    QTest::newRow("a line missing") << QByteArray("tavrin-class-facts 1\ntables\t7\n") << false
                                    << "should all be there";
    QTest::newRow("unknown line") << QByteArray("tavrin-class-facts 1\ntables\t7\ncolour\tred\n") << false
                                  << "line 3: unknown setting";
    QTest::newRow("far too long") << QByteArray("tavrin-class-facts 1\n") + QByteArray(100000, ' ') << false
                                  << "too long";
}

void TestClassFigures::classFactsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    QFETCH(QString, errorHas);
    if (bytes != "-")
        fx.writeRaw(core::ClassFactsFileName, bytes);
    const core::ClassFactsRead read = core::ReadClassFacts(fx.dirPath().toStdString());
    QCOMPARE(read.found, bytes != "-");
    QCOMPARE(bool(read.facts), usable);
    QCOMPARE(QString::fromStdString(read.error).contains(errorHas), true);
    // Needed beside the line above, because every text contains the empty string: an unexpected
    // error in a row that expects none would otherwise go unseen.
    QCOMPARE(read.error.empty(), errorHas.isEmpty());
    if (usable) {
        // The array is indexed by the table's own number, so 20 is a valid index. Table 4 was not
        // listed and has to be off.
        QVERIFY(read.facts->tables[2] && read.facts->tables[3] && read.facts->tables[20] && !read.facts->tables[4]);
        QVERIFY(read.facts->division);
        QCOMPARE(read.facts->upTo, 20);
    } else if (!errorHas.isEmpty()) {
        const std::string message = core::ClassFactsProblem(core::ClassFactsPath(fx.spath("")), read.error);
        QVERIFY(QString::fromStdString(message).endsWith("so every fact is practised."));
    }
}

void TestClassFigures::classFactsAreWrittenWhole()
{
    core::ClassFacts facts;
    facts.tables[6] = facts.tables[7] = facts.tables[8] = true;
    facts.division = true;
    facts.upTo = 10;
    const std::string folder = fx.dirPath().toStdString();
    // The functions that write or remove the file return the reason of a failure; an empty string
    // means success.
    QCOMPARE(core::WriteClassFacts(folder, facts), std::string());
    QCOMPARE(fx.readRaw(core::ClassFactsFileName),
        QByteArray("tavrin-class-facts 1\ntables\t6 7 8\ndivision\tyes\nup-to\t10\n"));
    const core::ClassFactsRead read = core::ReadClassFacts(folder);
    QVERIFY(read.facts && *read.facts == facts);
    // Nothing is left beside it.
    QCOMPARE(fx.files(), QStringList {core::ClassFactsFileName});

    // A folder this account cannot write: the reason, and the old file as it was.
    if (::geteuid() != 0) {
        // Files are created and renamed through the folder's write permission, so taking it away
        // makes the write fail. Root is not held back by these bits, hence the condition on the
        // account.
        QVERIFY(::chmod(fx.dirPath().toLocal8Bit().constData(), 0555) == 0);
        facts.upTo = 20;
        // The result is kept and the mode put back before any check. A failed check leaves the
        // function at once, and the fixture could not then delete a folder without write
        // permission.
        const std::string reason = core::WriteClassFacts(folder, facts);
        ::chmod(fx.dirPath().toLocal8Bit().constData(), 0755);
        QVERIFY(!reason.empty());
        // The new value of 20 must not have reached the file: after a failed write the class still
        // practises by the old choice.
        QVERIFY(core::ReadClassFacts(folder).facts->upTo == 10);
        QCOMPARE(fx.files(), QStringList {core::ClassFactsFileName});
    }
    QCOMPARE(core::RemoveClassFacts(folder), std::string());
    QVERIFY(!core::ReadClassFacts(folder).found);
    // Removing a file that is already gone also counts as success, so the caller need not look
    // first.
    QCOMPARE(core::RemoveClassFacts(folder), std::string());
}

void TestClassFigures::dueTodayKeepsToTheClassFacts()
{
    // Both facts were missed yesterday, so both are due today.
    const std::vector<std::string> lines
        = {line(Today - 1, Fact::Times(7, 8), false, 3000), line(Today - 1, Fact::Times(6, 8), false, 3000)};
    QCOMPARE(figuresOf(lines).dueToday, 2);
    core::ClassFacts sevens;
    sevens.tables[7] = true;
    // 6 x 8 has no factor 7 and drops out, which leaves 7 x 8. The filter changes what is counted
    // as due, not the answers that are read.
    QCOMPARE(figuresOf(lines, &sevens).dueToday, 1);
}

void TestClassFigures::reviewKeepsToTheClassFacts()
{
    core::FactStates states;
    // 7 x 4 was right twice today and quickly, so it is not due, but it is known and can still be
    // named among the weakest.
    for (const std::string &one : {line(Today - 3, Fact::Times(6, 8), false, 3000),
             line(Today - 1, Fact::Times(7, 8), false, 3000), line(Today - 1, Fact::Times(7, 3), true, 4000),
             line(Today, Fact::Times(7, 4), true, 900), line(Today, Fact::Times(7, 4), true, 900)})
        states.AddLine(one);
    core::ClassFacts sevens;
    sevens.tables[7] = true;
    // 7 x 3 was right but slow: still due the next day, as a miss is.
    QCOMPARE(states.Due(Today), (std::vector<Fact> {Fact::Times(6, 8), Fact::Times(7, 3), Fact::Times(7, 8)}));
    QCOMPARE(states.Due(Today, &sevens), (std::vector<Fact> {Fact::Times(7, 3), Fact::Times(7, 8)}));
    // Ten are asked for, but three sevens have been answered: 7 x 8, 7 x 3 and 7 x 4. The list is
    // not filled up with facts from other tables or with ones never seen.
    QVERIFY(states.Weakest(10, &sevens).size() == 3);
    for (const Fact &fact : states.Weakest(10, &sevens))
        QVERIFY(sevens.Contains(fact));
    // Nothing of the eights is due, though 6 x 8 is.
    core::ClassFacts eights;
    eights.tables[8] = true;
    eights.upTo = 10;
    QCOMPARE(states.Due(Today, &eights), (std::vector<Fact> {Fact::Times(6, 8), Fact::Times(7, 8)}));
    core::ClassFacts twos;
    twos.tables[2] = true;
    QVERIFY(states.Due(Today, &twos).empty());
    // None of the answered facts has a factor 2, so there is no next day either. An empty result
    // has to be told apart from a day, which the sevens give.
    QVERIFY(!states.NextDue(Today, &twos));
    QVERIFY(states.NextDue(Today, &sevens));
}

// A field is put in quotes when it holds a comma, a quote or a line end, and a quote inside is
// doubled. The rest is written as it is, including an empty field and bytes beyond ASCII.
void TestClassFigures::csvFieldsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "ANNA"
                           << "ANNA";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "7 x 8 (9), 6 x 7 (2)"
                           << "\"7 x 8 (9), 6 x 7 (2)\"";
    QTest::newRow("quote") << "say \"hi\""
                           << "\"say \"\"hi\"\"\"";
    QTest::newRow("line end") << "a\r\nb"
                              << "\"a\r\nb\"";
    QTest::newRow("UTF-8") << "Zoë ÷ 7"
                           << "Zoë ÷ 7";
}

void TestClassFigures::csvFieldsRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    const std::string field = text.toStdString();
    QCOMPARE(QString::fromStdString(core::CsvField(field)), written);
    const std::string record = core::CsvRecord({field, "x", field});
    // The size is tested first because size() - 2 would wrap round to a huge number for a shorter
    // record and make substr throw.
    QVERIFY(record.size() >= 2 && record.substr(record.size() - 2) == "\r\n");
    // The mark at the front must not end up in the first field. Two records in a row show that a
    // line end inside quotes does not end the record, while the one after the last field does.
    const auto parsed = core::ParseCsv(std::string(core::CsvByteOrderMark) + record + record);
    QVERIFY(parsed);
    const std::vector<std::string> expected {field, "x", field};
    // The CR LF after the last record must not produce a third, empty one.
    QCOMPARE(parsed->size(), std::size_t(2));
    QCOMPARE((*parsed)[0], expected);
    QCOMPARE((*parsed)[1], expected);
}

// Text that breaks the quoting rules is refused as a whole, with no attempt to guess where a field
// was meant to end.
void TestClassFigures::csvThatIsNotCsvIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote inside a plain field") << "ab\"c,d\r\n";
    QTest::newRow("text after the closing quote") << "\"ab\"c,d\r\n";
    QTest::newRow("quote left open") << "\"abc,d\r\n";
}

void TestClassFigures::csvThatIsNotCsvIsRefused()
{
    QFETCH(QString, text);
    QVERIFY(!core::ParseCsv(text.toStdString()));
}

void TestClassFigures::overviewCsvReadsBackAsItsRows()
{
    std::vector<core::PupilFigures> rows(2);
    rows[0] = figuresOf({line(Today, Fact::Times(7, 8), false, 90000), line(Today, Fact::Times(7, 8), true, 1000),
        line(Today - 3, Fact::Times(6, 7), true, 2000)});
    // The pupils are named by hand since figuresOf gives a fixed name, and the second row is left
    // at its defaults apart from the error.
    rows[0].pupil = "ANNA";
    rows[1].pupil = "BEN";
    rows[1].error = "the file could not be read to its end";
    const std::string path = fx.spath("class.csv");
    QCOMPARE(core::WriteCsvFile(path, core::ClassFiguresCsv(rows)), std::string());
    const QByteArray bytes = fx.readRaw("class.csv");
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFPupil,"));
    const auto parsed = core::ParseCsv(bytes.toStdString());
    QVERIFY(parsed);
    // The record of column names and one for each pupil.
    QCOMPARE(parsed->size(), std::size_t(3));
    for (const auto &record : *parsed)
        QCOMPARE(record.size(), std::size_t(15));
    // 6 x 7 was answered right once: not yet fluent (the two newest answers count).
    const std::vector<std::string> anna {
        "ANNA", "3", "1.6", "0.67", "0", "0", "1", "2026-12-16", "2026-12-16", "7 x 8 (1)", "0", "", "", "", ""};
    QCOMPARE((*parsed)[1], anna);
    QCOMPARE((*parsed)[2][0], std::string("BEN"));
    // A pupil without any practice has an empty date here, so the -1 that stands for no day does
    // not get into the file.
    QCOMPARE((*parsed)[2][7], std::string());
    QCOMPARE((*parsed)[2][11], rows[1].error);
}

// Runs with a QCoreApplication but without a window system, so the tests also work where there is
// no display.
QTEST_GUILESS_MAIN(TestClassFigures)
#include "tst_classfigures.moc"
