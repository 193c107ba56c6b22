/*
 * Checks the answer log from the text of one line up to the file on disk: lines written and read
 * back, lines refused, day numbers against calendar dates, the local time with its offset, the
 * log's path, and appends that succeed, fail or are refused. Most tests come as a pair: the slot
 * ending in _data fills a table, and Qt Test runs the slot of the same name once for each row.
 * init() and cleanup() surround every row, so rows share no folder and no recorded message. The
 * shared state, the fault hook and the read-only flag belong to the whole process, so they are put
 * back between rows.
 */
#include "corefixture.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "core/answerlog.h"
#include "core/startup.h"
#include "tests/asaccount.h"

using core::Fact;
using core::LoggedAnswer;
using core::PracticeKind;
using platform::FileOp;

// Lets a Fact be the type of a table column: addColumn<Fact>, the << of a row and QFETCH pass it
// through Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(core::Fact)

class TestAnswerLog : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup()
    {
        // Reset here and not at the end of the test that sets it, because a failed QVERIFY returns
        // from the test at once, while cleanup() still runs. A flag left on would make the appends
        // of later tests write nothing.
        core::SetReadOnlyStart(false);
        fx.tearDown();
    }

    void answerLinesRoundTrip_data();
    void answerLinesRoundTrip();
    void foreignLinesAreRejected_data();
    void foreignLinesAreRejected();
    void days_data();
    void days();
    void dayTextsThatAreNoDays_data();
    void dayTextsThatAreNoDays();
    void localTimeCarriesItsOffset_data();
    void localTimeCarriesItsOffset();

    void logPathBesideTheMissedFile_data();
    void logPathBesideTheMissedFile();
    void appendWritesTheHeaderOnceAndLfLines();
    void appendFailureIsReportedAndLeavesNoHalfLine_data();
    void appendFailureIsReportedAndLeavesNoHalfLine();
    void appendRefusesWhatIsNoOrdinaryFileOfOurs_data();
    void appendRefusesWhatIsNoOrdinaryFileOfOurs();
    void readOnlyStartWritesNothing();

private:
    CoreFixture fx;
};

