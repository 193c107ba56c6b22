// The one line reader of the pupils' files: bounded lines, never waiting on a file
// that is not an ordinary one, even when one is renamed into its place meanwhile.

#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/linereader.h"

using platform::LineReader;

// There is no cleanup slot: assigning a new folder in init deletes the previous one, and the last
// goes with the test object.
class TestLineReader : public QObject {
    Q_OBJECT

private slots:
    void init();

    void longLinesAreCutAtTheLimitAndTheRestSkipped_data();
    void longLinesAreCutAtTheLimitAndTheRestSkipped();
    void aNamedPipeRenamedIntoPlaceNeverMakesAReadWait();
    void readingInPlaceGivesTheSameLines_data();
    void readingInPlaceGivesTheSameLines();
    void openInTakesAndRefusesWhatOpenDoes_data();
    void openInTakesAndRefusesWhatOpenDoes();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    void writeRaw(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestLineReader::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestLineReader::writeRaw(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Checks that the whole content was accepted, since the tests later compare its size with the
    // reader's byte count.
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestLineReader::longLinesAreCutAtTheLimitAndTheRestSkipped_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("lines"); // each "text" or "text..." for an overlong line
    // The line end does not count towards the limit: "abcd" with limit 4 is whole, and "xy" needs
    // no line end to be a line.
    QTest::newRow("at the limit") << QByteArray("abcd\r\nxy") << 4 << QStringList {"abcd", "xy"};
    QTest::newRow("one past it") << QByteArray("abcde\r\nxy") << 4 << QStringList {"abcd...", "xy"};
    // A CR alone ends a line, also while the rest of an overlong line is being skipped; "xy" then
    // just fits the limit of 2.
    QTest::newRow("lone CR after a long line") << QByteArray("abcdefgh\rxy\n") << 2 << QStringList {"ab...", "xy"};
    // 65535 letters put the CR in the last byte of the first 64 KiB and the LF in the first byte
    // of the next. Taking that LF for a line end of its own would add an empty line before "next".
    QTest::newRow("CR LF split across blocks after a long line")
        << QByteArray(65535, 'x') + "\r\nnext" << 10 << QStringList {"xxxxxxxxxx...", "next"};
    QTest::newRow("long last line without an end")
        << "first\n" + QByteArray(200000, 'y') << 3 << QStringList {"fir...", "yyy..."};
    QTest::newRow("no limit keeps it whole")
        << "a\n" + QByteArray(70000, 'z') << -1 << QStringList {"a", QString(70000, QLatin1Char('z'))};
}

void TestLineReader::longLinesAreCutAtTheLimitAndTheRestSkipped()
{
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    QFETCH(QStringList, lines);
    writeRaw(QStringLiteral("ANN.MIS"), content);
    LineReader reader;
    reader.Open(path(QStringLiteral("ANN.MIS")).toStdString());

    QStringList read;
    std::string line;
    for (;;) {
        // A negative limit in a row means Unbounded.
        const LineReader::Read got = reader.Next(&line, limit < 0 ? LineReader::Unbounded : std::size_t(limit));
        if (got == LineReader::Read::End)
            break;
        QVERIFY(limit < 0 || line.size() <= std::size_t(limit));
        // The dots make the result kind part of the comparison: with limit 4, "abcd" gives "abcd"
        // but "abcde" gives "abcd...".
        read << QString::fromStdString(line) + (got == LineReader::Read::Overlong ? "..." : "");
    }

    QCOMPARE(read, lines);
    // Skipped text and line ends count as read too: "abcde\r\nxy" is 9 bytes, though only 6
    // characters are handed out.
    QCOMPARE(reader.BytesRead(), std::int64_t(content.size()));
}

void TestLineReader::aNamedPipeRenamedIntoPlaceNeverMakesAReadWait()
{
    // Another account renames a named pipe and an ordinary file in turn to the
    // pupil's name. Every read must come back at once: with the file's lines, or
    // refused as a named pipe, or not finding the name between two renames.
    const std::string pupil = path(QStringLiteral("ANN.MIS")).toStdString();
    const std::string pipe = path(QStringLiteral("pipe")).toStdString();
    const std::string file = path(QStringLiteral("file")).toStdString();
    // Nobody opens this pipe for writing, so a plain blocking open for reading would wait without
    // end.
    QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
    writeRaw(QStringLiteral("file"), "7 x 8 = 56\r\n");
    std::atomic<bool> stop {false};
    std::atomic<int> swaps {0};
    std::thread swapper([&] {
        // Each file goes back to its own name before the other takes its turn, so neither
        // overwrites the other and the pupil's name is briefly absent in between.
        while (!stop) {
            ::rename(pipe.c_str(), pupil.c_str());
            ::rename(pupil.c_str(), pipe.c_str());
            ::rename(file.c_str(), pupil.c_str());
            ::rename(pupil.c_str(), file.c_str());
            ++swaps;
        }
    });

    int lines = 0;
    int refused = 0;
    qint64 slowest = 0;
    // Makes at least 500 tries, then goes on until both outcomes have been seen 10 times, up to
    // 50000 tries. With 40 lines but 3 refusals after 500 tries, it continues.
    for (int i = 0; i < 50000 && (i < 500 || lines < 10 || refused < 10); ++i) {
        QElapsedTimer clock;
        clock.start();
        try {
            LineReader reader;
            reader.Open(pupil);
            std::string line;
            while (reader.Next(&line, 64) != LineReader::Read::End)
                ++lines;
        } catch (const platform::FileError &error) {
            QVERIFY2(error.Number() == platform::ErrFileNotFound || error.Number() == platform::ErrPathFileAccess,
                error.what());
            refused += error.Number() == platform::ErrPathFileAccess;
        }
        // The reader's life ends inside the try block, so the time covers opening, reading and
        // closing.
        slowest = std::max(slowest, clock.elapsed());
    }
    // The thread uses local variables by reference, so it must be joined before they go out of
    // scope. It finishes its round first, which puts both files back under their own names.
    stop = true;
    swapper.join();

    QVERIFY2(slowest < 1000, qPrintable(QStringLiteral("a read took %1 ms").arg(slowest)));
    QVERIFY(swaps > 0);
    // Without both outcomes the swapping never met the reads, and the timing would prove nothing.
    QVERIFY2(
        lines > 0 && refused > 0, qPrintable(QStringLiteral("lines %1, pipes refused %2").arg(lines).arg(refused)));
}

void TestLineReader::readingInPlaceGivesTheSameLines_data()
{
    // These rows bring a lines column that this test does not fetch, so the rows added below fill
    // it with an empty list.
    longLinesAreCutAtTheLimitAndTheRestSkipped_data();
    // Line ends of every kind, and each split by a read of 64 kB (a 1 MB file is
    // read 256 kB at a time).
    QByteArray mixed;
    // Lengths run from 0 to 96, so some lines are empty and some pass the limit of 50: i = 0 gives
    // "\r\n", 1 gives "b\n", 2 gives "cc\r". A line ending in CR is followed by one ending in CR
    // LF, so no CR runs into a lone LF and merges with it.
    for (int i = 0; mixed.size() < 300000; ++i)
        mixed += QByteArray(i % 97, char('a' + i % 26)) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    QTest::newRow("every line end") << mixed << 50 << QStringList();
    // The closing CR is the last byte of the file, so the reader has to end the line with no next
    // byte to look at.
    QTest::newRow("CR LF split by a read") << QByteArray(65535, 'x') + "\r\nnext\rlast\r" << -1 << QStringList();
    QTest::newRow("a megabyte") << QByteArray(1 << 20, 'q') + "\n" + mixed << 4096 << QStringList();
}

void TestLineReader::readingInPlaceGivesTheSameLines()
{
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    writeRaw(QStringLiteral("ANN.MIS"), content);
    const std::size_t bound = limit < 0 ? LineReader::Unbounded : std::size_t(limit);
    LineReader copying;
    LineReader inPlace;
    copying.Open(path(QStringLiteral("ANN.MIS")).toStdString());
    inPlace.Open(path(QStringLiteral("ANN.MIS")).toStdString());

    std::string line;
    std::string_view view;
    // Both readers advance in step over the same file. Kind and text are compared before either
    // moves on, at the end as well, so the first difference is reported with its line number,
    // counted from 0.
    for (int count = 0;; ++count) {
        const LineReader::Read expected = copying.Next(&line, bound);
        const LineReader::Read got = inPlace.NextInPlace(&view, bound);
        QCOMPARE(int(got), int(expected));
        QVERIFY2(view == line, qPrintable(QStringLiteral("line %1 differs").arg(count)));
        if (got == LineReader::Read::End)
            break;
    }
    QCOMPARE(inPlace.BytesRead(), std::int64_t(content.size()));
}

void TestLineReader::openInTakesAndRefusesWhatOpenDoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error"); // 0: read
    QTest::newRow("ordinary file") << "file" << 0;
    QTest::newRow("link of this account") << "link" << 0;
    QTest::newRow("missing") << "missing" << int(platform::ErrFileNotFound);
    QTest::newRow("named pipe") << "pipe" << int(platform::ErrPathFileAccess);
}

void TestLineReader::openInTakesAndRefusesWhatOpenDoes()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    // Written for every row, as the link row needs a target.
    writeRaw(QStringLiteral("file"), "7 x 8 = 56\r\n");
    const std::string name = "ANN.ANS";
    const std::string pupil = path(QString::fromStdString(name)).toStdString();
    // The "missing" row matches no branch, so the name stays absent.
    if (kind == "file")
        writeRaw(QString::fromStdString(name), "7 x 8 = 56\r\n");
    else if (kind == "link")
        QCOMPARE(::symlink(path(QStringLiteral("file")).toStdString().c_str(), pupil.c_str()), 0);
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(pupil.c_str(), 0600), 0);

    // The test owns this descriptor and closes it itself, after the reader is gone.
    const int folder = ::open(dir_->path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    // Stays 0 if opening and reading succeed, which is what the rows mean by 0.
    int got = 0;
    std::string line;
    try {
        LineReader reader;
        reader.OpenIn(folder, name, pupil);
        QCOMPARE(int(reader.Next(&line)), int(LineReader::Read::Line));
    } catch (const platform::FileError &failure) {
        got = failure.Number();
    }
    ::close(folder);
    QCOMPARE(got, error);
    if (error == 0)
        QCOMPARE(line, std::string("7 x 8 = 56"));
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"
