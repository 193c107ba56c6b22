/*
 * Checks how lines of a pupil's missed-questions file become facts and counts: by the parser
 * alone, by tallies fed line by line, and by reading whole files or a class folder. File tests put
 * exact bytes in the fixture's folder, call one core function and compare the returned counts, so
 * line ends and damaged lines are under the test's control. A TallyResult carries its state beside
 * its counts: found, cancelled and error tell a missing, a stopped and a failed read apart. The
 * append test must call EnsureMissedFile first, because AppendMissedLine takes its path from
 * core::State().
 */
#include "corefixture.h"

#include "core/missedfacts.h"

using core::Fact;
using core::FactKind;

Q_DECLARE_METATYPE(core::Fact)

namespace {

// Folds both outcomes of a parse into one string, so a data row can expect a fact such as "7 x 8"
// or the word "unreadable" in the same column.
QString factText(const std::optional<Fact> &fact)
{
    return fact ? QString::fromStdString(fact->Text()) : QStringLiteral("unreadable");
}

// Has no line end: the append adds its own CR LF, and the test that writes this line raw adds one
// by hand. Both uses hold the same fact, so their counts add up.
std::string Line78()
{
    return "7 x 8 = 56\t ***>  Your answer was  (54)";
}

} // namespace

class TestMissedFacts : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init before and cleanup after each data row, not once per test function, so a file
    // written for one row is not left to the fixture of the next.
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void parsesALine_data();
    void parsesALine();
    void tallyOfAFileWithItsLineEnds_data();
    void tallyOfAFileWithItsLineEnds();
    void lineEndsAtTheEdgeOfARead_data();
    void lineEndsAtTheEdgeOfARead();
    void mostMissedPrefersTheRecentOnEqualCounts();
    void missingFileIsEmptyAndNotAnError();
    void readingNeverBlocksAnAppend();
    void cancelledReadStopsEarly();
    void hostileFilesAreReadInBoundedMemory_data();
    void hostileFilesAreReadInBoundedMemory();
    void classOverviewOfAFolder();

private:
    CoreFixture fx;
};

// Each row: a line as it may stand in a file, and the fact read from it.
void TestMissedFacts::parsesALine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("fact");
    // Compared only when the line was readable, so the unreadable rows leave it empty.
    QTest::addColumn<QString>("expected");
    QTest::newRow("times") << QByteArray("7 x 8 = 56\t ***>  Your answer was  (54)") << "7 x 8"
                           << "56";
    // The file puts the divisor first, while the fact's text puts the dividend first: "7 / 58 =
    // 8r2" is read as 58 / 7, since 7 * 8 + 2 = 58.
    QTest::newRow("division, divisor first") << QByteArray("7 / 58 = 8r2\t ***>  Your answer was  (8r3)") << "58 / 7"
                                             << "8r2";
    QTest::newRow("division without remainder") << QByteArray("7 / 56 = 8\t ***>  Your answer was  (9)") << "56 / 7"
                                                << "8";
    QTest::newRow("Master level times") << QByteArray("57 x 83 = 4731\t ***>  Your answer was  (4000)") << "57 x 83"
                                        << "4731";
    QTest::newRow("Master level division") << QByteArray("20 / 99 = 4r19\t ***>  Your answer was  (4)") << "99 / 20"
                                           << "4r19";
    // The typed answer here is " 1) 2 ", so the first closing parenthesis is not the end of the
    // answer. What was typed has no part in the fact: the expected answer stays 12.
    QTest::newRow("typed answer with blanks and parentheses")
        << QByteArray("3 x 4 = 12\t ***>  Your answer was  ( 1) 2 )") << "3 x 4"
        << "12";
    QTest::newRow("empty typed answer") << QByteArray("3 x 4 = 12\t ***>  Your answer was  ()") << "3 x 4"
                                        << "12";
    QTest::newRow("CR left at the end") << QByteArray("3 x 4 = 12\t ***>  Your answer was  (11)\r") << "3 x 4"
                                        << "12";
    QTest::newRow("hand-written") << QByteArray("7x8=56") << "unreadable"
                                  << "";
    QTest::newRow("hand-written with blanks") << QByteArray("7 x 8 = 56") << "unreadable"
                                              << "";
    // The line has the right shape, but 7 x 8 is not 57. The parser works the answer out again and
    // refuses a line whose own answer is wrong.
    QTest::newRow("expected answer does not fit")
        << QByteArray("7 x 8 = 57\t ***>  Your answer was  (54)") << "unreadable"
        << "";
    // With the divisor first, this line asks for 7 divided by 58, which is 0r7, so 8r2 does not
    // fit and the line is not turned round to make it fit.
    QTest::newRow("division read the other way round")
        << QByteArray("58 / 7 = 8r2\t ***>  Your answer was  (8)") << "unreadable"
        << "";
    QTest::newRow("cut short") << QByteArray("7 x 8 = 56\t ***>  Your ans") << "unreadable"
                               << "";
    QTest::newRow("closing parenthesis lost") << QByteArray("7 x 8 = 56\t ***>  Your answer was  (54") << "unreadable"
                                              << "";
    QTest::newRow("operands emptied by a sign-in")
        << QByteArray(" /  = 8r2\t ***>  Your answer was  (3)") << "unreadable"
        << "";
    // The divisor is the leading 0, so the line must be refused before anything is divided by it.
    QTest::newRow("division by zero") << QByteArray("0 / 5 = 0\t ***>  Your answer was  (3)") << "unreadable"
                                      << "";
    // The product is right and 1234567890 still fits in 32 bits, so it is the size of the number
    // alone that makes this line unreadable.
    QTest::newRow("ten digits") << QByteArray("1234567890 x 1 = 1234567890\t ***>  Your answer was  (1)")
                                << "unreadable"
                                << "";
    // The explicit length keeps the zero byte inside the value; built from the plain literal, the
    // array would end after two bytes.
    QTest::newRow("binary noise") << QByteArray("\x01\xff\x00 x", 4) << "unreadable"
                                  << "";
    QTest::newRow("empty") << QByteArray() << "unreadable"
                           << "";
}