namespace {

// A valid line, from which the rejections below each change one thing.
constexpr char ValidLine[] = "2026-12-15T09:41:07+01:00\ttable\t7x8\t56\t54\twrong\t2310";

// Builds the answer a line should stand for. The day is taken from the first ten characters of
// `when`, so the two agree; a text that is no day gives -1. `typed` is a C string and ends at its
// first NUL byte.
LoggedAnswer answerOf(const char *when, PracticeKind kind, Fact fact, const char *typed, bool right, std::int64_t ms)
{
    LoggedAnswer answer;
    answer.when = when;
    answer.day = core::ParseDayText(std::string_view(when).substr(0, 10)).value_or(-1);
    answer.kind = kind;
    answer.fact = fact;
    answer.expected = fact.ExpectedAnswer();
    answer.typed = typed;
    answer.right = right;
    answer.ms = ms;
    return answer;
}

// Sets TZ for the life of the object and restores it after.
class TimeZone {
public:
    explicit TimeZone(const char *zone)
    {
        // The old value is copied before setenv, since the pointer getenv returns may no longer
        // hold it once the variable is changed.
        if (const char *old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A variable that was not set is removed again instead of being set to an empty text, which
    // the C library treats differently from no TZ. tzset() then makes the library take up the
    // restored value.
    ~TimeZone()
    {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at all; an empty string inside means it was set to nothing.
    std::optional<std::string> old_;
};

} // namespace

// Each row gives an answer and the exact bytes of its line, so a change of the format shows here
// even if writer and reader change together. `typedBack` differs from `typed` in the rows where
// the writer replaces characters.
void TestAnswerLog::answerLinesRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Fact>("fact");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("typedBack"); // as the parsed line holds it

    QTest::newRow("times, wrong, table") << int(PracticeKind::Table) << Fact::Times(7, 8) << QByteArray("54") << false
                                         << qint64(2310)
                                         << QByteArray("2026-12-15T09:41:07+01:00\ttable\t7x8\t56\t54\twrong\t2310")
                                         << QByteArray("54");
    // 58 divided by 7 is 8 with 2 left over, so the expected answer is written "8r2"; the next
    // row, 56 by 7, leaves nothing over and is written as a plain "8".
    QTest::newRow("division with remainder, random")
        << int(PracticeKind::Random) << Fact::Division(58, 7) << QByteArray("8r2") << true << qint64(0)
        << QByteArray("2026-12-15T09:41:07+01:00\trandom\t58:7\t8r2\t8r2\tright\t0") << QByteArray("8r2");
    QTest::newRow("division without remainder, missed")
        << int(PracticeKind::Missed) << Fact::Division(56, 7) << QByteArray("8") << true << qint64(999)
        << QByteArray("2026-12-15T09:41:07+01:00\tmissed\t56:7\t8\t8\tright\t999") << QByteArray("8");
    // The quotient is 0 but 3 is left over, so "0r3" is expected and a typed "0" is wrong.
    QTest::newRow("dividend below divisor, review")
        << int(PracticeKind::Review) << Fact::Division(3, 7) << QByteArray("0") << false << qint64(12)
        << QByteArray("2026-12-15T09:41:07+01:00\treview\t3:7\t0r3\t0\twrong\t12") << QByteArray("0");
    QTest::newRow("three-digit operands, check")
        << int(PracticeKind::Check) << Fact::Times(999, 100) << QByteArray("99900") << true << qint64(999999999)
        << QByteArray("2026-12-15T09:41:07+01:00\tcheck\t999x100\t99900\t99900\tright\t999999999")
        << QByteArray("99900");
    // A tab in the typed text would add an eighth field and a CR would put a line end into the
    // line. Both become blanks, so "1\t2\r" comes back as "1 2 " and the original characters are
    // lost.
    QTest::newRow("typed tab and CR written as blanks")
        << int(PracticeKind::Table) << Fact::Times(3, 4) << QByteArray("1\t2\r") << false << qint64(40)
        << QByteArray("2026-12-15T09:41:07+01:00\ttable\t3x4\t12\t1 2 \twrong\t40") << QByteArray("1 2 ");
    // Bytes above 127 pass through unchanged, whatever encoding they came from; just the LF is
    // replaced.
    QTest::newRow("typed LF and 8-bit bytes")
        << int(PracticeKind::Table) << Fact::Times(3, 4) << QByteArray("\n\xe9\xff") << false << qint64(40)
        << QByteArray("2026-12-15T09:41:07+01:00\ttable\t3x4\t12\t \xe9\xff\twrong\t40") << QByteArray(" \xe9\xff");
    QTest::newRow("nothing typed") << int(PracticeKind::Table) << Fact::Times(1, 1) << QByteArray() << false
                                   << qint64(5) << QByteArray("2026-12-15T09:41:07+01:00\ttable\t1x1\t1\t\twrong\t5")
                                   << QByteArray();
    // 5000000000 ms does not fit in 32 bits either, hence the qint64 column. It is cut to
    // 999999999, the largest time with nine digits, which the reader still accepts.
    QTest::newRow("a time past nine digits is written as the longest")
        << int(PracticeKind::Table) << Fact::Times(2, 2) << QByteArray("4") << true << qint64(5000000000)
        << QByteArray("2026-12-15T09:41:07+01:00\ttable\t2x2\t4\t4\tright\t999999999") << QByteArray("4");
}

void TestAnswerLog::answerLinesRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(Fact, fact);
    QFETCH(QByteArray, typed);
    QFETCH(bool, right);
    QFETCH(qint64, ms);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, typedBack);
    // The temporary string behind c_str() lives until the end of this statement, and answerOf
    // copies the characters into the answer before that.
    const LoggedAnswer answer
        = answerOf("2026-12-15T09:41:07+01:00", PracticeKind(kind), fact, typed.toStdString().c_str(), right, ms);

    const std::string written = core::FormatAnswerLine(answer);
    QCOMPARE(QByteArray::fromStdString(written), line);

