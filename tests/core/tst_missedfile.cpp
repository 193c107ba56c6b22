/*
 * Checks the life of a pupil's missed-questions file: created or found at sign-in, appended to,
 * counted and read, and halved once it reaches 32000 bytes. The functions share core::State():
 * EnsureMissedFile takes UserName and sets UserFilePath and UserFileSize, and AppendMissedLine and
 * TrimMissedFile then work on that path, so tests that skip the sign-in set it themselves. Halving
 * writes the newer lines to Question.New and renames that over the pupil's file, which is why many
 * tests look for leftovers of that name. Failures are made through a hook on single file
 * operations and seen through the messages the fixture collects.
 */
#include "corefixture.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "core/missedfacts.h"
#include "platform/runtime/textfile.h"
#include "tests/asaccount.h"

using platform::FileOp;

class TestMissedFile : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void formatsLines_data();
    void formatsLines();

    void signInCreatesAnEmptyFileOnce();
    void signInFindsTheFileWhateverItsCase();
    void signInCreationFailureIsReported_data();
    void signInCreationFailureIsReported();
    void sizeThreshold_data();
    void sizeThreshold();

    void appendWritesCrLfAndKeepsBytes();
    void appendKeepsOneLinePerAnswer_data();
    void appendKeepsOneLinePerAnswer();
    void appendFailureIsReportedAndCountsStand_data();
    void appendFailureIsReportedAndCountsStand();

    void countAndReadLines_data();
    void countAndReadLines();
    void missingFileCountsNothingQuietly();
    void readMatchesTheNameWhateverItsCase();

    void halvingKeepsTheNewerHalf_data();
    void halvingKeepsTheNewerHalf();
    void staleQuestionNewNeverMixesIn();
    void halvingSurvivesAFailureAtEveryStep();
    void halvingErrorNumbers_data();
    void halvingErrorNumbers();
    void halvingOfAFileAlreadyOpenStopsQuietly();
    void halvingKeepsTheFileWhereItLivesWithItsPermissions_data();
    void halvingKeepsTheFileWhereItLivesWithItsPermissions();
    void halvingWaitsForAQuestionNewInUseAndNeverSharesIt();
    void anotherAccountsLinkNeverLeadsToOurFiles_data();
    void anotherAccountsLinkNeverLeadsToOurFiles();
    void halvingNeverTakesAnotherAccountsFileOver_data();
    void halvingNeverTakesAnotherAccountsFileOver();
    void fileThatIsNotOrdinaryIsRefusedWithoutWaiting_data();
    void fileThatIsNotOrdinaryIsRefusedWithoutWaiting();
    void signInListsTheFolderAtMostOnce_data();
    void signInListsTheFolderAtMostOnce();

private:
    void signIn(const char *name);
    QList<QByteArray> splitLines(const QByteArray &bytes) const;
    CoreFixture fx;
};

// Stands in for a real sign-in. The name must be in the state before EnsureMissedFile runs,
// because the file's name is built from it; a file that is large enough is halved in the same
// call.
void TestMissedFile::signIn(const char *name)
{
    core::State().UserName = name;
    core::EnsureMissedFile();
}

QList<QByteArray> TestMissedFile::splitLines(const QByteArray &bytes) const
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

void TestMissedFile::formatsLines_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    // Operands arrive with a leading blank and the operator with a blank on both sides. The
    // operands' blanks are dropped, so " 7", " x " and " 8" give "7 x 8" and not " 7 x  8".
    QTest::newRow("wrong times answer") << QStringList {" 7", " x ", " 8", "56", "54"}
                                        << "7 x 8 = 56\t ***>  Your answer was  (54)";
    QTest::newRow("wrong division answer")
        << QStringList {" 7", " / ", " 58", "8r2", "8r3"} << "7 / 58 = 8r2\t ***>  Your answer was  (8r3)";
    QTest::newRow("division without remainder")
        << QStringList {" 7", " / ", " 56", "8", "9"} << "7 / 56 = 8\t ***>  Your answer was  (9)";
    // The typed answer is the one field kept exactly as entered, outer blanks included.
    QTest::newRow("typed blanks and letters kept")
        << QStringList {" 3", " x ", " 4", "12", " 1 2a "} << "3 x 4 = 12\t ***>  Your answer was  ( 1 2a )";
}

void TestMissedFile::formatsLines()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    const std::string got = core::FormatMissedLine(fields[0].toStdString(), fields[1].toStdString(),
        fields[2].toStdString(), fields[3].toStdString(), fields[4].toStdString());
    QCOMPARE(QString::fromStdString(got), line);
}

