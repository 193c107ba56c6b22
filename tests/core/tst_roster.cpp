/*
 * Tests the pupil list, which is made from the .MIS files in the program's folder, and the filter
 * for keys typed into a name. The roster tests write files into the fixture's folder, pick an
 * entry with SelectUser, and then read or delete through that pick. The pick and the folder path
 * live in core::State(), so a selection stays in force until the next one, even after its file is
 * gone. Names that differ only in case are separate entries, which needs a file system that tells
 * them apart.
 */
#include "corefixture.h"

#include "core/roster.h"

class TestRoster : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void listsEveryPupilFileInFolderOrder();
    void emptyOrMissingFolderListsNobody();
    void selectUser_data();
    void selectUser();
    void deleteRemovesThePickedFileOnly();
    void namesakesDifferingInCaseStayApart();
    void pickingAListedEntryListsTheFolderOnce();
    void deleteOfAMissingFileDoesNothing();
    void deleteNeverReachesOutsideTheFolder_data();
    void deleteNeverReachesOutsideTheFolder();
    void nameKeys_data();
    void nameKeys();
    void everyKeyEndsAsControlCodeOrCapital();

private:
    void touch(const QString &name) { fx.writeRaw(name, "x\r\n"); }
    QStringList listed() const;
    CoreFixture fx;
};

QStringList TestRoster::listed() const
{
    QStringList names;
    for (const std::string &entry : core::ListUserNames())
        names << QString::fromStdString(entry);
    return names;
}

void TestRoster::listsEveryPupilFileInFolderOrder()
{
    // The last five are near misses: another extension, .MIS not at the end, no dot, a hidden file
    // with a longer name, and a name with a dot of its own. Only the last of them is a pupil.
    for (const char *name : {"ANNA.MIS", "BOB.MIS", "bob.mis", "ANNA12345.MIS", ".MIS", "x.Mis", "notes.txt",
             "ANNA.MIS.bak", "MIS", ".hidden.MIS", "A.B.MIS"})
        touch(name);
    // A folder is not a pupil, even with the right extension.
    QVERIFY(QDir(fx.dirPath()).mkdir("FOLDER.MIS"));

    // The expected order is the file system's own, as QDir lists it unsorted.
    QStringList expected;
    const QStringList all = QDir(fx.dirPath()).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : all) {
        // A leading dot normally hides a file from the list. The bare .MIS has exactly four
        // characters and is let through as the nameless pupil.
        const bool pupilFile
            = name.endsWith(".MIS", Qt::CaseInsensitive) && (!name.startsWith('.') || name.size() == 4);
        if (pupilFile)
            expected << name.chopped(4);
    }
    QCOMPARE(listed(), expected);

    // Sorting makes the result independent of the file system, so it can be held against a fixed
    // list. This also guards the filter above, which repeats the rule under test.
    QStringList sorted = expected;
    sorted.sort();
    // Only the extension is cut: "A.B.MIS" is "A.B", never "A".
    QCOMPARE(sorted, (QStringList {"", "A.B", "ANNA", "ANNA12345", "BOB", "bob", "x"}));
}

void TestRoster::emptyOrMissingFolderListsNobody()
{
    QVERIFY(listed().isEmpty());
    core::State().AppPath = fx.spath("nowhere");
    QVERIFY(listed().isEmpty());
    QVERIFY(fx.messages.empty());
}

void TestRoster::selectUser_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::newRow("capitals") << "ANNA"
                              << "ANNA.MIS";
    QTest::newRow("small letters") << "bob"
                                   << "BOB.MIS";
    QTest::newRow("long name") << "ANNA12345"
                               << "ANNA12345.MIS";
    QTest::newRow("nameless") << ""
                              << ".MIS";
}

// No files exist here, so the selected file name comes from the entry alone: capitals plus the
// extension.
void TestRoster::selectUser()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    core::SelectUser(entry.toStdString());
    QCOMPARE(QString::fromStdString(core::State().SelectedUserFile), file);
}

void TestRoster::deleteRemovesThePickedFileOnly()
{
    touch("ANNA.MIS");
    touch("ANNA.ANS");
    touch("ANNA.SET");
    touch("bob.mis");
    touch("bob.ans"); // the pupil's answer log and settings go with the file
    touch("bob.set");
    touch(".MIS");
    // The state will say BOB.MIS, yet the file on disk is bob.mis. Deleting must find the entry
    // that was picked, along with its .ans and .set files in the same small letters.
    core::SelectUser("bob");
    core::DeleteUserFile();
    QCOMPARE(fx.files(), (QStringList {".MIS", "ANNA.ANS", "ANNA.MIS", "ANNA.SET"}));
    QVERIFY(!listed().contains("bob"));
    // Deleting does not clear the selection.
    QCOMPARE(core::State().SelectedUserFile, std::string("BOB.MIS"));

    // An empty entry is a valid pick: it stands for the bare .MIS.
    core::SelectUser("");
    core::DeleteUserFile();
    QCOMPARE(fx.files(), (QStringList {"ANNA.ANS", "ANNA.MIS", "ANNA.SET"}));
    QVERIFY(fx.messages.empty());
}