    // The typed text and the time are the two fields writing may alter; everything else has to
    // come back as it went in.
    LoggedAnswer expected = answer;
    expected.typed = typedBack.toStdString();
    expected.ms = std::min<qint64>(ms, 999999999);
    // A single CR at the end is accepted, so a log whose lines end in CR LF can still be read. Two
    // CRs are refused, see the foreign lines below.
    for (const std::string &read : {written, written + "\r"}) {
        const std::optional<LoggedAnswer> parsed = core::ParseAnswerLine(read);
        QVERIFY(parsed);
        QCOMPARE(parsed->day, core::DayOf(2026, 12, 15));
        QVERIFY(*parsed == expected);
    }
    QCOMPARE(QString(core::PracticeKindName(PracticeKind(kind))),
        QString::fromLatin1(line.split('\t')[1])); // the kind's name as the line holds it
    QCOMPARE(core::ParsePracticeKind(core::PracticeKindName(PracticeKind(kind))), PracticeKind(kind));
}

// Each row changes one thing in a valid line, so the refusal can be put down to that change. Where
// a changed fact would also make the expected answer wrong, the row usually corrects that answer
// too.
void TestAnswerLog::foreignLinesAreRejected_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray valid = ValidLine;
    // Replaces one tab-separated field, counted from 0: time, kind, fact, expected answer, typed
    // text, verdict, milliseconds. A value holding a tab raises the number of fields.
    const auto with = [&](int field, const QByteArray &value) {
        QList<QByteArray> fields = valid.split('\t');
        fields[field] = value;
        return fields.join('\t');
    };
    QTest::newRow("six fields") << valid.left(valid.lastIndexOf('\t'));
    QTest::newRow("eight fields (a tab typed)") << with(4, "5\t4");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("the header") << QByteArray(core::AnswerLogHeader);
    QTest::newRow("a summary line") << QByteArray("=\t7x8\t1\t0\t0\t0\t2310\t0\t-1\t-\t1\t2026-12-15\t2026-12-16"
                                                  "\t2026-12-15\t2026-12-15");
    QTest::newRow("a missed-questions line") << QByteArray("7 x 8 = 56\t ***>  Your answer was  (54)");
    QTest::newRow("time in UTC as Z") << with(0, "2026-12-15T08:41:07Z");
    QTest::newRow("time without offset") << with(0, "2026-12-15T09:41:07");
    QTest::newRow("offset without colon") << with(0, "2026-12-15T09:41:07+0100");
    QTest::newRow("no T") << with(0, "2026-12-15 09:41:07+01:00");
    QTest::newRow("February 30th") << with(0, "2026-02-30T09:41:07+01:00");
    // 2100 can be divided by 100 but not by 400, so it has no February 29th.
    QTest::newRow("February 29th of a common year") << with(0, "2100-02-29T09:41:07+01:00");
    QTest::newRow("month 13") << with(0, "2026-13-15T09:41:07+01:00");
    QTest::newRow("hour 24") << with(0, "2026-12-15T24:00:00+01:00");
    QTest::newRow("minute 60") << with(0, "2026-12-15T09:60:07+01:00");
    QTest::newRow("before 1970") << with(0, "1969-12-31T23:59:59+01:00");
    QTest::newRow("letters in the time") << with(0, "2026-12-15T09:4a:07+01:00");
    QTest::newRow("unknown kind") << with(1, "drill");
    QTest::newRow("kind in capitals") << with(1, "Table");
    QTest::newRow("fact with blanks") << with(2, "7 x 8");
    QTest::newRow("fact with a leading zero") << with(2, "07x8");
    QTest::newRow("fact with a zero operand") << with(2, "0x8");
    // The expected answer is set to 8000, the true product of 1000 and 8, which leaves the four
    // digits of the operand as the reason for the refusal.
    QTest::newRow("fact with a four-digit operand") << with(3, "8000").replace("7x8", "1000x8");
    QTest::newRow("fact with a negative operand") << with(2, "-7x8");
    QTest::newRow("fact without a second operand") << with(2, "7x");
    QTest::newRow("division by zero") << with(2, "56:0").replace("\t56\t", "\t0\t");
    // The tabs in the pattern keep the replacement to the expected answer; without them the 56
    // inside the fact would be changed as well.
    QTest::newRow("fact with a division sign") << with(2, "56/7").replace("\t56\t", "\t8\t");
    QTest::newRow("expected answer not the product") << with(3, "54");
    QTest::newRow("expected answer with a leading zero") << with(3, "056");
    QTest::newRow("division's remainder left out") << with(2, "58:7").replace("\t56\t", "\t8\t");
    // 56 divided by 7 may be written as "8" alone. Refusing "8r0" leaves each answer a single
    // spelling.
    QTest::newRow("division's zero remainder written") << with(2, "56:7").replace("\t56\t", "\t8r0\t");
    QTest::newRow("verdict in capitals") << with(5, "Wrong");
    QTest::newRow("verdict as a number") << with(5, "0");
    QTest::newRow("negative time") << with(6, "-5");
    QTest::newRow("time with a leading zero") << with(6, "02310");
    // One more than 999999999, the largest time the writer puts into a line.
    QTest::newRow("time of ten digits") << with(6, "1000000000");
    QTest::newRow("time with a fraction") << with(6, "2310.5");
    QTest::newRow("no time") << with(6, "");
    // The writer turns a typed CR into a blank, so a CR in the middle of a line did not come from
    // it.
    QTest::newRow("CR inside the typed text") << with(4, "5\r4");
    QTest::newRow("two CRs at the end") << valid + "\r\r";
    QTest::newRow("blank after the time") << valid + " ";
}

