#include "corefixture.h"

#include <cerrno>
#include <cstring>
#include <set>

#include "platform/runtime/textfile.h"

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

private:
    void signIn(const char *name);
    QList<QByteArray> splitLines(const QByteArray &bytes) const;
    CoreFixture fx;
};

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
    QTest::newRow("wrong times answer")
        << QStringList{" 7", " x ", " 8", "56", "54"} << "7 x 8 = 56\t ***>  Your answer was  (54)";
    QTest::newRow("wrong division answer")
        << QStringList{" 7", " / ", " 58", "8r2", "8r3"} << "7 / 58 = 8r2\t ***>  Your answer was  (8r3)";
    QTest::newRow("division without remainder")
        << QStringList{" 7", " / ", " 56", "8", "9"} << "7 / 56 = 8\t ***>  Your answer was  (9)";
    QTest::newRow("typed blanks and letters kept")
        << QStringList{" 3", " x ", " 4", "12", " 1 2a "} << "3 x 4 = 12\t ***>  Your answer was  ( 1 2a )";
}

void TestMissedFile::formatsLines()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    const std::string got = core::FormatMissedLine(fields[0].toStdString(), fields[1].toStdString(),
                                                   fields[2].toStdString(), fields[3].toStdString(),
                                                   fields[4].toStdString());
    QCOMPARE(QString::fromStdString(got), line);
}

void TestMissedFile::signInCreatesAnEmptyFileOnce()
{
    int creations = 0;
    platform::SetFileFaultHook([&](FileOp op, const std::string &) {
        creations += op == FileOp::OpenAppend || op == FileOp::OpenOutput;
        return 0;
    });
    signIn("ANNA");
    QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path("ANNA.MIS"));
    QCOMPARE(core::State().UserFileSize, 0);
    QCOMPARE(fx.files(), QStringList{"ANNA.MIS"});
    QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).size(), 0);
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 0);

    core::EnsureMissedFile();
    QCOMPARE(creations, 1);
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::signInFindsTheFileWhateverItsCase()
{
    fx.writeRaw("anna.Mis", fx.numberedLines(3));
    signIn("ANNA");
    QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path("anna.Mis"));
    QCOMPARE(core::State().UserFileSize, 120);
    QCOMPARE(fx.files(), QStringList{"anna.Mis"});

    core::AppendMissedLine("new");
    QCOMPARE(core::ReadMissedLines(core::State().UserFilePath).back(), std::string("new"));
    QCOMPARE(fx.files(), QStringList{"anna.Mis"});
}

void TestMissedFile::signInCreationFailureIsReported_data()
{
    QTest::addColumn<bool>("directory");
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("reason");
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
    platform::SetFileFaultHook([&](FileOp op, const std::string &) {
        return op == FileOp::OpenAppend ? err : 0;
    });

    signIn("ANNA");

    QCOMPARE(fx.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(fx.messages[0].text);
    QVERIFY2(text.contains(fx.path("ANNA.MIS")), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(core::State().UserName, std::string("ANNA"));
    QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).isDir(), directory);
    QCOMPARE(QFileInfo::exists(fx.path("ANNA.MIS")), directory);
}

void TestMissedFile::sizeThreshold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("after");
    // 800 lines of 40 bytes are exactly 32000 bytes.
    QTest::newRow("32000 bytes halved") << CoreFixture::numberedLines(800)
                                        << CoreFixture::numberedLines(400, 40, 401);
    const QByteArray smaller = CoreFixture::numberedLines(799) + QByteArray(37, 's') + "\r\n";
    QTest::newRow("31999 bytes kept") << smaller << smaller;
    const QByteArray oneLine = QByteArray(32500, 'y') + "\r\n";
    QTest::newRow("one line of 32000 or more kept") << oneLine << oneLine;
}