void TestMissedFacts::parsesALine()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, fact);
    QFETCH(QString, expected);
    // The view is given its length, so a zero byte in the line reaches the parser instead of
    // ending the text early.
    const std::optional<Fact> read = core::ParseMissedLine(std::string_view(line.constData(), line.size()));
    QCOMPARE(factText(read), fact);
    if (read)
        QCOMPARE(QString::fromStdString(read->ExpectedAnswer()), expected);
}

// One file content, written with each kind of line end: the same tallies.
void TestMissedFacts::tallyOfAFileWithItsLineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("lone CR") << QByteArray("\r");
}

void TestMissedFacts::tallyOfAFileWithItsLineEnds()
{
    QFETCH(QByteArray, lineEnd);
    const QList<QByteArray> lines {
        "7 x 8 = 56\t ***>  Your answer was  (54)",
        "7 / 19 = 2r5\t ***>  Your answer was  (2r4)",
        "7 x 8 = 56\t ***>  Your answer was  (55)",
        "",
        "my own note: learn the sevens",
        "57 x 83 = 4731\t ***>  Your answer was  (1)",
        "7 / 19 = 2r5\t ***>  Your answer was  (2)",
        "3 / 99 = 33\t ***>  Your answer was  (3)",
    };
    // Joining puts line ends between the lines only, so the eighth line is ended by the end of the
    // file and must still be counted.
    fx.writeRaw("ANNA.MIS", lines.join(lineEnd)); // the last line without a line end

    const core::TallyResult read = core::TallyMissedFile(fx.spath("ANNA.MIS"));
    QVERIFY(read.found);
    QVERIFY(read.error.empty());
    const core::MissedTallies &t = read.tallies;
    // Line numbers start at 1 and count blank lines too. The number of misses is one lower,
    // because the blank fourth line is no miss, while the handwritten note counts as a miss that
    // is unreadable.
    QCOMPARE(t.lastLine, 8);
    QCOMPARE(t.missed, 7);
    QCOMPARE(t.unreadable, 1);
    // 57 x 83 and 99 / 3 lie outside the grids and are counted apart by kind, yet they are still
    // part of the 7 misses.
    QCOMPARE(t.outsideTimes, 1);
    QCOMPARE(t.outsideDivision, 1);
    QCOMPARE(t.Count(Fact::Times(7, 8)), 2);
    QCOMPARE(t.Count(Fact::Times(8, 7)), 0); // a x b and b x a are two facts
    // "7 / 19" in the file is the fact 19 / 7. Looking it up in the file's order, as 7 / 19, must
    // find nothing.
    QCOMPARE(t.Count(Fact::Division(19, 7)), 2);
    QCOMPARE(t.Count(Fact::Division(7, 19)), 0);
    QCOMPARE(t.facts.at(Fact::Times(7, 8)).lastLine, 3);
    QCOMPARE(t.facts.at(Fact::Division(19, 7)).lastLine, 7);
    // Count also finds a fact outside the grids, as long as it is among those kept.
    QCOMPARE(t.Count(Fact::Times(57, 83)), 1);
}