void TestAnswerLog::foreignLinesAreRejected()
{
    // If the valid line itself became unreadable, every row below would be refused for the wrong
    // reason and the test would still pass.
    QFETCH(QByteArray, line);
    // The line each row changes is itself readable.
    QVERIFY(core::ParseAnswerLine(ValidLine));
    QVERIFY2(!core::ParseAnswerLine(line.toStdString()), line.constData());
}

// Days are counted from 1970-01-01 as day 0, so December 31st of that year is 364. The rows lie
// where a calendar calculation tends to slip: leap days, century years and the ends of the range.
void TestAnswerLog::days_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("the first day") << 1970 << 1 << 1 << qint64(0) << "1970-01-01";
    QTest::newRow("the end of 1970") << 1970 << 12 << 31 << qint64(364) << "1970-12-31";
    QTest::newRow("a leap day") << 1972 << 2 << 29 << qint64(789) << "1972-02-29";
    QTest::newRow("leap day of a year divisible by 400") << 2000 << 2 << 29 << qint64(11016) << "2000-02-29";
    QTest::newRow("the day after it") << 2000 << 3 << 1 << qint64(11017) << "2000-03-01";
    QTest::newRow("a leap day of now") << 2024 << 2 << 29 << qint64(19782) << "2024-02-29";
    QTest::newRow("an answer's day") << 2026 << 12 << 15 << qint64(20802) << "2026-12-15";
    // The largest signed 32-bit number of seconds, 2147483647, divided by 86400 gives 24855 whole
    // days. The next row fails if days are worked out through 32-bit seconds.
    QTest::newRow("the last day of 32-bit seconds") << 2038 << 1 << 19 << qint64(24855) << "2038-01-19";
    QTest::newRow("the day after") << 2038 << 1 << 20 << qint64(24856) << "2038-01-20";
    QTest::newRow("no leap day in 2100") << 2100 << 2 << 28 << qint64(47540) << "2100-02-28";
    QTest::newRow("March 2100 follows February 28th") << 2100 << 3 << 1 << qint64(47541) << "2100-03-01";
    QTest::newRow("the last day written") << 9999 << 12 << 31 << qint64(2932896) << "9999-12-31";
}