void TestMissedFile::signInCreatesAnEmptyFileOnce()
{
    int creations = 0;
    // The hook is asked before a file operation takes place: 0 lets it go on, and an errno value
    // makes it fail with that error. Here it only counts the openings that could create a file.
    platform::SetFileFaultHook([&](FileOp op, const std::string &) {
        creations += op == FileOp::OpenAppend || op == FileOp::OpenOutput;
        return 0;
    });
    signIn("ANNA");
    QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path("ANNA.MIS"));
    QCOMPARE(core::State().UserFileSize, 0);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).size(), 0);
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 0);

    // A second sign-in finds the file and must not open it for creation again, so the count stays
    // at 1.
    core::EnsureMissedFile();
    QCOMPARE(creations, 1);
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::signInFindsTheFileWhateverItsCase()
{
    fx.writeRaw("anna.Mis", fx.numberedLines(3));
    signIn("ANNA");
    QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path("anna.Mis"));
    // Three numbered lines of 40 bytes each, CR LF included, make 120.
    QCOMPARE(core::State().UserFileSize, 120);
    QCOMPARE(fx.files(), QStringList {"anna.Mis"});

    // The append follows the spelling found on disk. Building the path from the user name again
    // would start a second file, ANNA.MIS, beside the first on a file system that tells cases
    // apart.
    core::AppendMissedLine("new");
    QCOMPARE(core::ReadMissedLines(core::State().UserFilePath).back(), std::string("new"));
    QCOMPARE(fx.files(), QStringList {"anna.Mis"});
}

void TestMissedFile::signInCreationFailureIsReported_data()
{
    QTest::addColumn<bool>("directory");
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("reason");
    // The error is 0 because the hook is not needed: the directory itself makes the opening fail.
    // The reasons come from strerror, so they match the message in whatever language the system
    // uses.
    QTest::newRow("a directory of that name") << true << 0 << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("folder not writable") << false << EACCES << QString::fromLocal8Bit(std::strerror(EACCES));
    QTest::newRow("disk full") << false << ENOSPC << QString::fromLocal8Bit(std::strerror(ENOSPC));
}

void TestMissedFile::signInCreationFailureIsReported()
{
    QFETCH(bool, directory);
    QFETCH(int, err);
    QFETCH(QString, reason);
    if (directory)
        QVERIFY(QDir(fx.dirPath()).mkdir("ANNA.MIS"));
    // Only the opening for append fails, which is the step that creates the file; other operations
    // go through.
    platform::SetFileFaultHook([&](FileOp op, const std::string &) { return op == FileOp::OpenAppend ? err : 0; });

    signIn("ANNA");

    QCOMPARE(fx.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(fx.messages[0].text);
    QVERIFY2(text.contains(fx.path("ANNA.MIS")), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The failure is reported but does not undo the sign-in.
    QCOMPARE(core::State().UserName, std::string("ANNA"));
    // A directory of that name is left alone, and where the opening failed no file is left behind.
    QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).isDir(), directory);
    QCOMPARE(QFileInfo::exists(fx.path("ANNA.MIS")), directory);
}

void TestMissedFile::sizeThreshold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("after");
    // 800 lines of 40 bytes are exactly 32000 bytes.
    QTest::newRow("32000 bytes halved") << CoreFixture::numberedLines(800) << CoreFixture::numberedLines(400, 40, 401);
    // 799 lines of 40 bytes are 31960; 37 bytes and a CR LF bring this to 31999, one below the
    // limit.
    const QByteArray smaller = CoreFixture::numberedLines(799) + QByteArray(37, 's') + "\r\n";
    QTest::newRow("31999 bytes kept") << smaller << smaller;
    // Well over the limit, but a single line has no older half to drop, so the file stays byte for
    // byte as it was.
    const QByteArray oneLine = QByteArray(32500, 'y') + "\r\n";
    QTest::newRow("one line of 32000 or more kept") << oneLine << oneLine;
    // 800 lines of 39 bytes and a lone CR each, edited elsewhere.
    QTest::newRow("32000 bytes with CR line ends halved")
        << CoreFixture::numberedLines(800, 41).replace("\r\n", "\r") << CoreFixture::numberedLines(400, 41, 401);
}

void TestMissedFile::sizeThreshold()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, after);
    // Guards the sum behind this row: a slip in the test data would otherwise move it away from
    // the limit unnoticed.
    if (QByteArray(QTest::currentDataTag()).startsWith("31999"))
        QCOMPARE(content.size(), 31999);
    fx.writeRaw("ANNA.MIS", content);
    signIn("ANNA");
    // The state keeps the size found at sign-in, before any halving: 32000 stays 32000 although
    // 16000 bytes are left on disk.
    QCOMPARE(core::State().UserFileSize, std::int32_t(content.size()));
    QCOMPARE(fx.readRaw("ANNA.MIS"), after);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::appendWritesCrLfAndKeepsBytes()
{
    signIn("ANNA");
    core::AppendMissedLine("7 x 8 = 56\t ***>  Your answer was  (54)");
    // These bytes are not valid UTF-8. Any conversion on the way to the file would change them, so
    // their return shows that the text is written as plain bytes.
    core::AppendMissedLine(std::string("\xe9\x80 (\xff)"));
    QCOMPARE(fx.readRaw("ANNA.MIS"), QByteArray("7 x 8 = 56\t ***>  Your answer was  (54)\r\n\xe9\x80 (\xff)\r\n"));

    // The file was deleted meanwhile (users dialog): the next append creates it.
    QVERIFY(QFile::remove(fx.path("ANNA.MIS")));
    core::AppendMissedLine("again");
    QCOMPARE(fx.readRaw("ANNA.MIS"), QByteArray("again\r\n"));
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::appendKeepsOneLinePerAnswer_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("written");
    // A pasted answer can hold line ends; each becomes a blank so that one wrong
    // answer stays one line of the file.
    QTest::newRow("line feed") << QByteArray("5\n4") << QByteArray("5 4");
    // CR and LF are replaced one by one, so the pair leaves two blanks and the answer keeps its
    // length.
    QTest::newRow("CR LF") << QByteArray("54\r\n") << QByteArray("54  ");
    QTest::newRow("lone CR") << QByteArray("\r54") << QByteArray(" 54");
    QTest::newRow("no line end") << QByteArray(" 5 4a") << QByteArray(" 5 4a");
}