// The file is read 64 KiB at a time; a line end at the edge of a read belongs to
// the line before it, however it falls. The first line, far longer than any fact
// line, is counted unreadable once, without being held.
void TestMissedFacts::lineEndsAtTheEdgeOfARead_data()
{
    QTest::addColumn<int>("firstLineLength");
    QTest::addColumn<QByteArray>("lineEnd");
    // A read takes 65536 bytes. After 65535 bytes of text the CR is the last byte of the first
    // read and the LF the first byte of the second; taken as two line ends, they would make
    // lastLine 3 instead of 2.
    QTest::newRow("CR LF split across two reads") << 65535 << QByteArray("\r\n");
    // The CR ends the first read again, but now a "6" follows. The reader must drop a following LF
    // only if there is one, or it would lose the start of the next fact.
    QTest::newRow("lone CR last in a read") << 65535 << QByteArray("\r");
    // The text fills the first read exactly, so the line has to stay open across the edge until
    // its end arrives in the next one.
    QTest::newRow("LF first in a read") << 65536 << QByteArray("\n");
    QTest::newRow("CR LF first in a read") << 65536 << QByteArray("\r\n");
}

void TestMissedFacts::lineEndsAtTheEdgeOfARead()
{
    QFETCH(int, firstLineLength);
    QFETCH(QByteArray, lineEnd);
    // Starts like a proper 7 x 8 line and is closed by a parenthesis, so only its length speaks
    // against it. The filler leaves one byte for that parenthesis.
    QByteArray first("7 x 8 = 56\t ***>  Your answer was  (");
    first += QByteArray(firstLineLength - first.size() - 1, 'x') + ")";
    QCOMPARE(first.size(), firstLineLength);
    fx.writeRaw("ANNA.MIS", first + lineEnd + "6 x 6 = 36\t ***>  Your answer was  (1)" + lineEnd);
    const core::TallyResult read = core::TallyMissedFile(fx.spath("ANNA.MIS"));
    QCOMPARE(read.tallies.lastLine, 2);
    QCOMPARE(read.tallies.missed, 2);
    QCOMPARE(read.tallies.unreadable, 1);
    // The long line's beginning must not be taken for a whole fact: it is one unreadable miss and
    // adds nothing to 7 x 8.
    QCOMPARE(read.tallies.Count(Fact::Times(7, 8)), 0);
    QCOMPARE(read.tallies.Count(Fact::Times(6, 6)), 1);
}

void TestMissedFacts::mostMissedPrefersTheRecentOnEqualCounts()
{
    core::MissedTallies t;
    for (const char *line : {"2 x 3 = 6\t ***>  Your answer was  (5)", "4 x 4 = 16\t ***>  Your answer was  (1)",
             "2 x 3 = 6\t ***>  Your answer was  (5)", "9 x 9 = 81\t ***>  Your answer was  (1)",
             "4 x 4 = 16\t ***>  Your answer was  (1)", "5 / 10 = 2\t ***>  Your answer was  (1)"})
        t.AddLine(line);
    const auto top = t.MostMissed(3);
    QCOMPARE(int(top.size()), 3);
    QCOMPARE(factText(top[0].first), QString("4 x 4"));  // two misses, the newer
    QCOMPARE(factText(top[1].first), QString("2 x 3"));  // two misses
    QCOMPARE(factText(top[2].first), QString("10 / 5")); // one miss, the newest
    // Asking for more facts than there are gives the four that exist, without padding.
    QCOMPARE(int(t.MostMissed(10).size()), 4);
}

