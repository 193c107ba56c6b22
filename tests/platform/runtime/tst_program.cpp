/*
 * Checks how a program works out its own folder from the path it was started with, which other
 * folders follow from that, and how message boxes and end requests reach their handlers. The
 * functions under test keep process-wide state: a test records a path or handler, then asks for
 * the result. Handlers and the end request are reset after each test, but the recorded path stays,
 * so a test that reads a folder records a path first. The binary has its own main because one test
 * starts it again as a child, which prints its folder instead of running tests.
 */
#include <QtTest>

#include <cstring>
#include <iostream>
#include <unistd.h>

#include "platform/runtime/program.h"

using namespace platform;

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void programDirectoryFromStartPath_data();
    void programDirectoryFromStartPath();
    void symbolicLinksAreNotResolvedForThePupilsButForTheCode();
    void dataFolderIsNamedByWhereTheCodeIs_data();
    void dataFolderIsNamedByWhereTheCodeIs();
    void startPathIsTakenOnlyWhenItNamesTheRunningFile_data();
    void startPathIsTakenOnlyWhenItNamesTheRunningFile();
    void bareNameIsFoundAlongTheSearchPath();
    void bareNameFindingAnotherFileTakesTheRunningFilesFolder();
    void startedProgramTakesItsFolderFromItsStartPath_data();
    void startedProgramTakesItsFolderFromItsStartPath();
    void messageBoxesGoToTheHandler();
    void endProgramCallsTheHandlerAndStaysRequested();
};

// A scratch tree: real/tavrin is the running program, links/tavrin a link to it,
// hard/tavrin a hard link, other/tavrin another file of the same name.
struct ProgramTree {
    // The tree on disk lasts as long as this object; the path strings beside it are of no use
    // afterwards.
    QTemporaryDir root;
    QString base, real, links, hard, other;

    ProgramTree()
    {
        const QDir dir(root.path());
        // "empty" gets no program; a test puts a folder named tavrin there.
        for (const char *name : {"real", "links", "hard", "other", "empty"})
            dir.mkdir(QLatin1String(name));
        // Real paths are kept because the temporary folder may itself lie behind a link, while the
        // results compared with them are built from real paths.
        base = QFileInfo(root.path()).canonicalFilePath();
        real = canonical("real");
        links = canonical("links");
        hard = canonical("hard");
        other = canonical("other");
        // Both programs are empty files, so contents cannot tell them apart; only which file it is
        // can. The hard link made below is the same file as real/tavrin under another name.
        executable(real + "/tavrin");
        executable(other + "/tavrin");
        QFile::link(real + "/tavrin", links + "/tavrin");
        ::link(QFile::encodeName(real + "/tavrin").constData(), QFile::encodeName(hard + "/tavrin").constData());
    }
    QString canonical(const char *name) const
    {
        return QFileInfo(root.filePath(QLatin1String(name))).canonicalFilePath();
    }
    // Sets the owner's execute permission, so the file can count as a program when PATH is
    // searched.
    static void executable(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The constructor ignores the results of its calls, so each test using the tree checks this
    // first. real/tavrin needs no check of its own, since the hard link could not exist without
    // it.
    bool valid() const
    {
        return QFileInfo(links + "/tavrin").isSymLink() && QFileInfo(hard + "/tavrin").isFile()
            && QFileInfo(other + "/tavrin").isExecutable();
    }
};

// The handlers hold references to local variables of the test that set them, so one left in place
// would write to dead objects when a later test shows a box or ends the program.
void TestProgram::cleanup()
{
    SetMessageBoxHandler({});
    SetEndHandler({});
    ResetEndRequest();
}

void TestProgram::programDirectoryFromStartPath_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("dir");
    // Relative rows are expected under the current folder, which the one test that changes it puts
    // back.
    const QString cwd = QDir::currentPath();
    QTest::newRow("absolute") << "/opt/tavrin/tavrin"
                              << "/opt/tavrin";
    // The dots are worked out on the text alone: "." is dropped and "x/.." cancels out, leaving
    // /opt/tavrin, although no folder x has been made.
    QTest::newRow("dot segments") << "/opt/./x/../tavrin/tavrin"
                                  << "/opt/tavrin";
    QTest::newRow("relative") << "bin/tavrin" << cwd + "/bin";
    QTest::newRow("current folder") << "./tavrin" << cwd;
    // A program at the root has an empty folder, so joining with "/" gives a single slash.
    QTest::newRow("at the root") << "/tavrin"
                                 << "";
}

