/*
 * Exercises directory listing, searching, renaming, removal, file length and path resolution on
 * real files in a scratch folder. Qt's own file calls build the files and, for listings, give the
 * expected answer, so the functions under test are compared with an independent reading of the
 * same disk. A new folder is made before each test function or data row and deleted after it, so
 * the path helpers work only between those two points. Failures are expected as thrown FileError
 * objects carrying a number, while a search without a match is an ordinary empty result.
 */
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
    void findStopsAtTheFirstMatchOfItsKind();
    void lengthRemoveAndRename();
    void directoryOf_data();
    void directoryOf();
    void resolvePathFindsWhereAFileLives_data();
    void resolvePathFindsWhereAFileLives();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    void touch(const QString &name, const QByteArray &bytes = {});
    // Owns the folder on disk: destroying the QTemporaryDir also deletes everything in it.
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
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes are flushed when the QFile is destroyed on return, so a caller can measure the
    // length straight away.
    file.write(bytes);
}

void TestFileSystem::listsInFileSystemOrderWithKinds()
{
    // Mixed case and no alphabetical order, so a listing that sorts is likely to differ; the dot
    // file shows that hidden names are listed too.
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
    const QStringList expected
        = QDir(dir_->path())
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Compares order as well as content, which holds only because nothing changes the folder
    // between the two listings.
    QCOMPARE(names, expected);

    // An entry left out of the listing comes back as Missing, so the comparisons below fail for it
    // as well as for a wrong kind.
    auto kindOf = [&](const char *name) {
        for (const DirEntry &entry : entries) {
            if (entry.name == name)
                return entry.kind;
        }
        return PathKind::Missing;
    };
    QCOMPARE(kindOf("ZED.MIS"), PathKind::Regular);
    QCOMPARE(kindOf("folder.MIS"), PathKind::Directory);
    // A link is reported as the kind of what it leads to: a file here, a folder for dirlink.
    QCOMPARE(kindOf("link.MIS"), PathKind::Regular);
    QCOMPARE(kindOf("dirlink"), PathKind::Directory);
}

void TestFileSystem::listingAMissingFolderFails()
{
    try {
        ListDirectory(path("nowhere").toStdString());
        QFAIL("listed a missing folder");
    } catch (const FileError &error) {
        // A missing folder has its own number, unlike the ErrFileNotFound that missing files give
        // in lengthRemoveAndRename.
        QCOMPARE(error.Number(), ErrPathNotFound);
    }
}

void TestFileSystem::findStopsAtTheFirstMatchOfItsKind()
{
    for (const char *name : {"ZED.MIS", "anna.mis", "BOB.MIS", "C.MIS"})
        touch(name);
    // Needs a case-sensitive file system, where BOB.MIS, the folder bob.mis and the link Bob.Mis
    // can lie side by side.
    QVERIFY(QDir(dir_->path()).mkdir("bob.mis"));
    QVERIFY(QFile::link(path("ZED.MIS"), path("Bob.Mis")));
    const auto isBob = [](std::string_view name) {
        // The size is tested first because a string_view has no end mark: reading 7 characters of
        // a shorter name would run past it.
        return name.size() == 7 && QString::fromLatin1(name.data(), 7).compare("bob.mis", Qt::CaseInsensitive) == 0;
    };

    // The first entry in listing order that is a file named BOB.MIS in any case,
    // a link to one counting as one; the folder of that name never.
    QString first;
    for (const DirEntry &entry : ListDirectory(dir_->path().toStdString())) {
        // Either BOB.MIS or Bob.Mis may come first on a given disk, so the expected name is worked
        // out from the listing.
        if (first.isEmpty() && isBob(entry.name) && entry.kind == PathKind::Regular)
            first = QString::fromStdString(entry.name);
    }
    int askedAfterMatch = 0;
    bool matched = false;
    const std::string found = FindDirEntry(dir_->path().toStdString(), PathKind::Regular, [&](std::string_view name) {
        // Counts before updating matched, so the call that settles the search is not itself
        // counted. The folder bob.mis does not set matched: the predicate accepts its name, but
        // its kind rules it out and the search must go on.
        askedAfterMatch += matched ? 1 : 0;
        matched = matched || (isBob(name) && name != "bob.mis");
        return isBob(name);
    });
    QCOMPARE(QString::fromStdString(found), first);
    QCOMPARE(askedAfterMatch, 0);

    // No match gives an empty name without an exception; a missing folder throws even though the
    // predicate would accept anything.
    QCOMPARE(FindDirEntry(dir_->path().toStdString(), PathKind::Regular, [](std::string_view) { return false; }),
        std::string());
    QVERIFY_THROWS_EXCEPTION(FileError,
        FindDirEntry(path("nowhere").toStdString(), PathKind::Regular, [](std::string_view) { return true; }));
}