void TestMissedFacts::missingFileIsEmptyAndNotAnError()
{
    const core::TallyResult read = core::TallyMissedFile(fx.spath("NOBODY.MIS"));
    // A pupil without a file has simply missed nothing yet: found tells this from an empty file,
    // and the empty error tells it from a failed read.
    QVERIFY(!read.found);
    QVERIFY(read.error.empty());
    QCOMPARE(read.tallies.missed, 0);
}

// A read under way holds nothing that would refuse the program's own appends.
void TestMissedFacts::readingNeverBlocksAnAppend()
{
    core::State().UserName = "ANNA";
    // Sets the path that AppendMissedLine writes to, so it must run before the callback can
    // append. The content of the file is replaced below, before the read starts.
    core::EnsureMissedFile();
    std::atomic<bool> cancel {false};
    bool appended = false;
    core::ReadControl control {[&](std::int64_t, std::int64_t) {
                                   // The progress callback may run more than once; the flag limits
                                   // it to one append, so the final count is exactly 2.
                                   if (!appended) {
                                       core::AppendMissedLine(Line78());
                                       appended = true;
                                   }
                               },
        &cancel};
    fx.writeRaw("ANNA.MIS", QByteArray(Line78().c_str()) + "\r\n");
    const core::TallyResult read = core::TallyMissedFile(fx.spath("ANNA.MIS"), control);
    QVERIFY(appended);
    // A refused append would show itself as a message, since AppendMissedLine returns nothing that
    // is looked at here.
    QVERIFY(fx.messages.empty());
    QVERIFY(read.error.empty());
    // Counted by a second read. The first may or may not have met the line added under it, so its
    // own count is left unchecked.
    QCOMPARE(core::TallyMissedFile(fx.spath("ANNA.MIS")).tallies.Count(Fact::Times(7, 8)), 2);
}

void TestMissedFacts::cancelledReadStopsEarly()
{
    QByteArray bytes;
    // Each line is 41 bytes, 8.2 million in all, which takes well over a hundred reads of 64 KiB.
    // A read that stops after its first report therefore leaves most of the file unread.
    for (int i = 0; i < 200000; ++i)
        bytes += "7 x 8 = 56\t ***>  Your answer was  (54)\r\n";
    fx.writeRaw("BIG.MIS", bytes);
    std::atomic<bool> cancel {false};
    std::int64_t reports = 0;
    std::int64_t lastDone = 0;
    core::ReadControl control {[&](std::int64_t done, std::int64_t total) {
                                   ++reports;
                                   // Inside the lambda a failed QVERIFY returns from the lambda
                                   // alone; cancel is then not set, and the report count below
                                   // fails as well.
                                   QVERIFY(done <= total);
                                   lastDone = done;
                                   cancel = true;
                               },
        &cancel};
    const core::TallyResult read = core::TallyMissedFile(fx.spath("BIG.MIS"), control);
    QVERIFY(read.cancelled);
    // The flag is set during the first report and must be looked at before another one is made.
    QCOMPARE(reports, 1);
    QVERIFY(lastDone > 0);
    QVERIFY(read.tallies.missed < 200000);

    const core::TallyResult whole = core::TallyMissedFile(fx.spath("BIG.MIS"));
    QVERIFY(!whole.cancelled);
    QCOMPARE(whole.tallies.Count(Fact::Times(7, 8)), 200000);
}

