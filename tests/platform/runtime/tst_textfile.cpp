/*
 * Tests TextFile on real files in a temporary folder: how it splits and counts lines, what it
 * writes, and which FileError number and reason each failure gives. Most tests put raw bytes in
 * place with writeRaw, act through TextFile, then compare the raw bytes left behind, so that
 * TextFile is not its own witness. Failures come from real obstacles such as pipes, links, locks
 * and a size limit, or from the fault hook. That hook is shared by the whole process, so it is
 * cleared around each test. Several tests rely on Linux or POSIX calls directly.
 */
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/filefaults.h"
#include "platform/runtime/textfile.h"
#include "tests/asaccount.h"

using platform::FileError;
using platform::TextFile;

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsLineEnds_data();
    void readsLineEnds();
    void readsLinesAcrossBufferBoundaries();
    void countingAgreesWithReading();
    void writesCrLfAndKeepsBytes();
    void outputEmptiesAppendKeeps();
    void openErrors_data();
    void openErrors();
    void refusesSecondOpenWhenEitherWrites();
    void faultHookFailsTheNamedStep_data();
    void faultHookFailsTheNamedStep();
    void failedAppendLeavesNoHalfLine();
    void destructionDiscardsUnwrittenLines();
    void appendWaitsForTheLockAndWritesToTheFileNowAtThePath();
    void linksAreFollowedOnlyWhenOursAndNeverToCreate_data();
    void linksAreFollowedOnlyWhenOursAndNeverToCreate();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    std::string spath(const QString &name) const { return path(name).toStdString(); }
    void writeRaw(const QString &name, const QByteArray &bytes);
    QByteArray readRaw(const QString &name);
    int errorNumberOf(const std::function<void()> &action);

    // Made anew for each test, so the same file names can be used again without leftovers.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestTextFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    platform::SetFileFaultHook({});
}

void TestTextFile::cleanup()
{
    // Runs after a failed test too. A hook left installed could refer to local variables of a test
    // function that has already returned.
    platform::SetFileFaultHook({});
    dir_.reset();
}

// Opens without text translation, so line ends reach the disk as given, and replaces what the file
// held. A failed check here returns from this helper only; the calling test goes on, though it is
// marked as failed.
void TestTextFile::writeRaw(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray TestTextFile::readRaw(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Runs the action and turns its outcome into a number: the FileError's own, or 0 when nothing was
// thrown. Exceptions of other types pass through to the caller.
int TestTextFile::errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const FileError &error) {
        return error.Number();
    }
    return 0;
}