void TestMissedFile::sizeThreshold()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, after);
    if (QByteArray(QTest::currentDataTag()).startsWith("31999"))
        QCOMPARE(content.size(), 31999);
    fx.writeRaw("ANNA.MIS", content);
    signIn("ANNA");
    QCOMPARE(core::State().UserFileSize, std::int32_t(content.size()));
    QCOMPARE(fx.readRaw("ANNA.MIS"), after);
    QCOMPARE(fx.files(), QStringList{"ANNA.MIS"});
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::appendWritesCrLfAndKeepsBytes()
{
    signIn("ANNA");
    core::AppendMissedLine("7 x 8 = 56\t ***>  Your answer was  (54)");
    core::AppendMissedLine(std::string("\xe9\x80 (\xff)"));
    QCOMPARE(fx.readRaw("ANNA.MIS"),
             QByteArray("7 x 8 = 56\t ***>  Your answer was  (54)\r\n\xe9\x80 (\xff)\r\n"));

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

    QCOMPARE(fx.readRaw("ANNA.MIS"),
             "7 x 8 = 56\t ***>  Your answer was  (" + written + ")\r\nnext\r\n");
    QCOMPARE(core::CountMissedLines(core::State().UserFilePath), 2);
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::appendFailureIsReportedAndCountsStand_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::newRow("open, permission") << int(FileOp::OpenAppend) << EACCES;
    QTest::newRow("write, disk full") << int(FileOp::Write) << ENOSPC;
    QTest::newRow("close, device") << int(FileOp::Close) << EIO;
}

void TestMissedFile::appendFailureIsReportedAndCountsStand()
{
    QFETCH(int, op);
    QFETCH(int, err);
    signIn("ANNA");
    core::AppendMissedLine("first");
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
    QVERIFY(content.startsWith("first\r\n"));
    QVERIFY(content.endsWith("next\r\n"));
    QVERIFY(!content.contains("lost") || op == int(FileOp::Close));
}

void TestMissedFile::countAndReadLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("lone LF, last line without end") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("empty line") << QByteArray("\r\nz\r\n") << QList<QByteArray>{"", "z"};
    QTest::newRow("tab and 8-bit bytes")
        << QByteArray("7 x 8 = 56\t ***>  Your answer was  (\xe9)\r\n")
        << QList<QByteArray>{"7 x 8 = 56\t ***>  Your answer was  (\xe9)"};
}

void TestMissedFile::countAndReadLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    fx.writeRaw("BOB.MIS", content);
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
    QVERIFY(fx.files().isEmpty());
}

void TestMissedFile::readMatchesTheNameWhateverItsCase()
{
    fx.writeRaw("bob.mis", "one\r\ntwo\r\n");
    QCOMPARE(core::CountMissedLines(fx.spath("BOB.MIS")), 2);
    QCOMPARE(core::ReadMissedLines(fx.spath("BOB.MIS")), (std::vector<std::string>{"one", "two"}));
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
    QTest::newRow("1 line unchanged") << QByteArray("only\n") << QByteArray("only\n");
    QTest::newRow("empty unchanged") << QByteArray() << QByteArray();
    QTest::newRow("LF lines rewritten with CR LF") << QByteArray("a\nb\nc\nd") << QByteArray("c\r\nd\r\n");
    QTest::newRow("8-bit bytes kept") << QByteArray("\x80\r\n\xe9\xff\r\n") << QByteArray("\xe9\xff\r\n");
}

void TestMissedFile::halvingKeepsTheNewerHalf()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, after);
    fx.writeRaw("ANNA.MIS", content);
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("ANNA.MIS"), after);
    QCOMPARE(fx.files(), QStringList{"ANNA.MIS"});
    QVERIFY(fx.messages.empty());
}