void TestAnswerLog::days()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(core::DayOf(year, month, day), number);
    QCOMPARE(QString::fromStdString(core::DayText(number)), text);
    QCOMPARE(core::ParseDayText(text.toStdString()), std::optional<core::Day>(number));
    // The days either side, across months and years, read back as themselves.
    for (const qint64 next : {number - 1, number + 1}) {
        const std::optional<core::Day> read = core::ParseDayText(core::DayText(next));
        // Two neighbours fall outside the range: -1, before the first row, and 2932897, after the
        // last. Whatever DayText gives for them must not be read back as a day.
        const bool written = next >= 0 && next <= core::DayOf(9999, 12, 31);
        QCOMPARE(read, written ? std::optional<core::Day>(next) : std::optional<core::Day>());
    }
}

void TestAnswerLog::dayTextsThatAreNoDays_data()
{
    QTest::addColumn<QString>("text");
    // The texts cover missing zeros, other separators, a sign, a trailing blank and days a month
    // does not have. April 31st and February 29th of 2025 would pass a check that merely kept the
    // day between 1 and 31.
    for (const char *text : {"", "-", "2026-1-15", "2026-01-5", "26-01-15", "2026/01/15", "2026-00-10", "2026-01-00",
             "2026-04-31", "2025-02-29", "1900-02-29", "1969-12-31", "+2026-01-15", "2026-01-15 ", "20260115"})
        QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
}

void TestAnswerLog::dayTextsThatAreNoDays()
{
    QFETCH(QString, text);
    QCOMPARE(core::ParseDayText(text.toStdString()), std::optional<core::Day>());
}

void TestAnswerLog::localTimeCarriesItsOffset_data()
{
    QTest::addColumn<QString>("zone"); // POSIX TZ: the sign is west of UTC
    QTest::addColumn<QString>("offset");
    QTest::newRow("UTC") << "UTC0"
                         << "+00:00";
    QTest::newRow("one hour east") << "CET-1"
                                   << "+01:00";
    QTest::newRow("half hours east") << "IST-5:30"
                                     << "+05:30";
    // A negative offset with minutes: the sign stands once, before the hours, and the minutes must
    // not be printed with a sign of their own.
    QTest::newRow("west") << "NST3:30"
                          << "-03:30";
}

void TestAnswerLog::localTimeCarriesItsOffset()
{
    QFETCH(QString, zone);
    QFETCH(QString, offset);
    // Has to exist before the first call that asks for local time. Its destructor puts the zone
    // back also when a failed check returns early.
    const TimeZone inZone(zone.toLatin1().constData());
    // The day is taken before and after the time, so a midnight that passes between the calls does
    // not fail the test: the time's day may equal either one.
    const core::Day before = core::TodayLocal();
    const std::string now = core::LocalTimeNow();
    const core::Day after = core::TodayLocal();

    QVERIFY2(QString::fromStdString(now).endsWith(offset), now.c_str());
    // The time reads back as an answer line's, on the local day.
    LoggedAnswer answer = answerOf(now.c_str(), PracticeKind::Table, Fact::Times(2, 3), "6", true, 100);
    const std::optional<LoggedAnswer> parsed = core::ParseAnswerLine(core::FormatAnswerLine(answer));
    QVERIFY2(parsed, now.c_str());
    QVERIFY(parsed->day == before || parsed->day == after);
    // Compares with the UTC day from the system clock. The offsets in the table are all under a
    // day, so the local day can be at most one away; this catches a day count that is wrong but
    // agrees with itself.
    const std::time_t seconds = std::time(nullptr);
    QVERIFY(std::abs(before - seconds / 86400) <= 1);
}