void TestTextFile::readsLineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    // No bytes means no lines, not one empty line. Likewise a line end after the last line does
    // not start another.
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray> {};
    QTest::newRow("one line without end") << QByteArray("a") << QList<QByteArray> {"a"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray> {"a", "b"};
    QTest::newRow("lone LF, last without end") << QByteArray("a\nb") << QList<QByteArray> {"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nb") << QList<QByteArray> {"", "", "b"};
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r\n") << QList<QByteArray> {"a", "b"};
    QTest::newRow("only CR line ends") << QByteArray("a\rb\rc") << QList<QByteArray> {"a", "b", "c"};
    // The first CR ends "a"; the second belongs to the LF after it, and the pair ends an empty
    // line.
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QList<QByteArray> {"a", "", "b"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QList<QByteArray> {"a", "", "b"};
    // The tail shows both rules together: LF CR leaves an empty line after "hijklmn", and CR CR LF
    // leaves one after "opq".
    QTest::newRow("mixed line ends over many bytes") << QByteArray("ab\rcdefg\r\nhijklmn\n\ropq\r\r\n")
                                                     << QList<QByteArray> {"ab", "cdefg", "hijklmn", "", "opq", ""};
    QTest::newRow("8-bit bytes and tab") << QByteArray("\xe9t\xe9\t\xff\r\n") << QList<QByteArray> {"\xe9t\xe9\t\xff"};
    // The lengths are given because a QByteArray made from a bare literal would stop at the NUL.
    QTest::newRow("NUL byte") << QByteArray("a\0b\r\n", 5) << QList<QByteArray> {QByteArray("a\0b", 3)};
}

void TestTextFile::readsLineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    writeRaw("f.txt", content);

    TextFile file(spath("f.txt"), TextFile::Mode::Input);
    QList<QByteArray> got;
    std::string line;
    // The line is copied by pointer and size, so a NUL inside it survives into the comparison.
    while (file.ReadLine(line))
        got.append(QByteArray(line.data(), qsizetype(line.size())));
    QVERIFY(file.AtEnd());
    file.Close();
    QCOMPARE(got, lines);

    // Counting and skipping find the same line ends without reading the lines.
    TextFile counted(spath("f.txt"), TextFile::Mode::Input);
    QCOMPARE(counted.CountLines(), std::int64_t(lines.size()));
    QVERIFY(counted.AtEnd());
    counted.Rewind();
    // SkipLines returns how many lines it really passed, which is 0 in an empty file.
    QCOMPARE(counted.SkipLines(1), std::int64_t(lines.isEmpty() ? 0 : 1));
    // Counting goes on from the present position, so the skipped line is missing from the total.
    // The max keeps the empty file at 0 instead of -1.
    QCOMPARE(counted.CountLines(), std::int64_t(std::max<qsizetype>(lines.size() - 1, 0)));
    if (lines.size() > 1) {
        counted.Rewind();
        QCOMPARE(counted.SkipLines(1), std::int64_t(1));
        QVERIFY(counted.ReadLine(line));
        // Skipping must stop behind the whole line end. If it stopped between CR and LF, the next
        // line read would be an empty one instead of the second.
        QCOMPARE(QByteArray(line.data(), qsizetype(line.size())), lines[1]);
    }
}

void TestTextFile::readsLinesAcrossBufferBoundaries()
{
    // A line end at the end of one read (a CR whose LF starts the next) and a
    // line longer than any buffer, for each kind of line end.
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        // With reads of 65536 bytes, a first line of 65535 puts the CR last in one block and its
        // LF first in the next. A line of 65536 puts the whole line end in the next block, and
        // 200000 bytes run over several blocks.
        for (const int firstLength : {65535, 65536, 200000}) {
            const QByteArray first(firstLength, 'x');
            writeRaw("big.txt", first + end + "second" + end + "last");
            const QByteArray situation = QByteArray::number(firstLength) + " bytes, then " + end.toHex();
            TextFile file(spath("big.txt"), TextFile::Mode::Input);
            std::string line;
            QVERIFY2(file.ReadLine(line), situation.constData());
            QCOMPARE(line.size(), std::size_t(firstLength));
            QVERIFY(line == first.toStdString());
            QVERIFY(file.ReadLine(line));
            QCOMPARE(line, std::string("second"));
            QVERIFY(file.ReadLine(line));
            QCOMPARE(line, std::string("last"));
            // "last" has no line end and still counts as a line; only the call after it reports
            // the end.
            QVERIFY(!file.ReadLine(line));

            file.Rewind();
            QVERIFY2(file.CountLines() == 3, situation.constData());
        }
    }
}

void TestTextFile::countingAgreesWithReading()
{
    // Texts of letters, CRs and LFs in every arrangement a seeded draw gives, long
    // enough that a CR LF falls across the blocks counting takes at once, and
    // counted from the start and from after the first line (any alignment, with or
    // without a CR just before).
    QRandomGenerator random(7);
    for (int round = 0; round < 400; ++round) {
        QByteArray text;
        // The length is drawn once, at the start of the loop: 0 to 39 bytes in the first 150
        // rounds, then 0 to 299. A drawn 0 tests the empty file.
        for (int i = random.bounded(round < 150 ? 40 : 300); i > 0; --i)
            text += "a\r\n"[random.bounded(3)];
        writeRaw("f.txt", text);
        TextFile file(spath("f.txt"), TextFile::Mode::Input);
        std::int64_t lines = 0;
        std::string line;
        while (file.ReadLine(line))
            ++lines;
        file.Rewind();
        // ReadLine is the measure here and CountLines is checked against it. The text is shown in
        // hex because CR and LF would be invisible in the message.
        QVERIFY2(file.CountLines() == lines, text.toHex().constData());
        file.Rewind();
        const std::int64_t skipped = file.SkipLines(1);
        // An empty text skips 0 lines and any other text 1, so the same subtraction serves both.
        QVERIFY2(file.CountLines() == lines - skipped, text.toHex().constData());
    }
}