void TestProgram::programDirectoryFromStartPath()
{
    QFETCH(QString, start);
    QFETCH(QString, dir);
    SetProgramPath(start.toStdString());
    QCOMPARE(QString::fromStdString(ProgramDirectory()), dir);
}

void TestProgram::symbolicLinksAreNotResolvedForThePupilsButForTheCode()
{
    QTemporaryDir real;
    QTemporaryDir links;
    QVERIFY(real.isValid() && links.isValid());
    QFile program(real.filePath("tavrin"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    QVERIFY(QFile::link(real.filePath("tavrin"), links.filePath("tavrin")));

    SetProgramPath(links.filePath("tavrin").toStdString());
    QCOMPARE(QString::fromStdString(ProgramDirectory()), links.path());
    // No test before this one sets a pupil folder, so the folder of the start path is used, with
    // its link kept.
    QCOMPARE(QString::fromStdString(PupilFolder()), links.path());
    // The code is taken from where the program file really is, never from a folder
    // of links that others may write to.
    QCOMPARE(QString::fromStdString(CodeDirectory()), QFileInfo(real.path()).canonicalFilePath());
    // A chosen pupil folder changes only where the pupils' files are; the code folder checked
    // below stays the same.
    SetPupilFolder("/srv/class4");
    QCOMPARE(PupilFolder(), std::string("/srv/class4"));
    QCOMPARE(QString::fromStdString(CodeDirectory()), QFileInfo(real.path()).canonicalFilePath());
}

void TestProgram::dataFolderIsNamedByWhereTheCodeIs_data()
{
    QTest::addColumn<QString>("program"); // as started
    QTest::addColumn<QString>("data");
    // The code folder is /usr/lib/tavrin. As it is a tavrin folder inside lib, both parts are
    // dropped and share/tavrin is added, giving /usr/share/tavrin.
    QTest::newRow("installed") << "/usr/lib/tavrin/tavrin"
                               << "/usr/share/tavrin";
    QTest::newRow("installed elsewhere") << "/opt/school/lib/tavrin/tavrin"
                                         << "/opt/school/share/tavrin";
    // Never <build>/../share/tavrin: for a build in /tmp any account can make it.
    QTest::newRow("a build") << "/tmp/build/bin/tavrin"
                             << "/tmp/build/share/tavrin";
    // Outside lib only the last folder is dropped: /home/ann/tavrin-copy becomes /home/ann and
    // then /home/ann/share/tavrin.
    QTest::newRow("a copied folder") << "/home/ann/tavrin-copy/tavrin"
                                     << "/home/ann/share/tavrin";
    // The name tavrin alone is not enough to drop two folders, which would give
    // /home/share/tavrin.
    QTest::newRow("a folder named tavrin, not in lib") << "/home/ann/tavrin/tavrin"
                                                       << "/home/ann/share/tavrin";
}

void TestProgram::dataFolderIsNamedByWhereTheCodeIs()
{
    QFETCH(QString, program);
    QFETCH(QString, data);
    SetProgramPath(program.toStdString());
    // The rows create nothing on disk, so this checks the name only, not that such a folder
    // exists.
    QCOMPARE(QString::fromStdString(DataDirectory()), data);
}

void TestProgram::startPathIsTakenOnlyWhenItNamesTheRunningFile_data()
{
    // Start paths relative to the scratch root (the current folder while the row
    // runs), and the folder expected: "real" is where the running file lies.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("folder");
    QTest::newRow("the program file itself") << "real/tavrin"
                                             << "real";
    QTest::newRow("a link to it, link kept") << "links/tavrin"
                                             << "links";
    QTest::newRow("a link, with dot segments") << "./other/../links/./tavrin"
                                               << "links";
    // No link is followed here: the hard link is the running file itself, so its folder is
    // accepted.
    QTest::newRow("a hard link to it") << "hard/tavrin"
                                       << "hard";
    // This file exists and can be executed, but is a different one, so the start path is refused
    // and the running file's own path is used.
    QTest::newRow("another file of that name") << "other/tavrin"
                                               << "real";
    QTest::newRow("exec -a with a made-up path") << "nowhere/tavrin"
                                                 << "real";
    // The path exists but names a folder, which cannot be the running file.
    QTest::newRow("a folder") << "links/"
                              << "real";
    QTest::newRow("empty start path") << ""
                                      << "real";
}

void TestProgram::startPathIsTakenOnlyWhenItNamesTheRunningFile()
{
    QFETCH(QString, start);
    QFETCH(QString, folder);
    ProgramTree tree;
    QVERIFY(tree.valid());
    const QString saved = QDir::currentPath();
    // Relative start paths are looked up from the current folder. It is put back before any
    // comparison, since a failed one returns at once and would leave later tests in a deleted
    // folder.
    QVERIFY(QDir::setCurrent(tree.root.path()));
    // The first argument is the path as started, the second the file that is really running.
    const std::string path = ProgramPathFromStart(start.toStdString(), (tree.real + "/tavrin").toStdString());
    QDir::setCurrent(saved);

    QCOMPARE(QString::fromStdString(path), tree.base + "/" + folder + "/tavrin");
    // Both ways round: the recorded path also gives the program's folder.
    SetProgramPath(path);
    QCOMPARE(QString::fromStdString(ProgramDirectory()), tree.base + "/" + folder);
}

void TestProgram::bareNameIsFoundAlongTheSearchPath()
{
    // A folder of links on PATH, as an account's own program folder would be: the
    // program's folder is that folder, not the installed program's. A same-named
    // folder earlier on the path is passed over.
    ProgramTree tree;
    QVERIFY(tree.valid());
    // Folders usually carry the execute permission too, so a search that tested only that would
    // stop at this one.
    QVERIFY(QDir(tree.root.filePath("empty")).mkdir("tavrin"));
    const QByteArray savedPath = qgetenv("PATH");
    // links comes before real, so a result in real would mean that the link was passed over or
    // resolved.
    qputenv("PATH", (tree.root.filePath("empty") + ":" + tree.links + ":" + tree.real).toLocal8Bit());
    const std::string path = ProgramPathFromStart("tavrin", (tree.real + "/tavrin").toStdString());
    // PATH belongs to the whole process, so it is restored before a failed comparison can leave
    // the test.
    qputenv("PATH", savedPath);
    QCOMPARE(QString::fromStdString(path), tree.links + "/tavrin");
}

void TestProgram::bareNameFindingAnotherFileTakesTheRunningFilesFolder()
{
    ProgramTree tree;
    QVERIFY(tree.valid());
    const QByteArray savedPath = qgetenv("PATH");
    // The first program found is a different file. The search does not go on to links, although
    // the link there leads to the running file: the result is the running file's own path in real.
    qputenv("PATH", (tree.other + ":" + tree.links).toLocal8Bit());
    const std::string path = ProgramPathFromStart("tavrin", (tree.real + "/tavrin").toStdString());
    qputenv("PATH", savedPath);
    QCOMPARE(QString::fromStdString(path), tree.real + "/tavrin");
}

void TestProgram::startedProgramTakesItsFolderFromItsStartPath_data()
{
    // This test program started again with a chosen argv[0] (bash's exec -a); it
    // prints the folder it takes as its own. Columns: the file started, its
    // argv[0], the folder expected ("links" the scratch folder of links, "own"
    // this program's real folder).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("argv0");
    QTest::addColumn<QString>("folder");
    QTest::newRow("through a link by its path") << "link"
                                                << "link"
                                                << "links";
    QTest::newRow("exec -a with a made-up path") << "own"
                                                 << "/nowhere/tst_runtime_program"
                                                 << "own";
    QTest::newRow("exec -a naming another file") << "own"
                                                 << "other"
                                                 << "own";
    // The link was used to start the program, but only argv[0] could tell that. As it names
    // another file, the real path of the running file is what remains.
    QTest::newRow("a link, exec -a naming another file") << "link"
                                                         << "other"
                                                         << "own";
}

void TestProgram::startedProgramTakesItsFolderFromItsStartPath()
{
    QFETCH(QString, file);
    QFETCH(QString, argv0);
    QFETCH(QString, folder);
    // Linux's own link to the running executable, so the test needs no argv[0] to find itself.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QVERIFY(!self.isEmpty());
    QTemporaryDir links;
    QTemporaryDir others;
    QVERIFY(links.isValid() && others.isValid());
    const QString link = links.filePath("tst_runtime_program");
    const QString other = others.filePath("tst_runtime_program");
    QVERIFY(QFile::link(self, link));
    // A copy has the same name and the same bytes, yet is another file, so it must be refused.
    QVERIFY(QFile::copy(self, other));

    const auto pick = [&](const QString &which) {
        // A value that is none of the three words is used as it stands, such as the made-up path.
        return which == "link" ? link : which == "own" ? self : which == "other" ? other : which;
    };
    QProcess child;
    // $1 becomes argv[0] and $2 is the file started. The extra "bash" passed after the script
    // fills $0, so the two values land in the right places. exec replaces the shell, so output and
    // exit code are the program's own.
    const QString script = QStringLiteral("exec -a \"$1\" \"$2\" --print-program-directory");
    child.start(
        QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), pick(argv0), pick(file)});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    // The link's folder is expected unresolved; the program's own folder is the one holding the
    // real file.
    const QString expected = folder == "links" ? QFileInfo(link).absolutePath() : QFileInfo(self).absolutePath();
    // Trimming removes the line end that the child prints after the folder.
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), expected);
}

