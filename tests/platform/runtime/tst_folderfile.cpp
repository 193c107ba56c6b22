#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/filefaults.h"
#include "platform/runtime/filereplace.h"
#include "platform/runtime/filerewrite.h"
#include "platform/runtime/starttexts.h"
#include "platform/runtime/textfile.h"
#include "tests/lockholder.h"

using platform::FileError;
using platform::FileOp;
using platform::TextFile;

// The steps on a shared folder's files: what the opened file is decides, a lock
// held elsewhere is waited for only so long, and the steps that make a file
// durable reach the system in their order.
class TestFolderFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aFileWithOtherNamesIsReadButNeverWritten_data();
    void aFileWithOtherNamesIsReadButNeverWritten();
    void aLockHeldElsewhereEndsTheWaitWithinItsBound();
    void durableStepsComeBeforeTheRename_data();
    void durableStepsComeBeforeTheRename();
    void aRewriteThroughOurLinkRenamesBesideTheTarget();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    std::string spath(const QString &name) const { return path(name).toStdString(); }
    void writeRaw(const QString &name, const QByteArray &bytes);
    QByteArray readRaw(const QString &name);

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFolderFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    platform::SetFileFaultHook({});
}

void TestFolderFile::cleanup()
{
    platform::SetFileFaultHook({});
    dir_.reset();
}

void TestFolderFile::writeRaw(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestFolderFile::readRaw(const QString &name)
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFolderFile::aFileWithOtherNamesIsReadButNeverWritten_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number"); // 0: allowed
    QTest::newRow("read") << int(TextFile::Mode::Input) << 0;
    QTest::newRow("append") << int(TextFile::Mode::Append) << platform::ErrPathFileAccess;
    QTest::newRow("write") << int(TextFile::Mode::Output) << platform::ErrPathFileAccess;
}

void TestFolderFile::aFileWithOtherNamesIsReadButNeverWritten()
{
    // A second name for a file (a hard link, which another account could make where
    // the system lets it) would carry a write through to a file elsewhere.
    QFETCH(int, mode);
    QFETCH(int, number);
    writeRaw("elsewhere.txt", "private\r\n");
    QCOMPARE(::link(spath("elsewhere.txt").c_str(), spath("BOB.MIS").c_str()), 0);
    int got = 0;
    try {
        TextFile file(spath("BOB.MIS"), TextFile::Mode(mode));
        if (TextFile::Mode(mode) != TextFile::Mode::Input)
            file.WriteLine("written");
        file.Close();
    } catch (const FileError &error) {
        got = error.Number();
        QCOMPARE(error.Reason(), std::string(platform::starttext::HardLinked));
    }
    QCOMPARE(got, number);
    QCOMPARE(readRaw("elsewhere.txt"), QByteArray("private\r\n"));
}

void TestFolderFile::aLockHeldElsewhereEndsTheWaitWithinItsBound()
{
    // Another program holds the file locked and does not let go: the append gives
    // up with a reason that says nothing was saved, and the file keeps its lines.
    writeRaw("KIM.ANS", "first\nsecond\n");
    testsupport::LockHolder holder({spath("KIM.ANS")});
    QVERIFY(holder.Held());

    int number = 0;
    std::string reason;
    try {
        TextFile file(spath("KIM.ANS"), TextFile::Mode::Append);
        file.WriteLine("third", TextFile::LineEnd::Lf);
        file.Close();
    } catch (const FileError &error) {
        number = error.Number();
        reason = error.Reason();
    }
    QCOMPARE(number, platform::ErrPermissionDenied);
    QCOMPARE(reason, std::string(platform::starttext::Locked));
    QCOMPARE(readRaw("KIM.ANS"), QByteArray("first\nsecond\n"));

    // Once the other program lets go, the next answer is written.
    holder.Release();
    {
        TextFile file(spath("KIM.ANS"), TextFile::Mode::Append);
        file.WriteLine("third", TextFile::LineEnd::Lf);
        file.Close();
    }
    QCOMPARE(readRaw("KIM.ANS"), QByteArray("first\nsecond\nthird\n"));
}

void TestFolderFile::durableStepsComeBeforeTheRename_data()
{
    QTest::addColumn<bool>("rewrite"); // a rewrite through a temporary; else a whole-file replace
    QTest::newRow("rewrite") << true;
    QTest::newRow("whole-file replace") << false;
}

void TestFolderFile::durableStepsComeBeforeTheRename()
{
    // The steps as the system sees them: each step's fault hook and its call are
    // made together, so the record is the calls themselves. The new file must be
    // made durable before it is renamed into place, or a crash could leave the
    // name on an empty file.
    QFETCH(bool, rewrite);
    writeRaw("BOB.MIS", "one\r\ntwo\r\n");
    QStringList steps;
    platform::SetFileFaultHook([&](FileOp op, const std::string &file) {
        steps << QString::fromLatin1(platform::FileOpName(op)) + " "
                + QFileInfo(QString::fromStdString(file)).fileName();
        return 0;
    });
    if (rewrite) {
        platform::FileRewrite change(spath("BOB.MIS"), "Question.New");
        QVERIFY(change.Right() == platform::RewriteRight::Allowed);
        change.Source().SkipLines(1);
        change.CopyRest();
        change.Commit();
    } else {
        platform::ReplaceFile(spath("BOB.MIS"), "two\r\n");
    }
    platform::SetFileFaultHook({});
    QCOMPARE(readRaw("BOB.MIS"), QByteArray("two\r\n"));

    const auto rename
        = std::find_if(steps.begin(), steps.end(), [](const QString &s) { return s.startsWith("Rename "); });
    QVERIFY2(rename != steps.end(), qPrintable(steps.join(", ")));
    const QString temp = rename->mid(int(strlen("Rename ")));
    const qsizetype sync = steps.indexOf("Sync " + temp);
    QVERIFY2(sync >= 0, qPrintable(steps.join(", ")));
    QVERIFY2(sync < rename - steps.begin(), qPrintable(steps.join(", ")));
    QVERIFY(!QFileInfo::exists(path(temp)));
}

void TestFolderFile::aRewriteThroughOurLinkRenamesBesideTheTarget()
{
    // Our own link is followed once: the new file is made beside the file it leads
    // to and renamed there, so the link stays a link.
    QVERIFY(QDir(dir_->path()).mkdir("real"));
    writeRaw("real/bob.txt", "one\r\ntwo\r\n");
    QVERIFY(QFile::link(path("real/bob.txt"), path("BOB.MIS")));
    {
        platform::FileRewrite change(spath("BOB.MIS"), "Question.New");
        change.Source().SkipLines(1);
        change.CopyRest();
        change.Commit();
    }
    QVERIFY(QFileInfo(path("BOB.MIS")).isSymLink());
    QCOMPARE(readRaw("real/bob.txt"), QByteArray("two\r\n"));
    QVERIFY(!QFileInfo::exists(path("Question.New")));
    QVERIFY(!QFileInfo::exists(path("real/Question.New")));
}

QTEST_GUILESS_MAIN(TestFolderFile)
#include "tst_folderfile.moc"