void TestTextFile::writesCrLfAndKeepsBytes()
{
    TextFile file(spath("out.txt"), TextFile::Mode::Output);
    file.WriteLine("7 x 8 = 56\t ***>");
    // The length of 4 keeps the NUL and the "z" after it.
    file.WriteLine(std::string("\x80\xe9\0z", 4));
    file.WriteLine("");
    file.Close();
    // 16 bytes and CR LF, 4 bytes and CR LF, then CR LF alone for the empty line: 18 + 6 + 2 = 26.
    QCOMPARE(readRaw("out.txt"), QByteArray("7 x 8 = 56\t ***>\r\n\x80\xe9\0z\r\n\r\n", 26));
}

void TestTextFile::outputEmptiesAppendKeeps()
{
    writeRaw("f.txt", "old\r\n");
    {
        TextFile file(spath("f.txt"), TextFile::Mode::Append);
        file.WriteLine("new");
        file.Close();
    }
    QCOMPARE(readRaw("f.txt"), QByteArray("old\r\nnew\r\n"));
    {
        // Opening for output and closing again is enough to empty the file; no line has to be
        // written.
        TextFile file(spath("f.txt"), TextFile::Mode::Output);
        file.Close();
    }
    QCOMPARE(readRaw("f.txt"), QByteArray());
    {
        // Append makes a missing file, while the "missing file for input" row below expects an
        // error.
        TextFile file(spath("created.txt"), TextFile::Mode::Append);
        file.Close();
    }
    QVERIFY(QFileInfo::exists(path("created.txt")));
}

void TestTextFile::openErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    // What FileError::Number() must return for this name and mode.
    QTest::addColumn<int>("number");
    QTest::newRow("missing file for input") << "missing.txt" << int(TextFile::Mode::Input) << 53;
    QTest::newRow("directory for input") << "sub" << int(TextFile::Mode::Input) << 75;
    QTest::newRow("directory for append") << "sub" << int(TextFile::Mode::Append) << 75;
    QTest::newRow("directory for output") << "sub" << int(TextFile::Mode::Output) << 75;
    // "plain.txt" is an ordinary file, so a path that goes on below it cannot be resolved. This
    // has a number of its own, apart from that of a missing file.
    QTest::newRow("through a file") << "plain.txt/x" << int(TextFile::Mode::Append) << 76;
    // Refused without waiting for a partner at the pipe's other end.
    QTest::newRow("named pipe for input") << "pipe" << int(TextFile::Mode::Input) << 75;
    QTest::newRow("named pipe for append") << "pipe" << int(TextFile::Mode::Append) << 75;
    QTest::newRow("named pipe for output") << "pipe" << int(TextFile::Mode::Output) << 75;
    QTest::newRow("link to a device for append") << "device" << int(TextFile::Mode::Append) << 75;
    QTest::newRow("link to a device for input") << "device" << int(TextFile::Mode::Input) << 75;
}