void TestProgram::messageBoxesGoToTheHandler()
{
    std::vector<MessageBoxRequest> shown;
    // The handler copies each request, so they can be examined after MsgBox has returned.
    SetMessageBoxHandler([&](const MessageBoxRequest &request) { shown.push_back(request); });
    MsgBox("57Device I/O error");
    MsgBox("No Data", "Missed", MsgIcon::Information);
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].text, std::string("57Device I/O error"));
    // A box without a title reaches the handler with an empty one; the default title is not filled
    // in on the way.
    QVERIFY(shown[0].title.empty());
    QCOMPARE(shown[0].icon, MsgIcon::None);
    QCOMPARE(shown[1].title, std::string("Missed"));
    QCOMPARE(shown[1].icon, MsgIcon::Information);
    QVERIFY(!DefaultMessageTitle().empty());
}

void TestProgram::endProgramCallsTheHandlerAndStaysRequested()
{
    int ended = 0;
    SetEndHandler([&] { ++ended; });
    QVERIFY(!EndRequested());
    // EndProgram returns here after calling the handler, so code after such a call still runs and
    // can ask EndRequested().
    EndProgram();
    QCOMPARE(ended, 1);
    QVERIFY(EndRequested());
    // The request lasts until it is reset explicitly; calling the handler does not clear it.
    ResetEndRequest();
    QVERIFY(!EndRequested());
}

int main(int argc, char *argv[])
{
    // Started again by startedProgramTakesItsFolderFromItsStartPath: take the
    // folder as the program does and print it.
    if (argc == 2 && std::strcmp(argv[1], "--print-program-directory") == 0) {
        // Only argv[0] is passed on, so finding the running file is part of what the child tests.
        SetProgramPathFromStart(argv[0]);
        std::cout << ProgramDirectory() << std::endl;
        return 0;
    }
    // Reached only in a normal run, so the child's output holds nothing but its folder. No
    // application object is made, which is why the child process above is awaited with a blocking
    // call and not through an event loop.
    TestProgram test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_program.moc"