void TestMissedFile::appendKeepsOneLinePerAnswer()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, written);
    signIn("ANNA");
    core::AppendMissedLine(core::FormatMissedLine(" 7", " x ", " 8", "56", typed.toStdString()));
    core::AppendMissedLine("next");

    // With a line end left in the typed answer, the file would hold three lines or more, and the
    // count below would no longer be the number of wrong answers.
    QCOMPARE(fx.readRaw("ANNA.MIS"), "7 x 8 = 56\t ***>  Your answer was  (" + written + ")\r\nnext\r\n");
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 2);
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::appendFailureIsReportedAndCountsStand_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::newRow("open, permission") << int(FileOp::OpenAppend) << EACCES;
    QTest::newRow("write, disk full") << int(FileOp::Write) << ENOSPC;
    // Differs from the other rows: by the time closing fails, the line may already have been
    // written.
    QTest::newRow("close, device") << int(FileOp::Close) << EIO;
    QTest::newRow("lock, device") << int(FileOp::Lock) << EIO;
}

void TestMissedFile::appendFailureIsReportedAndCountsStand()
{
    QFETCH(int, op);
    QFETCH(int, err);
    signIn("ANNA");
    core::AppendMissedLine("first");
    // Set after the first append, so the sign-in and "first" go through undisturbed and the
    // failure meets a file that already has content.
    platform::SetFileFaultHook([&](FileOp step, const std::string &) { return step == FileOp(op) ? err : 0; });

    core::AppendMissedLine("lost");

    QCOMPARE(fx.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(fx.messages[0].text);
    QVERIFY2(text.contains(fx.path("ANNA.MIS")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(err))), qPrintable(text));

    // The append channel was released: the next append works.
    platform::SetFileFaultHook({});
    core::AppendMissedLine("next");
    const QByteArray content = fx.readRaw("ANNA.MIS");
    // A failed append must not cost what was there before, nor keep later lines from being added.
    QVERIFY(content.startsWith("first\r\n"));
    QVERIFY(content.endsWith("next\r\n"));
    // Only a failure at closing may leave the line in the file, since the bytes were handed over
    // earlier; for the other steps it must be absent.
    QVERIFY(!content.contains("lost") || op == int(FileOp::Close));
}

void TestMissedFile::countAndReadLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty") << QByteArray() << QList<QByteArray> {};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray> {"a", "b"};
    QTest::newRow("lone LF, last line without end") << QByteArray("a\nb") << QList<QByteArray> {"a", "b"};
    QTest::newRow("empty line") << QByteArray("\r\nz\r\n") << QList<QByteArray> {"", "z"};
    QTest::newRow("lone CR line ends") << QByteArray("a\rb\r") << QList<QByteArray> {"a", "b"};
    // The first CR ends "a". The second belongs to the CR LF and ends an empty line, so there are
    // three lines, not two or four.
    QTest::newRow("lone CR before CR LF") << QByteArray("a\r\r\nb") << QList<QByteArray> {"a", "", "b"};
    QTest::newRow("tab and 8-bit bytes") << QByteArray("7 x 8 = 56\t ***>  Your answer was  (\xe9)\r\n")
                                         << QList<QByteArray> {"7 x 8 = 56\t ***>  Your answer was  (\xe9)"};
}

void TestMissedFile::countAndReadLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    fx.writeRaw("BOB.MIS", content);
    // Counting and reading must agree on what a line is, whatever its end, so both are held to the
    // same list.
    QCOMPARE(core::CountMissedLines(fx.spath("BOB.MIS")), std::int32_t(lines.size()));
    QList<QByteArray> got;
    for (const std::string &line : core::ReadMissedLines(fx.spath("BOB.MIS")))
        got << QByteArray(line.data(), qsizetype(line.size()));
    QCOMPARE(got, lines);
}

void TestMissedFile::missingFileCountsNothingQuietly()
{
    QCOMPARE(core::CountMissedLines(fx.spath("NOBODY.MIS")), 0);
    QVERIFY(core::ReadMissedLines(fx.spath("NOBODY.MIS")).empty());
    QVERIFY(fx.messages.empty());
    // Counting and reading must not create the file they look for.
    QVERIFY(fx.files().isEmpty());
}

void TestMissedFile::readMatchesTheNameWhateverItsCase()
{
    fx.writeRaw("bob.mis", "one\r\ntwo\r\n");
    QCOMPARE(core::CountMissedLines(fx.spath("BOB.MIS")), 2);
    QCOMPARE(core::ReadMissedLines(fx.spath("BOB.MIS")), (std::vector<std::string> {"one", "two"}));
    // An existing file gives its spelling on disk; where nothing matches, the name comes back as
    // asked for, ready for a new file.
    QCOMPARE(QString::fromStdString(core::DataFilePath("BOB.MIS")), fx.path("bob.mis"));
    QCOMPARE(QString::fromStdString(core::DataFilePath("NEW.MIS")), fx.path("NEW.MIS"));
}