void TestTextFile::openErrors()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(int, number);
    // All the obstacles are made for each row, whichever of them the row names.
    QVERIFY(QDir(dir_->path()).mkdir("sub"));
    writeRaw("plain.txt", "x");
    QCOMPARE(::mkfifo(spath("pipe").c_str(), 0600), 0);
    QVERIFY(QFile::link("/dev/null", path("device")));
    // Both ends of the pipe held here, so that opening it could never wait.
    const int holder = ::open(spath("pipe").c_str(), O_RDWR | O_NONBLOCK);
    QVERIFY(holder >= 0);

    const std::string where = spath(name);
    std::string reason;
    // The inner catch only keeps the reason; it throws the error on so that errorNumberOf can
    // still return its number.
    const int got = errorNumberOf([&] {
        try {
            TextFile file(where, TextFile::Mode(mode));
        } catch (const FileError &error) {
            reason = error.Reason();
            throw;
        }
    });
    char byte;
    // The holder is open for writing as well, so an empty pipe gives EAGAIN here and not an end of
    // file. Any byte read would mean that TextFile had written into the pipe.
    const bool pipeEmpty = ::read(holder, &byte, 1) < 0 && errno == EAGAIN;
    ::close(holder);
    // The checks wait until the holder is closed, because a failed one returns from the test at
    // once.
    QCOMPARE(got, number);
    QVERIFY(QFileInfo(path("sub")).isDir());
    QVERIFY(pipeEmpty);
    if (name == "pipe")
        QCOMPARE(reason, std::string("it is a named pipe, not an ordinary file"));
    if (name == "device")
        QCOMPARE(reason, std::string("it is a character device, not an ordinary file"));
}

void TestTextFile::refusesSecondOpenWhenEitherWrites()
{
    writeRaw("f.txt", "keep\r\n");
    TextFile reader(spath("f.txt"), TextFile::Mode::Input);
    TextFile secondReader(spath("f.txt"), TextFile::Mode::Input);
    // Any number of readers may share a file in this process as far as this test goes: two are
    // open at once, and only a writer beside them is refused.
    QVERIFY(secondReader.IsOpen());
    QCOMPARE(errorNumberOf([&] { TextFile writer(spath("f.txt"), TextFile::Mode::Output); }), 55);
    // Refused before opening: the content was not emptied.
    QCOMPARE(readRaw("f.txt"), QByteArray("keep\r\n"));
    // Both readers must go before the appender may open the file; one left open would be enough to
    // refuse it.
    reader.Close();
    secondReader.Close();

    TextFile appender(spath("f.txt"), TextFile::Mode::Append);
    QCOMPARE(errorNumberOf([&] { TextFile input(spath("f.txt"), TextFile::Mode::Input); }), 55);
    appender.Close();
    // Close gives up the claim on the file at once, although the appender object still exists.
    TextFile input(spath("f.txt"), TextFile::Mode::Input);
    QVERIFY(input.IsOpen());
}

void TestTextFile::faultHookFailsTheNamedStep_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    // The number depends on the errno given: the same EIO leads to 57 whether it strikes at the
    // sync or at the close.
    QTest::addColumn<int>("number");
    QTest::newRow("open output, permission") << int(platform::FileOp::OpenOutput) << EACCES << 70;
    QTest::newRow("write, disk full") << int(platform::FileOp::Write) << ENOSPC << 61;
    QTest::newRow("sync, device") << int(platform::FileOp::Sync) << EIO << 57;
    QTest::newRow("close, device") << int(platform::FileOp::Close) << EIO << 57;
}

void TestTextFile::faultHookFailsTheNamedStep()
{
    QFETCH(int, op);
    QFETCH(int, err);
    QFETCH(int, number);
    const std::string where = spath("f.txt");
    std::vector<platform::FileOp> seen;
    // The hook is told each step and its path before the outcome is settled. Returning 0 lets the
    // step go on, and any other value makes it fail with that errno. Comparing the path as well
    // limits the fault to this test's file.
    platform::SetFileFaultHook([&](platform::FileOp step, const std::string &p) {
        seen.push_back(step);
        return step == platform::FileOp(op) && p == where ? err : 0;
    });
    try {
        TextFile file(where, TextFile::Mode::Output);
        file.WriteLine("line");
        file.Sync();
        file.Close();
        QFAIL("the step did not fail");
    } catch (const FileError &error) {
        QCOMPARE(error.Number(), number);
        QCOMPARE(error.Path(), where);
        // The reason is the system's own text for the errno, with nothing added to it.
        QCOMPARE(QString::fromStdString(error.Reason()), QString::fromLocal8Bit(std::strerror(err)));
    }
    // The failed step is the last one the hook saw, so neither the rest of the sequence nor the
    // destruction of the TextFile during unwinding reported a further step.
    QCOMPARE(int(seen.back()), op);
    // The file is closed again: it can be opened for writing at once.
    platform::SetFileFaultHook({});
    TextFile again(where, TextFile::Mode::Output);
    QVERIFY(again.IsOpen());
}

