// Cost of the file work a sign-in and the windows do: halving a file at the size
// where halving starts, counting and reading its lines, and listing a folder that
// holds a whole school's pupils. Run by hand: ./bench_missedfile [-iterations N]

#include <QtTest>

#include "core/missedfile.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "platform/runtime/program.h"

class MissedFileBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void halveAtThreshold();
    void countLines();
    void readLines();
    void listRoster();

private:
    void writePupilFile(int bytes);

    QTemporaryDir dir_;
    QByteArray fullFile_;
};

void MissedFileBench::initTestCase()
{
    QVERIFY(dir_.isValid());
    platform::SetMessageBoxHandler(
        [](const platform::MessageBoxRequest &request) { qFatal("unexpected message: %s", request.text.c_str()); });
    // Lines as the program writes them, about 45 bytes each.
    const QByteArray line = "17 x 19 = 323\t ***>  Your answer was  (333)\r\n";
    while (fullFile_.size() < 32000)
        fullFile_ += line;
    for (int i = 0; i < 2000; ++i) {
        QFile other(dir_.filePath(QStringLiteral("P%1.MIS").arg(i)));
        QVERIFY(other.open(QIODevice::WriteOnly));
    }
}

void MissedFileBench::init()
{
    core::ResetState();
    core::State().AppPath = dir_.path().toStdString();
    core::State().UserName = "BENCH";
    core::State().UserFilePath = dir_.filePath(QStringLiteral("BENCH.MIS")).toStdString();
    writePupilFile(fullFile_.size());
}

void MissedFileBench::writePupilFile(int bytes)
{
    QFile file(dir_.filePath(QStringLiteral("BENCH.MIS")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(fullFile_.left(bytes)), qint64(bytes));
}

void MissedFileBench::halveAtThreshold()
{
    QBENCHMARK
    {
        writePupilFile(fullFile_.size());
        core::TrimMissedFile();
    }
    QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("BENCH.MIS"))).size() < fullFile_.size());
}

void MissedFileBench::countLines()
{
    std::int32_t count = 0;
    QBENCHMARK
    {
        count = core::CountMissedLines(core::State().UserFilePath);
    }
    QCOMPARE(count, std::int32_t(fullFile_.count('\n')));
}

void MissedFileBench::readLines()
{
    std::size_t lines = 0;
    QBENCHMARK
    {
        lines = core::ReadMissedLines(core::State().UserFilePath).size();
    }
    QCOMPARE(lines, std::size_t(fullFile_.count('\n')));
}

void MissedFileBench::listRoster()
{
    std::size_t entries = 0;
    QBENCHMARK
    {
        entries = core::ListUserNames().size();
    }
    QCOMPARE(entries, std::size_t(2001));
}

QTEST_GUILESS_MAIN(MissedFileBench)
#include "bench_missedfile.moc"
