#include <QtTest>

#include "platform/runtime/program.h"

using namespace platform;

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void programDirectoryFromStartPath_data();
    void programDirectoryFromStartPath();
    void symbolicLinksAreNotResolved();
    void bareNameIsFoundAlongTheSearchPath();
    void messageBoxesGoToTheHandler();
    void endProgramCallsTheHandlerAndStaysRequested();
};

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
    const QString cwd = QDir::currentPath();
    QTest::newRow("absolute") << "/opt/tavrin/tavrin" << "/opt/tavrin";
    QTest::newRow("dot segments") << "/opt/./x/../tavrin/tavrin" << "/opt/tavrin";
    QTest::newRow("relative") << "bin/tavrin" << cwd + "/bin";
    QTest::newRow("current folder") << "./tavrin" << cwd;
    QTest::newRow("at the root") << "/tavrin" << "";
}

void TestProgram::programDirectoryFromStartPath()
{
    QFETCH(QString, start);
    QFETCH(QString, dir);
    SetProgramPath(start.toStdString());
    QCOMPARE(QString::fromStdString(ProgramDirectory()), dir);
}

void TestProgram::symbolicLinksAreNotResolved()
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
}

void TestProgram::bareNameIsFoundAlongTheSearchPath()
{
    // A folder of links on PATH, as an account's own bin folder would be: the
    // program's folder is that folder, not the installed program's.
    QTemporaryDir real;
    QTemporaryDir links;
    QTemporaryDir empty;
    QVERIFY(real.isValid() && links.isValid() && empty.isValid());
    QFile program(real.filePath("tavrin-test-program"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::link(real.filePath("tavrin-test-program"), links.filePath("tavrin-test-program")));
    // A same-named folder earlier on the path is passed over.
    QVERIFY(QDir(empty.path()).mkdir("tavrin-test-program"));

    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", (empty.path() + ":" + links.path() + ":" + real.path()).toLocal8Bit());
    SetProgramPath("tavrin-test-program");
    qputenv("PATH", savedPath);
    QCOMPARE(QString::fromStdString(ProgramDirectory()), links.path());
}

void TestProgram::messageBoxesGoToTheHandler()
{
    std::vector<MessageBoxRequest> shown;
    SetMessageBoxHandler([&](const MessageBoxRequest &request) { shown.push_back(request); });
    MsgBox("57Device I/O error");
    MsgBox("No Data", "Missed", MsgIcon::Information);
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].text, std::string("57Device I/O error"));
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
    EndProgram();
    QCOMPARE(ended, 1);
    QVERIFY(EndRequested());
    ResetEndRequest();
    QVERIFY(!EndRequested());
}

QTEST_APPLESS_MAIN(TestProgram)
#include "tst_program.moc"