void TestTextFile::failedAppendLeavesNoHalfLine()
{
    // A file size limit makes the kernel accept only part of the line.
    writeRaw("f.txt", "first\r\n");
    struct rlimit old { };
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write would pass the limit. Ignored, it lets
    // the write fail with an error that TextFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copying the old limits keeps the hard limit as it was, so the soft one can be raised again
    // afterwards without special rights.
    struct rlimit tight = old;
    // "first" and CR LF take 7 bytes, so the file may grow by 4 more, to 11. The new line is
    // longer than that and can only be written in part.
    tight.rlim_cur = 7 + 4;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);

    int number = 0;
    try {
        TextFile file(spath("f.txt"), TextFile::Mode::Append);
        // There is no Close here, so the error has to come out of WriteLine itself: an appended
        // line is written at once and not kept back.
        file.WriteLine("a line that does not fit");
    } catch (const FileError &error) {
        number = error.Number();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are restored before the checks, so a failed check cannot leave them
    // changed for the tests that follow.
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(number, 61);
    // The bytes that did fit must have been taken away again, which brings the file back to its 7
    // bytes.
    QCOMPARE(readRaw("f.txt"), QByteArray("first\r\n"));
}

void TestTextFile::destructionDiscardsUnwrittenLines()
{
    {
        TextFile file(spath("f.txt"), TextFile::Mode::Output);
        // With neither Sync nor Close, the destructor drops the line instead of writing it. It has
        // no good way to report a failed write, so a caller who wants the lines must call Close.
        file.WriteLine("never finished");
    }
    QCOMPARE(readRaw("f.txt"), QByteArray());
}

namespace {
// Waits until this process holds the file open on some descriptor; false after ten
// seconds without.
// Whether this process has `path` open `times` times, waiting up to 10 s.
bool openedHere(const std::string &path, int times = 1)
{
    // 1000 tries with 10 ms between them make up the ten seconds.
    for (int tries = 0; tries < 1000; ++tries) {
        // On Linux this folder holds one link for each open descriptor, pointing to the file's
        // present path.
        const QDir fds(QStringLiteral("/proc/self/fd"));
        int count = 0;
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            // The comparison is by text, so the path must be spelled as the kernel gives it:
            // absolute and with no links in it.
            if (fd.symLinkTarget().toStdString() == path)
                ++count;
        }
        if (count >= times)
            return true;
        QThread::msleep(10);
    }
    return false;
}
} // namespace

void TestTextFile::appendWaitsForTheLockAndWritesToTheFileNowAtThePath()
{
    // Another program holds the lock, as a halving does, and puts a new file at
    // the path before it lets go: the waiting line must go to the new file.
    writeRaw("f.txt", "old\r\n");
    const std::string where = spath("f.txt");
    const int other = ::open(where.c_str(), O_RDONLY);
    QVERIFY(other >= 0);
    // The zeroed start and length make the lock cover the whole file, however long it grows. The
    // open file description locks used below also need the zeroed process id.
    struct flock lock { };
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    // This lock belongs to the open file description, not to the process. An ordinary fcntl lock
    // would not hold up another descriptor of the same process, so the thread below could not play
    // the second program.
    QCOMPARE(::fcntl(other, F_OFD_SETLK, &lock), 0);

    // -1 means not finished, 0 that the line was written, and anything else is the error number.
    std::atomic<int> number = -1;
    std::thread appender([&] {
        try {
            TextFile file(where, TextFile::Mode::Append);
            file.WriteLine("waited");
            file.Close();
            number = 0;
        } catch (const FileError &error) {
            number = error.Number();
        }
    });
    // The holder's descriptor and the appender's.
    const bool waiting = openedHere(where, 2);
    // The descriptors had to be counted before the renames, since afterwards their links in /proc
    // show the path "f.old".
    writeRaw("new.txt", "kept\r\n");
    // A rename does not disturb open descriptors: the appender still has the old file open. After
    // getting the lock it must notice that the path now leads to another file and turn to that
    // one.
    QVERIFY(QFile::rename(path("f.txt"), path("f.old")));
    QVERIFY(QFile::rename(path("new.txt"), path("f.txt")));
    ::close(other);
    appender.join();

    // Checked only after the join, because returning early with the thread still joinable would
    // end the whole program.
    QVERIFY(waiting);
    QCOMPARE(number.load(), 0);
    QCOMPARE(readRaw("f.txt"), QByteArray("kept\r\nwaited\r\n"));
    // The old file is unchanged, so the line was not written there first and then again in the new
    // file.
    QCOMPARE(readRaw("f.old"), QByteArray("old\r\n"));
}