// A class folder: every pupil's file, whatever the case of its extension; other
// files and folders are not pupils.
void TestMissedFacts::classOverviewOfAFolder()
{
    fx.writeRaw("ANNA.MIS",
        "7 x 8 = 56\t ***>  Your answer was  (54)\r\n"
        "6 x 7 = 42\t ***>  Your answer was  (41)\r\n"
        "7 x 8 = 56\t ***>  Your answer was  (57)\r\n"
        "3 / 10 = 3r1\t ***>  Your answer was  (3)\r\n"
        "scribble\r\n"
        "9 x 9 = 81\t ***>  Your answer was  (80)\r\n");
    fx.writeRaw("bob.mis", "");
    fx.writeRaw("notes.txt", "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    fx.writeRaw(".hidden.MIS", "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    QVERIFY(QDir(fx.dirPath()).mkdir("DIR.MIS"));
    // A fixed time in UTC, so the comparison in seconds since the epoch does not depend on the
    // machine's time zone. It is set after the writing, which would otherwise replace it.
    const QDateTime stamp(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC);
    {
        QFile file(fx.path("ANNA.MIS"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    std::vector<core::PupilOverview> rows = core::ClassOverview(fx.dirPath().toStdString());
    // The order of the rows is not relied on, so they are sorted here; in byte order "ANNA" comes
    // before "bob".
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.pupil < b.pupil; });
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(QString::fromStdString(rows[0].pupil), QString("ANNA"));
    QCOMPARE(rows[0].missed, 6);
    QCOMPARE(rows[0].unreadable, 1);
    QCOMPARE(rows[0].modified, stamp.toSecsSinceEpoch());
    QStringList top;
    for (const Fact &fact : rows[0].mostMissed)
        top << factText(fact);
    QCOMPARE(top, (QStringList {"7 x 8", "9 x 9", "10 / 3"}));
    QCOMPARE(QString::fromStdString(rows[1].pupil), QString("bob"));
    QCOMPARE(rows[1].missed, 0);
    QVERIFY(rows[1].mostMissed.empty());
}

namespace {
// A field of /proc/self/status in kB: the resident memory, or its peak since the
// last reset.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The field name includes its colon. From "VmRSS:    5120 kB" the rest is trimmed to "5120
        // kB", and the part before the blank gives 5120.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
} // namespace

void TestMissedFacts::hostileFilesAreReadInBoundedMemory_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("a million distinct facts beyond the grids") << 0;
    QTest::newRow("one line of 50 MB") << 1;
}

void TestMissedFacts::hostileFilesAreReadInBoundedMemory()
{
    // Written a block at a time, so that making the file costs no memory itself.
    QFETCH(int, kind);
    {
        QFile file(fx.path("ANNA.MIS"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray block;
        if (kind == 0) {
            for (int i = 0; i < 1000000; ++i) {
                // Both operands run from 21 to 1020: i = 1001 gives 22 x 22, and the last i gives
                // 1020 x 1020. No pair comes twice, so every line is a new fact outside the grids.
                const int a = 21 + i % 1000, b = 21 + i / 1000;
                block += QByteArray::number(a) + " x " + QByteArray::number(b) + " = " + QByteArray::number(a * b)
                    + "\t ***>  Your answer was  (1)\r\n";
                if (block.size() > (1 << 20)) {
                    QCOMPARE(file.write(block), block.size());
                    block.clear();
                }
            }
        } else {
            // Fifty blocks of 1 MiB without a line end make a single line, closed by the CR LF
            // that is written last.
            block = QByteArray(1 << 20, '7');
            for (int i = 0; i < 50; ++i)
                QCOMPARE(file.write(block), block.size());
            block = "\r\n";
        }
        QCOMPARE(file.write(block), block.size());
    }
    // Linux resets the peak to the present when asked to.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        QSKIP("the peak memory cannot be reset here");
    // QFile buffers what is written, so the reset is handed to the kernel at this point. It has to
    // happen before the starting value is taken.
    clear.close();
    const qint64 before = statusKb("VmRSS:");

    const core::TallyResult read = core::TallyMissedFile(fx.spath("ANNA.MIS"));

    // The peak is compared with the memory in use just before the read, so what is measured is the
    // highest growth during it, even if the memory was given back.
    const qint64 grown = statusKb("VmHWM:") - before;
    QVERIFY(read.error.empty());
    QCOMPARE(read.tallies.missed, kind == 0 ? 1000000 : 1);
    QCOMPARE(read.tallies.unreadable, kind == 0 ? 0 : 1);
    // A generous limit: the facts kept are bounded, and no line is held whole.
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("reading took %1 kB more").arg(grown)));
    if (kind == 0) {
        // Counting goes on after the limit on kept facts is reached: a million are counted,
        // MaxOutsideFacts are held, and the rest appear only as a number.
        QCOMPARE(read.tallies.outsideTimes, 1000000);
        QCOMPARE(read.tallies.outsideKept, core::MaxOutsideFacts);
        QCOMPARE(read.tallies.outsideNotKept, 1000000 - core::MaxOutsideFacts);
    }
}

QTEST_GUILESS_MAIN(TestMissedFacts)
#include "tst_missedfacts.moc"