void TestRoster::namesakesDifferingInCaseStayApart()
{
    // Put there by hand, bob.mis and BOB.MIS are two entries; each pick reaches
    // its own file, for viewing and for deleting.
    fx.writeRaw("bob.mis", "small bob\r\n");
    fx.writeRaw("BOB.MIS", "capital bob\r\n");
    // Both picks store BOB.MIS in the state, so the stored name alone cannot tell the two files
    // apart. The path has to follow the picked entry.
    core::SelectUser("bob");
    QCOMPARE(core::State().SelectedUserFile, std::string("BOB.MIS"));
    QCOMPARE(core::ReadMissedLines(core::SelectedUserFilePath()), std::vector<std::string> {"small bob"});
    core::SelectUser("BOB");
    QCOMPARE(core::ReadMissedLines(core::SelectedUserFilePath()), std::vector<std::string> {"capital bob"});

    core::SelectUser("bob");
    core::DeleteUserFile();
    QCOMPARE(fx.files(), QStringList {"BOB.MIS"});
    // The picked file gone, the name still reaches its namesake the usual way.
    QCOMPARE(core::SelectedUserFilePath(), fx.spath("BOB.MIS"));
}

void TestRoster::pickingAListedEntryListsTheFolderOnce()
{
    for (int i = 0; i < 50; ++i)
        touch(QStringLiteral("P%1.MIS").arg(i));
    fx.writeRaw("bob.mis", "small bob\r\n");
    int listings = 0;
    // Counts folder listings without disturbing them: the hook returns 0, and the files are still
    // listed and read as usual.
    platform::SetFileFaultHook([&](platform::FileOp op, const std::string &) {
        listings += op == platform::FileOp::List;
        return 0;
    });

    QVERIFY(listed().contains("bob"));
    core::SelectUser("bob");
    QCOMPARE(core::ReadMissedLines(core::SelectedUserFilePath()), std::vector<std::string> {"small bob"});
    // Listing, picking and reading share one look at the folder, however many pupils it holds.
    QCOMPARE(listings, 1);

    // The listed file gone, the pick looks at the folder as it is now.
    QVERIFY(QFile::remove(fx.path("bob.mis")));
    fx.writeRaw("BOB.MIS", "capital bob\r\n");
    core::SelectUser("BOB");
    QCOMPARE(core::ReadMissedLines(core::SelectedUserFilePath()), std::vector<std::string> {"capital bob"});
}

void TestRoster::deleteOfAMissingFileDoesNothing()
{
    touch("ANNA.MIS");
    core::SelectUser("BOB");
    core::DeleteUserFile();
    // The second call shows that repeating a delete is as harmless as the first.
    core::DeleteUserFile();
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    QVERIFY(fx.messages.empty());
}

void TestRoster::deleteNeverReachesOutsideTheFolder_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("parent folder") << "../VICTIM.MIS";
    QTest::newRow("sub folder") << "SUB/VICTIM.MIS";
    QTest::newRow("a folder named like a pupil") << "SUB";
    QTest::newRow("nothing picked") << "";
}

void TestRoster::deleteNeverReachesOutsideTheFolder()
{
    QFETCH(QString, selected);
    QVERIFY(QDir(fx.dirPath()).mkdir("SUB"));
    QVERIFY(QDir(fx.dirPath()).mkdir("app"));
    touch("SUB/VICTIM.MIS");
    touch("VICTIM.MIS");
    // The program's folder becomes app, so VICTIM.MIS now lies in its parent. The rename below
    // brings SUB inside it, which puts one file above the folder and one beneath it.
    core::State().AppPath = fx.spath("app");
    QDir(fx.dirPath()).rename("SUB", "app/SUB");

    // Set directly because SelectUser would add the extension and could not produce a bare SUB or
    // an empty name.
    core::State().SelectedUserFile = selected.toStdString();
    core::DeleteUserFile();

    QVERIFY(QFileInfo::exists(fx.path("VICTIM.MIS")));
    QVERIFY(QFileInfo::exists(fx.path("app/SUB/VICTIM.MIS")));
    QVERIFY(fx.messages.empty());
}

// Codes up to 26 pass unchanged, letters come out as capitals, and the rest become 0, which drops
// the key. Escape, at 27, is the first code past the control range, and an accented letter does
// not count as a letter.
void TestRoster::nameKeys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    QTest::newRow("Backspace") << 8 << 8;
    QTest::newRow("Enter") << 13 << 13;
    QTest::newRow("control code 26") << 26 << 26;
    QTest::newRow("NUL") << 0 << 0;
    QTest::newRow("Escape") << 27 << 0;
    QTest::newRow("blank") << 32 << 0;
    QTest::newRow("digit 1") << 49 << 0;
    QTest::newRow("A") << 65 << 65;
    QTest::newRow("Z") << 90 << 90;
    QTest::newRow("a") << 97 << 65;
    QTest::newRow("z") << 122 << 90;
    QTest::newRow("e acute") << 233 << 0;
}

void TestRoster::nameKeys()
{
    QFETCH(int, code);
    QFETCH(int, result);
    std::int16_t key = core::CapitalKey(std::int16_t(code));
    QCOMPARE(int(core::FilterNameKey(key)), result);
    // The filter changes its argument as well as returning the result, and both must agree.
    QCOMPARE(int(key), result);
}

void TestRoster::everyKeyEndsAsControlCodeOrCapital()
{
    // The range runs past both ends of a byte, so negative and oversized codes are covered too.
    for (int code = -5; code <= 300; ++code) {
        std::int16_t key = core::CapitalKey(std::int16_t(code));
        const int result = core::FilterNameKey(key);
        const bool control = code <= 26 && result == code;
        const bool capital = result >= 'A' && result <= 'Z';
        QVERIFY2(control || capital || result == 0, qPrintable(QString::number(code)));
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        // Holds both ways: each letter gives a capital, and nothing else does.
        QVERIFY2(letter == capital, qPrintable(QString::number(code)));
    }
    // Without the capitals step the small letters are dropped.
    std::int16_t small = 97;
    QCOMPARE(int(core::FilterNameKey(small)), 0);
    QCOMPARE(int(small), 0);
}

QTEST_APPLESS_MAIN(TestRoster)
#include "tst_roster.moc"