void TestTextFile::linksAreFollowedOnlyWhenOursAndNeverToCreate_data()
{
    QTest::addColumn<bool>("othersLink"); // the link belongs to another account (needs root)
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number"); // 0: opened through the link
    using Mode = TextFile::Mode;
    QTest::newRow("own link, read") << false << true << int(Mode::Input) << 0;
    QTest::newRow("own link, append") << false << true << int(Mode::Append) << 0;
    // For reading, a link that leads nowhere counts as a missing file and gives the same 53 as
    // one.
    QTest::newRow("own dangling link, read: no file") << false << false << int(Mode::Input) << 53;
    QTest::newRow("own dangling link, append: never created") << false << false << int(Mode::Append) << 75;
    QTest::newRow("own dangling link, write: never created") << false << false << int(Mode::Output) << 75;
    QTest::newRow("another's link, read") << true << true << int(Mode::Input) << 75;
    QTest::newRow("another's link, append") << true << true << int(Mode::Append) << 75;
    QTest::newRow("another's link, write") << true << true << int(Mode::Output) << 75;
    // Both grounds for refusal hold here. The test below expects the reason about the other
    // account, so the owner decides before the missing target does.
    QTest::newRow("another's dangling link, append") << true << false << int(Mode::Append) << 75;
}

void TestTextFile::linksAreFollowedOnlyWhenOursAndNeverToCreate()
{
    QFETCH(bool, othersLink);
    QFETCH(bool, targetExists);
    QFETCH(int, mode);
    QFETCH(int, number);
    // Giving a file to another account needs root, so without it these rows are skipped and not
    // failed.
    if (othersLink && ::geteuid() != 0)
        QSKIP("only root can give a link to another account");
    QVERIFY(QDir(dir_->path()).mkdir("home"));
    if (targetExists)
        writeRaw("home/private.txt", "mine\r\n");
    // The link can be made whether or not its target exists, which is how the dangling rows get
    // theirs.
    QVERIFY(QFile::link(path("home/private.txt"), path("ANN.MIS")));
    if (othersLink)
        QCOMPARE(::lchown(spath("ANN.MIS").c_str(), testsupport::OtherAccount, testsupport::OtherGroup), 0);

    std::string reason;
    const int got = errorNumberOf([&] {
        try {
            TextFile file(spath("ANN.MIS"), TextFile::Mode(mode));
            // Writing a line gives the modes that write a real chance to change the target, so a
            // refusal that came too late would show in the checks below.
            if (TextFile::Mode(mode) != TextFile::Mode::Input)
                file.WriteLine("line");
            file.Close();
        } catch (const FileError &error) {
            reason = error.Reason();
            throw;
        }
    });

    QCOMPARE(got, number);
    if (number == 75)
        QVERIFY2(QString::fromStdString(reason).contains(
                     othersLink ? "a link of another account is not followed" : "never followed to create"),
            reason.c_str());
    if (number != 0) {
        // A refused open must leave the target as it was: a missing one is not created, and an
        // existing one is neither emptied nor added to.
        QCOMPARE(QFileInfo::exists(path("home/private.txt")), targetExists);
        if (targetExists)
            QCOMPARE(readRaw("home/private.txt"), QByteArray("mine\r\n"));
    }
    // In each row the link itself stays in place and is not replaced by an ordinary file.
    QVERIFY(QFileInfo(path("ANN.MIS")).isSymLink());
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
