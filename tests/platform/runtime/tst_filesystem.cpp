#include <QtTest>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/filesystem.h"

using namespace platform;

class TestFileSystem : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsInFileSystemOrderWithKinds();
    void listingAMissingFolderFails();
    void lengthRemoveAndRename();
    void directoryOf_data();
    void directoryOf();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    void touch(const QString &name, const QByteArray &bytes = {});
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFileSystem::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestFileSystem::cleanup()
{
    dir_.reset();
}

void TestFileSystem::touch(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestFileSystem::listsInFileSystemOrderWithKinds()
{
    for (const char *name : {"ZED.MIS", "anna.mis", "BOB.MIS", ".hidden", "m.txt", "C.MIS"})
        touch(name);
    QVERIFY(QDir(dir_->path()).mkdir("folder.MIS"));
    QVERIFY(QFile::link(path("BOB.MIS"), path("link.MIS")));
    QVERIFY(QFile::link(path("folder.MIS"), path("dirlink")));

    const std::vector<DirEntry> entries = ListDirectory(dir_->path().toStdString());
    QStringList names;
    for (const DirEntry &entry : entries)
        names << QString::fromStdString(entry.name);
    // QDir's unsorted listing is the file system's own order.
    const QStringList expected = QDir(dir_->path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QCOMPARE(names, expected);

    auto kindOf = [&](const char *name) {
        for (const DirEntry &entry : entries) {
            if (entry.name == name)
                return entry.kind;
        }
        return PathKind::Missing;
    };
    QCOMPARE(kindOf("ZED.MIS"), PathKind::Regular);
    QCOMPARE(kindOf("folder.MIS"), PathKind::Directory);
    QCOMPARE(kindOf("link.MIS"), PathKind::Regular);
    QCOMPARE(kindOf("dirlink"), PathKind::Directory);
}

void TestFileSystem::listingAMissingFolderFails()
{
    try {
        ListDirectory(path("nowhere").toStdString());
        QFAIL("listed a missing folder");
    } catch (const FileError &error) {
        QCOMPARE(error.Number(), ErrPathNotFound);
    }
}

void TestFileSystem::lengthRemoveAndRename()
{
    touch("a", "12345");
    touch("b", "old");
    const std::string a = path("a").toStdString();
    const std::string b = path("b").toStdString();
    QCOMPARE(FileLength(a), std::int64_t(5));

    RenameFile(a, b);
    QCOMPARE(KindOf(a), PathKind::Missing);
    QCOMPARE(FileLength(b), std::int64_t(5));

    RemoveFile(b);
    QCOMPARE(KindOf(b), PathKind::Missing);
    for (const auto &action : std::vector<std::function<void()>>{
             [&] { RemoveFile(b); }, [&] { FileLength(b); }, [&] { RenameFile(b, a); }}) {
        try {
            action();
            QFAIL("no error for a missing file");
        } catch (const FileError &error) {
            QCOMPARE(error.Number(), ErrFileNotFound);
            QCOMPARE(error.Description(), std::string("File not found"));
        }
    }
}

void TestFileSystem::directoryOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dir");
    QTest::newRow("nested") << "/opt/tavrin/tavrin" << "/opt/tavrin";
    QTest::newRow("root") << "/tavrin" << "";
    QTest::newRow("bare") << "tavrin" << ".";
}

void TestFileSystem::directoryOf()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QCOMPARE(QString::fromStdString(DirectoryOf(path.toStdString())), dir);
}

QTEST_APPLESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