void TestMissedFile::halvingKeepsTheNewerHalf_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("9 lines keep 5 to 9") << CoreFixture::numberedLines(9) << CoreFixture::numberedLines(5, 40, 5);
    QTest::newRow("10 lines keep 6 to 10") << CoreFixture::numberedLines(10) << CoreFixture::numberedLines(5, 40, 6);
    QTest::newRow("2 lines keep the second") << CoreFixture::numberedLines(2) << CoreFixture::numberedLines(1, 40, 2);
    // Nothing is dropped, so nothing is rewritten: even the bare LF stays, whereas the rows with
    // several lines come back with CR LF.
    QTest::newRow("1 line unchanged") << QByteArray("only\n") << QByteArray("only\n");
    QTest::newRow("empty unchanged") << QByteArray() << QByteArray();
    QTest::newRow("LF lines rewritten with CR LF") << QByteArray("a\nb\nc\nd") << QByteArray("c\r\nd\r\n");
    QTest::newRow("CR lines rewritten with CR LF") << QByteArray("a\rb\rc\rd\r") << QByteArray("c\r\nd\r\n");
    QTest::newRow("8-bit bytes kept") << QByteArray("\x80\r\n\xe9\xff\r\n") << QByteArray("\xe9\xff\r\n");
}

void TestMissedFile::halvingKeepsTheNewerHalf()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, after);
    fx.writeRaw("ANNA.MIS", content);
    // The path is set directly instead of signing in, so the limit of 32000 bytes plays no part:
    // TrimMissedFile halves a file of any size.
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("ANNA.MIS"), after);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::staleQuestionNewNeverMixesIn()
{
    // Lines left by an earlier halving that did not finish. If the new lines were added behind
    // them, they would end up in ANNA's file with the rename.
    fx.writeRaw("Question.New", "stale 1\r\nstale 2\r\nstale 3\r\nstale 4\r\nstale 5\r\nstale 6\r\n");
    fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(4));
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(2, 40, 3));
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});

    // A Question.New that is a link to another pupil's file leaves that file alone.
    fx.writeRaw("BOB.MIS", "bob's line\r\n");
    // Opening Question.New for writing would follow the link and overwrite BOB's lines, so the
    // link itself has to go before a new file is made.
    QVERIFY(QFile::link(fx.path("BOB.MIS"), fx.path("Question.New")));
    fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(4));
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("BOB.MIS"), QByteArray("bob's line\r\n"));
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(2, 40, 3));
    QCOMPARE(fx.files(), (QStringList {"ANNA.MIS", "BOB.MIS"}));
    QVERIFY(fx.messages.empty());

    // A pupil's file that is a link to a file named Question.New is not taken
    // for a stale one: it is refused, and kept.
    QVERIFY(QFile::remove(fx.path("ANNA.MIS")));
    fx.writeRaw("Question.New", CoreFixture::numberedLines(4));
    // Here Question.New is the pupil's only copy. Clearing it away as a leftover would lose every
    // line before one was read.
    QVERIFY(QFile::link(fx.path("Question.New"), fx.path("ANNA.MIS")));
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("Question.New"), CoreFixture::numberedLines(4));
    QCOMPARE(fx.messages.size(), std::size_t(1));
    // The text of a halving's message is the error number directly followed by its description,
    // with nothing between.
    QCOMPARE(fx.messages[0].text, std::string("75Path/File access error"));
}

void TestMissedFile::halvingSurvivesAFailureAtEveryStep()
{
    // Fail the 1st file operation of a halving, then the 2nd, and so on, until
    // one runs through: every failure must leave the pupil's file as it was.
    const QByteArray original = CoreFixture::numberedLines(11);
    const QByteArray halved = CoreFixture::numberedLines(6, 40, 6);
    std::set<FileOp> failedSteps;
    bool completed = false;
    // The bound only stops the loop if no run ever gets through; the check after the loop then
    // fails.
    for (int failAt = 1; failAt < 100 && !completed; ++failAt) {
        fx.writeRaw("ANNA.MIS", original);
        fx.messages.clear();
        core::State().UserFilePath = fx.spath("ANNA.MIS");
        int calls = 0;
        bool fired = false;
        FileOp failed = FileOp::List;
        platform::SetFileFaultHook([&](FileOp op, const std::string &) {
            // With failAt = 3 the first two operations pass, the third fails and those after it
            // pass again, so the clean-up after a failure can do its work.
            if (++calls != failAt)
                return 0;
            fired = true;
            failed = op;
            return EIO;
        });

        core::TrimMissedFile();
        // The hook refers to variables of this turn of the loop, so it is taken out before they
        // go. The checks below also run without it.
        platform::SetFileFaultHook({});

        const QByteArray step = QByteArray("failure at operation ") + QByteArray::number(failAt) + " ("
            + (fired ? platform::FileOpName(failed) : "none") + ")";
        // Holds for failed and completed runs alike: a leftover would otherwise be in the way of
        // the next halving.
        QVERIFY2(!QFileInfo::exists(fx.path("Question.New")), step.constData());
        if (!fired || failed == FileOp::List) {
            // Looking for an old Question.New in another case is not needed to halve.
            completed = !fired;
            QVERIFY2(fx.readRaw("ANNA.MIS") == halved, step.constData());
            QVERIFY2(fx.messages.empty(), step.constData());
            continue;
        }
        // Records which kinds of operation were really made to fail, for the check at the end.
        failedSteps.insert(failed);
        QVERIFY2(fx.readRaw("ANNA.MIS") == original, step.constData());
        QVERIFY2(fx.messages.size() == 1, step.constData());
        QCOMPARE(fx.messages[0].text, std::string("57Device I/O error"));
    }
    QVERIFY(completed);
    // Without this the loop could pass although a step is no longer done at all: a halving that
    // left out the sync, for instance, would never have it fail.
    for (const FileOp op : {FileOp::OpenInput, FileOp::Read, FileOp::Close, FileOp::OpenOutput, FileOp::Write,
             FileOp::Sync, FileOp::Rename, FileOp::Lock})
        QVERIFY2(failedSteps.count(op) == 1, platform::FileOpName(op));
}