void TestAnswerLog::logPathBesideTheMissedFile_data()
{
    QTest::addColumn<QString>("missed");
    QTest::addColumn<QString>("log");
    QTest::newRow("capitals") << "ANNA.MIS"
                              << "ANNA.ANS";
    QTest::newRow("small letters") << "bob.mis"
                                   << "bob.ans";
    QTest::newRow("mixed case, in a folder") << "/x/Mix.Mis"
                                             << "/x/Mix.Ans";
    QTest::newRow("each letter in its own case") << "/x/y/z.mIs"
                                                 << "/x/y/z.aNs";
    QTest::newRow("another extension") << "x.txt"
                                       << "";
    // There is no dot before "mis", so it is a file name and not an extension; the answer is an
    // empty path, meaning no log.
    QTest::newRow("mis not as the extension") << "/x/mis"
                                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAnswerLog::logPathBesideTheMissedFile()
{
    QFETCH(QString, missed);
    QFETCH(QString, log);
    QCOMPARE(QString::fromStdString(core::AnswerLogPath(missed.toStdString())), log);

    // UserAnswerLogPath takes the missed file's path from the shared state, so the same rows check
    // both functions.
    core::State().UserFilePath = missed.toStdString();
    QCOMPARE(QString::fromStdString(core::UserAnswerLogPath()), log);
}

void TestAnswerLog::appendWritesTheHeaderOnceAndLfLines()
{
    const std::string log = fx.spath("ANNA.ANS");
    const QByteArray header = QByteArray(core::AnswerLogHeader) + "\n";
    QVERIFY(core::AppendAnswerLine(log, "first"));
    QVERIFY(core::AppendAnswerLine(log, "second"));
    QCOMPARE(fx.readRaw("ANNA.ANS"), header + "first\nsecond\n");

    // Line ends inside a line would start another one: they are written as blanks.
    QVERIFY(core::AppendAnswerLine(log, "a\rb\nc"));
    QCOMPARE(fx.readRaw("ANNA.ANS"), header + "first\nsecond\na b c\n");

    // An emptied file, and one deleted meanwhile (the users dialog), start anew.
    fx.writeRaw("ANNA.ANS", {});
    QVERIFY(core::AppendAnswerLine(log, "after emptying"));
    QCOMPARE(fx.readRaw("ANNA.ANS"), header + "after emptying\n");
    QVERIFY(QFile::remove(fx.path("ANNA.ANS")));
    QVERIFY(core::AppendAnswerLine(log, "after deleting"));
    QCOMPARE(fx.readRaw("ANNA.ANS"), header + "after deleting\n");

    // A file with lines gets no header, even when its first line is another one.
    fx.writeRaw("BOB.ANS", "something\n");
    QVERIFY(core::AppendAnswerLine(fx.spath("BOB.ANS"), "next"));
    QCOMPARE(fx.readRaw("BOB.ANS"), QByteArray("something\nnext\n"));
    // Exactly the two logs: the appends leave no lock file or temporary file in the pupils'
    // folder.
    QCOMPARE(fx.files(), (QStringList {"ANNA.ANS", "BOB.ANS"}));
    QVERIFY(fx.messages.empty());
}

// The steps are stored as int because FileOp is not declared to Qt's meta-type system. Each row
// makes one step of an append fail with the given errno value.
void TestAnswerLog::appendFailureIsReportedAndLeavesNoHalfLine_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::addColumn<bool>("newFile"); // the line would have started the log
    QTest::newRow("open, permission") << int(FileOp::OpenAppend) << EACCES << false;
    QTest::newRow("lock, device") << int(FileOp::Lock) << EIO << false;
    QTest::newRow("write, disk full") << int(FileOp::Write) << ENOSPC << false;
    QTest::newRow("write of a new log, disk full") << int(FileOp::Write) << ENOSPC << true;
}