void TestFileSystem::lengthRemoveAndRename()
{
    touch("a", "12345");
    touch("b", "old");
    const std::string a = path("a").toStdString();
    const std::string b = path("b").toStdString();
    QCOMPARE(FileLength(a), std::int64_t(5));

    // The target already exists with 3 bytes ("old"); a length of 5 afterwards shows that it was
    // replaced by the contents of a.
    RenameFile(a, b);
    QCOMPARE(KindOf(a), PathKind::Missing);
    QCOMPARE(FileLength(b), std::int64_t(5));

    RemoveFile(b);
    QCOMPARE(KindOf(b), PathKind::Missing);
    // By now neither a nor b exists, so each action meets a missing file, the rename through its
    // source.
    for (const auto &action : std::vector<std::function<void()>> {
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
    QTest::newRow("nested") << "/opt/tavrin/tavrin"
                            << "/opt/tavrin";
    // The root gives an empty string, not "/", so adding "/tavrin" yields "/tavrin" again and not
    // "//tavrin".
    QTest::newRow("root") << "/tavrin"
                          << "";
    QTest::newRow("bare") << "tavrin"
                          << ".";
}

void TestFileSystem::directoryOf()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QCOMPARE(QString::fromStdString(DirectoryOf(path.toStdString())), dir);
}

void TestFileSystem::resolvePathFindsWhereAFileLives_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolved"); // relative to the scratch folder
    QTest::newRow("ordinary file") << "ANNA.MIS"
                                   << "ANNA.MIS";
    QTest::newRow("link in the same folder") << "link.MIS"
                                             << "ANNA.MIS";
    // Two hops: chain.MIS leads to sub/link.MIS, which leads to sub/real.MIS.
    QTest::newRow("link to a link in another folder") << "chain.MIS"
                                                      << "sub/real.MIS";
    // Here the link is a folder in the middle of the path, not the last name.
    QTest::newRow("through a linked folder") << "subway/real.MIS"
                                             << "sub/real.MIS";
    QTest::newRow("dangling link kept as given") << "dangling.MIS"
                                                 << "dangling.MIS";
    QTest::newRow("missing file kept as given") << "nobody.MIS"
                                                << "nobody.MIS";
}

void TestFileSystem::resolvePathFindsWhereAFileLives()
{
    QFETCH(QString, name);
    QFETCH(QString, resolved);
    // The scratch folder itself may sit behind a link (/tmp); compare real paths.
    const QString root = QFileInfo(dir_->path()).canonicalFilePath();
    QVERIFY(QDir(root).mkdir("sub"));
    touch("ANNA.MIS");
    touch("sub/real.MIS");
    QVERIFY(QFile::link(root + "/ANNA.MIS", path("link.MIS")));
    QVERIFY(QFile::link(root + "/sub/real.MIS", path("sub/link.MIS")));
    QVERIFY(QFile::link(root + "/sub/link.MIS", path("chain.MIS")));
    QVERIFY(QFile::link(root + "/sub", path("subway")));
    // gone.MIS is never created, so this link leads nowhere and its own path must come back
    // without an error.
    QVERIFY(QFile::link(root + "/gone.MIS", path("dangling.MIS")));

    // Built on the real root, so that a path returned unchanged also equals root plus name.
    const std::string given = (root + "/" + name).toStdString();
    QCOMPARE(QString::fromStdString(ResolvePath(given)), root + "/" + resolved);
}

QTEST_APPLESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