void TestMissedFile::halvingErrorNumbers_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("message");
    // An empty message means that no message may appear: a file gone before it could be opened
    // leaves nothing to halve.
    QTest::newRow("file vanished: quiet") << int(FileOp::OpenInput) << ENOENT << "";
    QTest::newRow("rename refused") << int(FileOp::Rename) << EACCES << "70Permission denied";
    QTest::newRow("disk full while writing") << int(FileOp::Write) << ENOSPC << "61Disk full";
    // EROFS shares number 70 with EACCES, so several system errors can lead to one message.
    QTest::newRow("Question.New cannot be created") << int(FileOp::OpenOutput) << EROFS << "70Permission denied";
}

void TestMissedFile::halvingErrorNumbers()
{
    QFETCH(int, op);
    QFETCH(int, err);
    QFETCH(QString, message);
    const QByteArray original = CoreFixture::numberedLines(6);
    fx.writeRaw("ANNA.MIS", original);
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    // Unlike the step-by-step test, this fails every operation of the chosen kind, not just one
    // call.
    platform::SetFileFaultHook([&](FileOp step, const std::string &) { return step == FileOp(op) ? err : 0; });

    core::TrimMissedFile();

    QCOMPARE(fx.readRaw("ANNA.MIS"), original);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    if (message.isEmpty()) {
        QVERIFY(fx.messages.empty());
        return;
    }
    QCOMPARE(fx.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fx.messages[0].text), message);
    QVERIFY(fx.messages[0].title.empty());
    QCOMPARE(fx.messages[0].icon, platform::MsgIcon::None);
}

void TestMissedFile::halvingOfAFileAlreadyOpenStopsQuietly()
{
    const QByteArray original = CoreFixture::numberedLines(6);
    fx.writeRaw("ANNA.MIS", original);
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    {
        // Keeps the file open within this process until the block ends. The halving then has to
        // give up without a message, since replacing the file would cut off whoever is writing to
        // it.
        platform::TextFile holder(fx.spath("ANNA.MIS"), platform::TextFile::Mode::Append);
        core::TrimMissedFile();
    }
    QCOMPARE(fx.readRaw("ANNA.MIS"), original);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    QVERIFY(fx.messages.empty());

    // The same call works once the holder is closed, so the quiet stop left nothing blocked; of 6
    // lines, 4 to 6 remain.
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(3, 40, 4));
}

void TestMissedFile::halvingKeepsTheFileWhereItLivesWithItsPermissions_data()
{
    QTest::addColumn<QString>("target"); // where a link ANNA.MIS leads; empty: no link
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // the file belongs to another user (needs root)
    QTest::newRow("private file") << QString() << 0600 << false;
    QTest::newRow("file shared with a group") << QString() << 0660 << false;
    QTest::newRow("link to a file in another folder") << "elsewhere/anna.txt" << 0640 << false;
    QTest::newRow("link to a file in the same folder") << "anna.real" << 0600 << false;
    QTest::newRow("another user's file") << QString() << 0664 << true;
}

void TestMissedFile::halvingKeepsTheFileWhereItLivesWithItsPermissions()
{
    QFETCH(QString, target);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    // 65534 is customarily the account and group "nobody" on Linux. In the other rows the file
    // keeps the test's own account, for which chown needs no special rights.
    const uid_t owner = otherOwner ? 65534 : ::geteuid();
    const gid_t group = otherOwner ? 65534 : ::getegid();
    const QString real = target.isEmpty() ? QStringLiteral("ANNA.MIS") : target;
    // Made for every row, so that the folder listings before and after can be compared in the same
    // way.
    QVERIFY(QDir(fx.dirPath()).mkpath("elsewhere"));
    fx.writeRaw(real, CoreFixture::numberedLines(10));
    QCOMPARE(::chown(fx.spath(real).c_str(), owner, group), 0);
    QCOMPARE(::chmod(fx.spath(real).c_str(), mode_t(mode)), 0);
    if (!target.isEmpty())
        QVERIFY(QFile::link(fx.path(target), fx.path("ANNA.MIS")));
    const QStringList before = fx.files();
    // With this mask a newly made file loses write permission for its group, so 0660 would come
    // out as 0640. The mode survives only if the halving sets it on the new file itself.
    const mode_t oldMask = ::umask(022);
    core::State().UserFilePath = fx.spath("ANNA.MIS");

    core::TrimMissedFile();
    ::umask(oldMask);

    QCOMPARE(fx.readRaw(real), CoreFixture::numberedLines(5, 40, 6));
    // Renaming over ANNA.MIS would replace the link with a file and leave the real one unhalved.
    // The link has to stay, and the file it leads to has to change.
    QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).isSymLink(), !target.isEmpty());
    struct stat info { };
    QCOMPARE(::stat(fx.spath(real).c_str(), &info), 0);
    // The mask drops the file type from st_mode and leaves the permission bits to compare.
    QCOMPARE(int(info.st_mode & 07777), mode);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
    QCOMPARE(fx.files(), before);
    // For a link into another folder the working file may have been made there, so that folder is
    // searched for leftovers too.
    QVERIFY(QDir(fx.path("elsewhere")).entryList(QDir::Files).filter("Question").isEmpty());
    QVERIFY(fx.messages.empty());

    // Later answers still reach the halved file.
    core::AppendMissedLine("next");
    QVERIFY(fx.readRaw(real).endsWith("next\r\n"));
}