void TestAnswerLog::appendFailureIsReportedAndLeavesNoHalfLine()
{
    QFETCH(int, op);
    QFETCH(int, err);
    QFETCH(bool, newFile);
    const std::string log = fx.spath("ANNA.ANS");
    // For a new log this is empty. readRaw also returns an empty array for a file that does not
    // exist, so the comparison after the failure accepts both an empty file and none.
    const QByteArray before = newFile ? QByteArray() : QByteArray(core::AnswerLogHeader) + "\nfirst\n";
    if (!newFile)
        fx.writeRaw("ANNA.ANS", before);
    // The hook is asked at each file step: a number other than 0 makes that step fail with it as
    // errno, and 0 lets it go ahead.
    platform::SetFileFaultHook([&](FileOp step, const std::string &) { return step == FileOp(op) ? err : 0; });

    QVERIFY(!core::AppendAnswerLine(log, "lost"));

    // Taken out before the second append, which has to reach the real file to show that the
    // failure left no lock or half-written state behind.
    platform::SetFileFaultHook({});
    QCOMPARE(fx.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(fx.messages[0].text);
    QVERIFY2(text.startsWith("This answer could not be written to the answer log:\n" + fx.path("ANNA.ANS") + "\n"),
        qPrintable(text));
    QVERIFY2(text.endsWith(QString::fromLocal8Bit(std::strerror(err))), qPrintable(text));
    QCOMPARE(fx.messages[0].icon, platform::MsgIcon::Exclamation);
    QCOMPARE(fx.readRaw("ANNA.ANS"), before);

    // Nothing is held: the next answer is written, with the header when the log is new.
    QVERIFY(core::AppendAnswerLine(log, "next"));
    QCOMPARE(fx.readRaw("ANNA.ANS"), (newFile ? QByteArray(core::AnswerLogHeader) + "\n" : before) + "next\n");
}

void TestAnswerLog::appendRefusesWhatIsNoOrdinaryFileOfOurs_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "pipe"
                                << "it is a named pipe, not an ordinary file";
    QTest::newRow("link to a device") << "device"
                                      << "it is a character device, not an ordinary file";
    QTest::newRow("another account's link to a file of ours") << "foreign link"
                                                              << "it is a symbolic link of the account nobody";
}

void TestAnswerLog::appendRefusesWhatIsNoOrdinaryFileOfOurs()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const std::string log = fx.spath("ANNA.ANS");
    QVERIFY(QDir(fx.dirPath()).mkpath("home"));
    const QByteArray ours = "private\n";
    fx.writeRaw("home/private.txt", ours);
    if (what == "pipe") {
        QCOMPARE(::mkfifo(log.c_str(), 0600), 0);
    } else if (what == "device") {
        // Writing to /dev/null would succeed and the answer would be lost without a message, so
        // the refusal has to come from the kind of file and not from a failed write.
        QVERIFY(QFile::link("/dev/null", fx.path("ANNA.ANS")));
    } else {
        if (::geteuid() != 0)
            QSKIP("only root can give a link to another account");
        QVERIFY(QFile::link(fx.path("home/private.txt"), fx.path("ANNA.ANS")));
        // lchown changes the owner of the link itself. chown would follow it and give away the
        // file in home instead, and the case would no longer be tested.
        QCOMPARE(::lchown(log.c_str(), testsupport::OtherAccount, testsupport::OtherGroup), 0);
    }
    // lstat describes the entry itself, not what a link points to. The same inode and mode
    // afterwards show that the refusal did not delete the entry and put a new file in its place.
    struct stat before { };
    QCOMPARE(::lstat(log.c_str(), &before), 0);

    // A pipe without a reader would block an open for writing: the refusal must not wait.
    QVERIFY(!core::AppendAnswerLine(log, "2026-12-15T09:41:07+01:00\ttable\t7x8\t56\t54\twrong\t2310"));

    QCOMPARE(fx.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(fx.messages[0].text);
    QVERIFY2(text.startsWith("This answer could not be written to the answer log:\n" + fx.path("ANNA.ANS") + "\n"),
        qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    struct stat after { };
    QCOMPARE(::lstat(log.c_str(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(fx.readRaw("home/private.txt"), ours);
    // files() asks for QDir::System entries too; without that a named pipe would be left out of
    // the list.
    QCOMPARE(fx.files(), (QStringList {"ANNA.ANS", "home"}));
}

// A read-only start is no failure: the append returns false, but nothing is created and the pupil
// sees no message.
void TestAnswerLog::readOnlyStartWritesNothing()
{
    core::SetReadOnlyStart(true);
    QVERIFY(!core::AppendAnswerLine(fx.spath("ANNA.ANS"), "line"));
    QVERIFY(fx.files().isEmpty());
    QVERIFY(fx.messages.empty());
}

QTEST_APPLESS_MAIN(TestAnswerLog)
#include "tst_answerlog.moc"