void TestMissedFile::staleQuestionNewNeverMixesIn()
{
    fx.writeRaw("Question.New", "stale 1\r\nstale 2\r\nstale 3\r\nstale 4\r\nstale 5\r\nstale 6\r\n");
    fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(4));
    core::State().UserFilePath = fx.spath("ANNA.MIS");
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(2, 40, 3));
    QCOMPARE(fx.files(), QStringList{"ANNA.MIS"});

    // A Question.New that is a link to another pupil's file leaves that file alone.
    fx.writeRaw("BOB.MIS", "bob's line\r\n");
    QVERIFY(QFile::link(fx.path("BOB.MIS"), fx.path("Question.New")));
    fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(4));
    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("BOB.MIS"), QByteArray("bob's line\r\n"));
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(2, 40, 3));
    QCOMPARE(fx.files(), (QStringList{"ANNA.MIS", "BOB.MIS"}));
}

void TestMissedFile::halvingSurvivesAFailureAtEveryStep()
{
    // Fail the 1st file operation of a halving, then the 2nd, and so on, until
    // one runs through: every failure must leave the pupil's file as it was.
    const QByteArray original = CoreFixture::numberedLines(11);
    const QByteArray halved = CoreFixture::numberedLines(6, 40, 6);
    std::set<FileOp> failedSteps;
    bool completed = false;
    for (int failAt = 1; failAt < 100 && !completed; ++failAt) {
        fx.writeRaw("ANNA.MIS", original);
        fx.messages.clear();
        core::State().UserFilePath = fx.spath("ANNA.MIS");
        int calls = 0;
        bool fired = false;
        FileOp failed = FileOp::List;
        platform::SetFileFaultHook([&](FileOp op, const std::string &) {
            if (++calls != failAt)
                return 0;
            fired = true;
            failed = op;
            return EIO;
        });

        core::TrimMissedFile();
        platform::SetFileFaultHook({});

        const QByteArray step = QByteArray("failure at operation ") + QByteArray::number(failAt) + " ("
            + (fired ? platform::FileOpName(failed) : "none") + ")";
        QVERIFY2(!QFileInfo::exists(fx.path("Question.New")), step.constData());
        if (!fired || failed == FileOp::List) {
            // Looking for an old Question.New in another case is not needed to halve.
            completed = !fired;
            QVERIFY2(fx.readRaw("ANNA.MIS") == halved, step.constData());
            QVERIFY2(fx.messages.empty(), step.constData());
            continue;
        }
        failedSteps.insert(failed);
        QVERIFY2(fx.readRaw("ANNA.MIS") == original, step.constData());
        QVERIFY2(fx.messages.size() == 1, step.constData());
        QCOMPARE(fx.messages[0].text, std::string("57Device I/O error"));
    }
    QVERIFY(completed);
    for (const FileOp op : {FileOp::OpenInput, FileOp::Read, FileOp::Close, FileOp::OpenOutput,
                            FileOp::Write, FileOp::Sync, FileOp::Rename})
        QVERIFY2(failedSteps.count(op) == 1, platform::FileOpName(op));
}

void TestMissedFile::halvingErrorNumbers_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("message");
    QTest::newRow("file vanished: quiet") << int(FileOp::OpenInput) << ENOENT << "";
    QTest::newRow("rename refused") << int(FileOp::Rename) << EACCES << "70Permission denied";
    QTest::newRow("disk full while writing") << int(FileOp::Write) << ENOSPC << "61Disk full";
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
    platform::SetFileFaultHook([&](FileOp step, const std::string &) { return step == FileOp(op) ? err : 0; });

    core::TrimMissedFile();

    QCOMPARE(fx.readRaw("ANNA.MIS"), original);
    QCOMPARE(fx.files(), QStringList{"ANNA.MIS"});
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
        platform::TextFile holder(fx.spath("ANNA.MIS"), platform::TextFile::Mode::Append);
        core::TrimMissedFile();
    }
    QCOMPARE(fx.readRaw("ANNA.MIS"), original);
    QCOMPARE(fx.files(), QStringList{"ANNA.MIS"});
    QVERIFY(fx.messages.empty());

    core::TrimMissedFile();
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(3, 40, 4));
}

QTEST_APPLESS_MAIN(TestMissedFile)
#include "tst_missedfile.moc"
