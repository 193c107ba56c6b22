// The pupils' files under crashes and under other copies of the program working on
// the same folder. Several helper processes (missedfile_stress_helper) are started
// and killed or raced; what the files hold afterwards is checked exactly. The
// moments of the kills and the interleavings differ from run to run; the checks
// hold for every one of them.

#include "corefixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <memory>

namespace {

const QString Helper = QStringLiteral(STRESS_HELPER);

// The lines of a file without their CR LF.
QList<QByteArray> linesOf(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

// What one halving makes of a file: its newer half.
QByteArray halved(const QByteArray &content)
{
    const QList<QByteArray> lines = linesOf(content);
    QByteArray kept;
    for (qsizetype i = lines.size() / 2; i < lines.size(); ++i)
        kept += lines[i] + "\r\n";
    return lines.size() < 2 ? content : kept;
}

std::unique_ptr<QProcess> start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(Helper, arguments);
    return process;
}

} // namespace

class TestMissedFileStress : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void killedHalvingLeavesOldLinesOrTheNewerHalf();
    void appendsDuringHalvingsAreNeverLostOrSplit();

private:
    CoreFixture fx;
};

void TestMissedFileStress::killedHalvingLeavesOldLinesOrTheNewerHalf()
{
    // 4 MB: both halves still reach the halving size, so the sign-in after the
    // crash halves whichever it finds.
    const QByteArray original = CoreFixture::numberedLines(100000);
    const QByteArray half = halved(original);
    const QByteArray quarter = halved(half);
    const QStringList arguments {"signin", fx.dirPath(), "ANNA"};

    // One uninterrupted run gives the span in which the kills fall.
    fx.writeRaw("ANNA.MIS", original);
    QElapsedTimer clock;
    clock.start();
    auto whole = start(arguments);
    QVERIFY(whole->waitForFinished(60000));
    QCOMPARE(whole->exitCode(), 0);
    const qint64 span = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    QCOMPARE(fx.readRaw("ANNA.MIS"), half);

    QRandomGenerator random(20261215);
    int foundOld = 0;
    int foundHalf = 0;
    for (int round = 0; round < 40; ++round) {
        fx.writeRaw("ANNA.MIS", original);
        auto child = start(arguments);
        QVERIFY(child->waitForStarted(10000));
        QThread::usleep(random.bounded(int(span + span / 4)));
        child->kill();
        QVERIFY(child->waitForFinished(10000));

        const QByteArray afterCrash = fx.readRaw("ANNA.MIS");
        const bool old = afterCrash == original;
        QVERIFY2(old || afterCrash == half, qPrintable(QStringLiteral("round %1").arg(round)));
        (old ? foundOld : foundHalf) += 1;

        // The next sign-in, as the program runs it.
        core::ResetState();
        core::State().AppPath = fx.dirPath().toStdString();
        core::State().UserName = "ANNA";
        core::EnsureMissedFile();
        QVERIFY(fx.readRaw("ANNA.MIS") == (old ? half : quarter));
        QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
        QVERIFY(fx.messages.empty());
    }
    qInfo("after a kill: old lines %d times, the newer half %d times", foundOld, foundHalf);
}

void TestMissedFileStress::appendsDuringHalvingsAreNeverLostOrSplit()
{
    // Three programs append to ANNA's file while a fourth halves it four times and
    // a fifth halves BOB's file four times in the same folder (one Question.New for
    // both). ANNA's old lines are so many that four halvings drop only old lines,
    // whatever the interleaving: every appended line must be there, exactly once.
    constexpr int Appenders = 3;
    constexpr int PerAppender = 300;
    constexpr int Halvings = 4;
    constexpr int OldLines = Appenders * PerAppender * (2 << Halvings);
    const QByteArray bob = CoreFixture::numberedLines(10000);
    QByteArray bobAfter = bob;
    for (int i = 0; i < Halvings; ++i)
        bobAfter = halved(bobAfter);

    for (int round = 0; round < 3; ++round) {
        const QString where = QStringLiteral("round %1").arg(round);
        fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(OldLines));
        fx.writeRaw("BOB.MIS", bob);
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int id = 0; id < Appenders; ++id)
            programs.push_back(
                start({"append", fx.dirPath(), "ANNA", QString::number(id), QString::number(PerAppender), "300"}));
        programs.push_back(start({"halve", fx.dirPath(), "ANNA", QString::number(Halvings)}));
        programs.push_back(start({"halve", fx.dirPath(), "BOB", QString::number(Halvings)}));
        for (const auto &program : programs) {
            QVERIFY2(program->waitForFinished(60000), qPrintable(where));
            QVERIFY2(program->exitStatus() == QProcess::NormalExit && program->exitCode() == 0, qPrintable(where));
        }

        QCOMPARE(fx.files(), (QStringList {"ANNA.MIS", "BOB.MIS"}));
        QVERIFY2(fx.readRaw("BOB.MIS") == bobAfter, qPrintable(where));

        // ANNA: a run of the newest old lines, in order, with the appended lines
        // mixed in; each appender's lines all there, in order, each line whole.
        const QList<QByteArray> lines = linesOf(fx.readRaw("ANNA.MIS"));
        const QList<QByteArray> oldLines = linesOf(CoreFixture::numberedLines(OldLines));
        int nextSeq[Appenders] = {};
        qsizetype oldSeen = 0;
        qsizetype firstOld = -1;
        for (const QByteArray &line : lines) {
            QVERIFY2(line.size() == 38, qPrintable(where + ": " + line));
            if (line.startsWith('L')) {
                const qsizetype number = line.mid(1, line.indexOf(' ') - 1).toLongLong();
                if (firstOld < 0)
                    firstOld = number;
                QVERIFY2(number == firstOld + oldSeen && line == oldLines[number - 1], qPrintable(where + ": " + line));
                ++oldSeen;
                continue;
            }
            const QList<QByteArray> fields = line.mid(1, line.indexOf(' ') - 1).split('-');
            QVERIFY2(line.startsWith('A') && fields.size() == 2, qPrintable(where + ": " + line));
            const int id = fields[0].toInt();
            QVERIFY2(id >= 0 && id < Appenders && fields[1].toInt() == nextSeq[id], qPrintable(where + ": " + line));
            ++nextSeq[id];
        }
        QVERIFY2(firstOld + oldSeen - 1 == OldLines, qPrintable(where));
        for (int id = 0; id < Appenders; ++id)
            QVERIFY2(nextSeq[id] == PerAppender, qPrintable(where + QStringLiteral(": appender %1").arg(id)));
    }
}

QTEST_APPLESS_MAIN(TestMissedFileStress)
#include "tst_missedfile_stress.moc"