namespace {
// Waits until this process holds the file open on some descriptor (by the name
// given); false after ten seconds without.
bool openedHere(const QString &path)
{
    for (int tries = 0; tries < 1000; ++tries) {
        // Each entry here is a link from a descriptor number to the name of the open file. Entries
        // for pipes and the like lead to no real path; the System filter keeps such links in the
        // list as well.
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == path)
                return true;
        }
        QThread::msleep(10);
    }
    return false;
}
} // namespace

void TestMissedFile::halvingWaitsForAQuestionNewInUseAndNeverSharesIt()
{
    // Another program is halving BOB's file: it holds Question.New, locked, with
    // BOB's kept lines, and renames it to BOB.MIS before letting go. ANNA's halving
    // meanwhile must wait and then use a Question.New of its own.
    fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(6));
    fx.writeRaw("Question.New", "bob's kept line\r\n");
    // A second name for the same file. The test opens it under this name, so that openedHere,
    // which looks for Question.New, can only find the descriptor of ANNA's halving and not the
    // test's own.
    QCOMPARE(::link(fx.spath("Question.New").c_str(), fx.spath("bob's halving").c_str()), 0);
    const int bob = ::open(fx.spath("bob's halving").c_str(), O_RDWR);
    QVERIFY(bob >= 0);
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // An F_OFD lock belongs to the opened file, not to the process, so it holds against the thread
    // below as another program's lock would. An ordinary fcntl lock would not stop a thread of the
    // same process. The length of zero covers the whole file.
    QCOMPARE(::fcntl(bob, F_OFD_SETLK, &lock), 0);
    core::State().UserFilePath = fx.spath("ANNA.MIS");

    std::thread anna([] { core::TrimMissedFile(); });
    // Results are kept and checked after the join: a failing check returns at once, and destroying
    // a thread that was not joined ends the program.
    const bool waiting = openedHere(fx.path("Question.New"));
    // Happens while ANNA's halving has the old Question.New open. That file is now BOB.MIS, so
    // once the lock is free she must notice that the name has moved on, or her lines would go into
    // BOB's file.
    const bool renamed = ::rename(fx.spath("Question.New").c_str(), fx.spath("BOB.MIS").c_str()) == 0;
    QFile::remove(fx.path("bob's halving"));
    ::close(bob);
    anna.join();

    QVERIFY(waiting);
    QVERIFY(renamed);
    QCOMPARE(fx.readRaw("BOB.MIS"), QByteArray("bob's kept line\r\n"));
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(3, 40, 4));
    QCOMPARE(fx.files(), (QStringList {"ANNA.MIS", "BOB.MIS"}));
    QVERIFY(fx.messages.empty());
}

namespace {
// Opens the other end of a named pipe again and again, after a grace time, until
// stopped: code that waits for a partner at the pipe is then let go (so a test of
// it fails instead of hanging); code that never opens the pipe never meets it.
class PipePartner {
public:
    // The pipe's name is copied into the thread, which therefore does not depend on the caller's
    // string.
    explicit PipePartner(const std::string &pipe)
        : thread_([this, pipe] {
            // Two seconds of grace in steps of 10 ms. Code that refuses the pipe is done long
            // before, and the short steps let the destructor end the wait early.
            for (int i = 0; i < 200 && !stop_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            while (!stop_) {
                // Opening for both reading and writing frees a waiting reader as well as a waiting
                // writer, and on Linux it returns at once for a named pipe, so this thread cannot
                // get stuck itself.
                const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (fd >= 0)
                    ::close(fd);
            }
        })
    { }
    ~PipePartner()
    {
        // The flag must be set before the join, since the thread's loop ends on nothing else.
        stop_ = true;
        thread_.join();
    }

private:
    // Must stay above the thread: members are initialised in the order they are declared, and the
    // thread reads this flag as soon as it starts.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};
} // namespace

void TestMissedFile::fileThatIsNotOrdinaryIsRefusedWithoutWaiting_data()
{
    QTest::addColumn<bool>("pipe"); // a named pipe; else a link to a device
    QTest::addColumn<QString>("operation");
    // Two kinds of file and five operations give ten rows, so each way to the file is tried with
    // both.
    for (const bool pipe : {true, false}) {
        for (const char *operation : {"sign-in", "append", "count", "read", "halving"}) {
            const QByteArray tag = QByteArray(pipe ? "named pipe, " : "device, ") + operation;
            QTest::newRow(tag.constData()) << pipe << QString::fromLatin1(operation);
        }
    }
}

void TestMissedFile::fileThatIsNotOrdinaryIsRefusedWithoutWaiting()
{
    QFETCH(bool, pipe);
    QFETCH(QString, operation);
    const std::string file = fx.spath("ANNA.MIS");
    if (pipe)
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
    else
        QVERIFY(QFile::link("/dev/null", fx.path("ANNA.MIS")));
    // Writing to a pipe whose reader has gone raises SIGPIPE, which would end the whole test
    // program. Ignored, it becomes an ordinary write error and the test can fail in the normal
    // way.
    const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    // Sign-in works from the name and builds the path, while append and halving use the path
    // directly; with both set, one setup serves all operations.
    core::State().UserName = "ANNA";
    core::State().UserFilePath = file;
    // Neither starting value is a valid result, so the 0 and the empty list checked below must
    // come from the calls.
    std::int32_t count = -1;
    std::vector<std::string> lines {"untouched"};
    {
        // Lives only while the operation runs; leaving the block stops and joins its thread before
        // the signal handler is put back.
        PipePartner partner(file);
        if (operation == "sign-in")
            core::EnsureMissedFile();
        else if (operation == "append")
            core::AppendMissedLine("7 x 8 = 56");
        else if (operation == "count")
            count = core::CountMissedLines(file);
        else if (operation == "read")
            lines = core::ReadMissedLines(file);
        else
            core::TrimMissedFile();
    }
    std::signal(SIGPIPE, oldPipeHandler);

    QCOMPARE(fx.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(fx.messages[0].text);
    if (operation == "halving") {
        // The halving's own rule: the error number and its description.
        QCOMPARE(text, QStringLiteral("75Path/File access error"));
    } else {
        QVERIFY2(text.contains(fx.path("ANNA.MIS")), qPrintable(text));
        QVERIFY2(text.contains(pipe ? "it is a named pipe, not an ordinary file"
                                    : "it is a character device, not an ordinary file"),
            qPrintable(text));
    }
    if (operation == "count")
        QCOMPARE(count, 0);
    if (operation == "read")
        QVERIFY(lines.empty());
    // The file is still what it was, and nothing else was made.
    struct stat info { };
    // lstat looks at the name itself. stat would follow the link to the device and could not show
    // that the link is still there.
    QCOMPARE(::lstat(file.c_str(), &info), 0);
    QVERIFY(pipe ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode));
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
}

void TestMissedFile::signInListsTheFolderAtMostOnce_data()
{
    QTest::addColumn<QString>("existing"); // the pupil's file as it is on disk; empty: none
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("listings");
    // A file under the expected name is found without listing the folder. A listing is needed to
    // look for other spellings, and it must not be repeated for the halving that may follow.
    QTest::newRow("file under its own name") << "ANNA.MIS" << 100 << 0;
    QTest::newRow("file to halve") << "ANNA.MIS" << 32000 << 0;
    QTest::newRow("file in another case") << "anna.mis" << 100 << 1;
    QTest::newRow("file in another case to halve") << "anna.mis" << 32000 << 1;
    QTest::newRow("no file yet") << QString() << 0 << 1;
}

void TestMissedFile::signInListsTheFolderAtMostOnce()
{
    QFETCH(QString, existing);
    QFETCH(int, size);
    QFETCH(int, listings);
    // Fills the folder like that of a large class, where listing it is the costly part of a
    // sign-in.
    for (int i = 0; i < 50; ++i)
        fx.writeRaw(QStringLiteral("P%1.MIS").arg(i), "x\r\n");
    // Whole-number division: 32000 gives 800 lines, which is the limit, and 100 gives 2 lines, far
    // below it.
    if (!existing.isEmpty())
        fx.writeRaw(existing, CoreFixture::numberedLines(size / 40));
    int listed = 0;
    platform::SetFileFaultHook([&](FileOp op, const std::string &) {
        listed += op == FileOp::List;
        return 0;
    });

    signIn("ANNA");

    QCOMPARE(listed, listings);
    const QString name = existing.isEmpty() ? QStringLiteral("ANNA.MIS") : existing;
    QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path(name));
    QCOMPARE(fx.readRaw(name),
        size >= 32000 ? CoreFixture::numberedLines(400, 40, 401) : CoreFixture::numberedLines(size / 40));
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::anotherAccountsLinkNeverLeadsToOurFiles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("dangling"); // the link leads to a file not there yet
    // The beginning of the message, with %1 standing for the path. What may follow is not
    // compared.
    QTest::addColumn<QString>("message");
    QTest::newRow("halving at sign-in") << "sign in" << false
                                        << "The missed-questions file was not halved:\n%1\nit is a symbolic link of "
                                           "the account nobody, and a link of another account is not followed";
    QTest::newRow("a wrong answer") << "append" << false
                                    << "This wrong answer could not be written to the missed-questions file:\n%1\n"
                                       "it is a symbolic link of the account nobody";
    QTest::newRow("reading the pupil's file") << "read" << false
                                              << "The missed-questions file could not be read:\n%1\nit is a symbolic "
                                                 "link of the account nobody";
    // With nothing behind the link, following it would create a file in the other folder, so the
    // complaint is about creating and not about halving.
    QTest::newRow("sign-in of a new pupil") << "sign in" << true
                                            << "The missed-questions file could not be created:\n%1\nit is a "
                                               "symbolic link of the account nobody";
}

void TestMissedFile::anotherAccountsLinkNeverLeadsToOurFiles()
{
    // Another account of a shared class folder makes ANNA.MIS a link to a file of
    // ours elsewhere: signing ANNA in, answering and reading leave it untouched.
    QFETCH(QString, action);
    QFETCH(bool, dangling);
    QFETCH(QString, message);
    if (::geteuid() != 0)
        QSKIP("only root can give a link to another account");
    QVERIFY(QDir(fx.dirPath()).mkpath("home"));
    // 48000 bytes, above the limit, so a sign-in that followed the link would halve this file and
    // the change would show.
    const QByteArray ours = CoreFixture::numberedLines(1200);
    if (!dangling)
        fx.writeRaw("home/private.txt", ours);
    QVERIFY(QFile::link(fx.path("home/private.txt"), fx.path("ANNA.MIS")));
    // lchown gives away the link itself; chown would follow it and give away the file behind it.
    // The file stays ours, so only the owner of the link can be the reason for the refusal.
    QCOMPARE(::lchown(fx.spath("ANNA.MIS").c_str(), testsupport::OtherAccount, testsupport::OtherGroup), 0);
    core::State().UserName = "ANNA";
    core::State().UserFilePath = fx.spath("ANNA.MIS");

    if (action == QLatin1String("sign in"))
        core::EnsureMissedFile();
    else if (action == QLatin1String("append"))
        core::AppendMissedLine("7x8 = 56\t ***>  Your answer was  (54)");
    else {
        QVERIFY(core::ReadMissedLines(fx.spath("ANNA.MIS")).empty());
        // The Learn menu's tallies read it no more than the program's own reading.
        const core::TallyResult tallied = core::TallyMissedFile(fx.spath("ANNA.MIS"));
        // TallyMissedFile returns its error in the result and raises no message, so the single
        // message counted below is the one from ReadMissedLines.
        QVERIFY2(tallied.error.find("a link of another account is not followed") != std::string::npos,
            tallied.error.c_str());
    }

    QCOMPARE(fx.messages.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(fx.messages[0].text).startsWith(message.arg(fx.path("ANNA.MIS"))),
        fx.messages[0].text.c_str());
    // For the dangling link this shows that nothing was created at its far end.
    QCOMPARE(QFileInfo::exists(fx.path("home/private.txt")), !dangling);
    if (!dangling)
        QCOMPARE(fx.readRaw("home/private.txt"), ours);
    QCOMPARE(fx.files(), (QStringList {"ANNA.MIS", "home"}));
}

void TestMissedFile::halvingNeverTakesAnotherAccountsFileOver_data()
{
    QTest::addColumn<int>("mode"); // of root's file, halved by the account nobody
    QTest::addColumn<QString>("message");
    // The limit of 32000 bytes is passed in both rows and neither file is halved. They differ in
    // the message: an account that cannot write the file is told why, while one that can still
    // append hears nothing.
    QTest::newRow("a file it cannot write") << 0644
                                            << "The missed-questions file was not halved:\n%1\nit belongs to another "
                                               "account and this account cannot write it";
    QTest::newRow("a file it may append to") << 0666 << "";
}

void TestMissedFile::halvingNeverTakesAnotherAccountsFileOver()
{
    // The class folder lets every account make and rename files; a halving by an
    // account that does not own the pupil's file would make the file its own.
    QFETCH(int, mode);
    QFETCH(QString, message);
    if (::geteuid() != 0)
        QSKIP("only root can halve as another account");
    // Everyone may create files here, so the missing halving cannot be put down to a Question.New
    // that could not be made.
    QCOMPARE(::chmod(fx.dirPath().toLocal8Bit().constData(), 01777), 0);
    const QByteArray lines = CoreFixture::numberedLines(1000);
    fx.writeRaw("ANNA.MIS", lines);
    QCOMPARE(::chmod(fx.spath("ANNA.MIS").c_str(), mode_t(mode)), 0);
    core::State().UserName = "ANNA";

    const auto told = testsupport::RunAsOtherAccount([this] {
        core::EnsureMissedFile();
        std::string said;
        // Joins the texts of all messages into one string: an empty result means there was none,
        // and a second message would spoil the comparison.
        for (const platform::MessageBoxRequest &request : fx.messages)
            said += request.text;
        return said;
    });

    QVERIFY(told);
    QCOMPARE(QString::fromStdString(*told), message.arg(fx.path("ANNA.MIS")));
    QCOMPARE(fx.readRaw("ANNA.MIS"), lines);
    // A replacement made by the other account would carry that account as owner even if its lines
    // were the same, so the owner is checked as well as the content.
    QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).ownerId(), 0u);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
}

QTEST_APPLESS_MAIN(TestMissedFile)
#include "tst_missedfile.moc"
