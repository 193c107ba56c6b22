// The built program copied to folders that another account can write, or with such
// folders named for Qt's plugins or holding its translations: what they hold never
// runs or shows, and a program folder of that kind refuses the start with the
// command that fixes it. A planted library (tests/ui/plant) writes its path to a log
// the moment it is loaded.

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/accesscheck.h"
#include "platform/runtime/program.h"
#include "platform/runtime/startoptions.h"
#include "tests/asaccount.h"
#include "ui/coretext.h"
#include "ui/language.h"

using testsupport::OtherAccount;
using testsupport::OtherGroup;

namespace {

const QString PlantKey = QStringLiteral("tavrinplant");

// A started copy of the program, ended when the test is done with it.
class Started {
public:
    Started() = default;
    Started(const Started &) = delete;
    Started &operator=(const Started &) = delete;
    ~Started()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    QProcess process;
    QByteArray err;

    // Waits until standard error holds `text`.
    bool awaitError(const QByteArray &text)
    {
        QDeadlineTimer deadline(30000);
        while (!err.contains(text)) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(200);
            err += process.readAllStandardError();
        }
        return true;
    }
};

} // namespace

class TestStartupFolders : public QObject {
    Q_OBJECT

private slots:
    void init();

    void programFolderOthersCanWriteRefusesTheStart_data();
    void programFolderOthersCanWriteRefusesTheStart();
    void pluginsComeOnlyFromFoldersNoOtherAccountCanWrite_data();
    void pluginsComeOnlyFromFoldersNoOtherAccountCanWrite();
    void translationsComeOnlyFromTheProgramsDataFolder_data();
    void translationsComeOnlyFromTheProgramsDataFolder();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    // A folder (and its parents) with the mode, of `owner` when one is given.
    void makeFolder(const QString &name, mode_t mode, uid_t owner = uid_t(-1));
    // The built program, its control library and, where given, a stand-in for
    // librimbo.so, copied to `folder`.
    void copyProgram(const QString &folder, bool plantedLibrary = false);
    // The planted library as a platform-theme plugin in `folder`/platformthemes.
    void plantPlugin(const QString &folder);
    QStringList loaded() const;
    // The environment of a start: English unless `language`, and with a display
    // (offscreen) only when asked, the platform theme the planted plugin's.
    QProcessEnvironment environment(bool display, const QString &language = QStringLiteral("en")) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestStartupFolders::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Other accounts must reach what is made inside.
    QCOMPARE(::chmod(QFile::encodeName(dir_->path()).constData(), 0755), 0);
}

void TestStartupFolders::makeFolder(const QString &name, mode_t mode, uid_t owner)
{
    QVERIFY(QDir(dir_->path()).mkpath(name));
    const QByteArray folder = QFile::encodeName(path(name));
    if (owner != uid_t(-1))
        QCOMPARE(::chown(folder.constData(), owner, OtherGroup), 0);
    QCOMPARE(::chmod(folder.constData(), mode), 0);
}

void TestStartupFolders::copyProgram(const QString &folder, bool plantedLibrary)
{
    const QString to = path(folder);
    QVERIFY(QFile::copy(QStringLiteral(TAVRIN_BIN_DIR "/tavrin"), to + QStringLiteral("/tavrin")));
    QVERIFY(QFile::copy(plantedLibrary ? QStringLiteral(TAVRIN_PLANT) : QStringLiteral(TAVRIN_BIN_DIR "/librimbo.so"),
        to + QStringLiteral("/librimbo.so")));
}

void TestStartupFolders::plantPlugin(const QString &folder)
{
    QVERIFY(QDir().mkpath(path(folder) + QStringLiteral("/platformthemes")));
    QVERIFY(QFile::copy(QStringLiteral(TAVRIN_PLANT), path(folder) + QStringLiteral("/platformthemes/libplant.so")));
}

QStringList TestStartupFolders::loaded() const
{
    QFile log(path(QStringLiteral("plant.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QProcessEnvironment TestStartupFolders::environment(bool display, const QString &language) const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), dir_->path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("TAVRIN_PLANT_LOG"), path(QStringLiteral("plant.log")));
    env.insert(QStringLiteral("TAVRIN_COMPONENT_REGISTRY"), path(QStringLiteral("components")));
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // As a desktop that asks for a theme Qt does not have: the first plugin
        // of that key along the search path is loaded.
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), PlantKey);
    }
    return env;
}

// The program's folder writable by every account, or another account's: the start
// is refused, with exit code 2 and the command that fixes it, and neither a theme
// plugin beside the program, nor a librimbo.so there, nor the plugins a qt.conf
// there names, are ever loaded, not even for the refusal's message box.
void TestStartupFolders::programFolderOthersCanWriteRefusesTheStart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<QString>("fix"); // %1 the folder, quoted
    QTest::newRow("writable by every account") << 0777 << false << "chmod go-w %1";
    QTest::newRow("writable by every account, sticky") << 01777 << false << "chmod go-w %1";
    QTest::newRow("another account's") << 0755 << true << "chown root: %1 && chmod go-w %1";
}

void TestStartupFolders::programFolderOthersCanWriteRefusesTheStart()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(QString, fix);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a folder to another account");
    const QString program = QStringLiteral("copied program");
    makeFolder(program, 0755);
    copyProgram(program, true);
    plantPlugin(program);
    // A qt.conf that would take Qt's plugins from another folder of planted ones.
    makeFolder(QStringLiteral("prefix/plugins"), 0777);
    plantPlugin(QStringLiteral("prefix/plugins"));
    QFile conf(path(program) + QStringLiteral("/qt.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPrefix=" + QFile::encodeName(path(QStringLiteral("prefix"))) + "\nPlugins=plugins\n");
    conf.close();
    makeFolder(program, mode_t(mode), otherOwner ? OtherAccount : uid_t(-1));
    const QString folder = QFileInfo(path(program)).canonicalFilePath();

    // Without a display: told on standard error alone.
    Started quiet;
    quiet.process.setProcessEnvironment(environment(false));
    quiet.process.start(path(program) + QStringLiteral("/tavrin"));
    QVERIFY(quiet.process.waitForFinished(30000));
    QCOMPARE(quiet.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quiet.process.exitCode(), 2);
    const std::string reason = platform::ProgramFolderRefusal(
        QFile::encodeName(path(program) + QStringLiteral("/tavrin")).toStdString(), ::geteuid());
    const QString expected = QString::fromStdString(platform::RefusalText(reason));
    QCOMPARE(QString::fromLocal8Bit(quiet.process.readAllStandardError()).trimmed(), expected);
    QVERIFY2(
        expected.endsWith(QStringLiteral("Fix it as root: ") + fix.arg(QLatin1Char('\'') + folder + QLatin1Char('\''))),
        qPrintable(expected));

    // With a display: Qt is started for the message box, which stays up; by the
    // time the reason is on standard error, Qt has loaded its platform theme.
    Started shown;
    shown.process.setProcessEnvironment(environment(true));
    shown.process.start(path(program) + QStringLiteral("/tavrin"));
    QVERIFY2(shown.awaitError("Tavrin cannot start: "), shown.err.constData());
    QCOMPARE(loaded(), QStringList());
}

// QT_PLUGIN_PATH naming a folder another account can write, before one it cannot:
// the planted plugin is taken from the protected folder alone, though Qt would
// take the first one along its path.
void TestStartupFolders::pluginsComeOnlyFromFoldersNoOtherAccountCanWrite_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("writable by every account") << 0777 << false;
    QTest::newRow("another account's") << 0755 << true;
}

void TestStartupFolders::pluginsComeOnlyFromFoldersNoOtherAccountCanWrite()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a folder to another account");
    makeFolder(QStringLiteral("program"), 0755);
    copyProgram(QStringLiteral("program"));
    makeFolder(QStringLiteral("open"), 0755);
    plantPlugin(QStringLiteral("open"));
    makeFolder(QStringLiteral("open"), mode_t(mode), otherOwner ? OtherAccount : uid_t(-1));
    makeFolder(QStringLiteral("safe"), 0755);
    plantPlugin(QStringLiteral("safe"));

    Started started;
    QProcessEnvironment env = environment(true);
    env.insert(QStringLiteral("QT_PLUGIN_PATH"),
        path(QStringLiteral("open")) + QLatin1Char(':') + path(QStringLiteral("safe")));
    started.process.setProcessEnvironment(env);
    started.process.start(path(QStringLiteral("program/tavrin")));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded().isEmpty(), 30000);
    QCOMPARE(
        loaded(), QStringList {QFileInfo(path(QStringLiteral("safe/platformthemes/libplant.so"))).canonicalFilePath()});
    QCOMPARE(started.process.state(), QProcess::Running);
}

// The program's texts come from its own data folder alone: for a build,
// share/tavrin beside its bin folder, never ../../share/tavrin, which for a build
// in /tmp any account can make; and only while no other account can change it.
void TestStartupFolders::translationsComeOnlyFromTheProgramsDataFolder_data()
{
    QTest::addColumn<QString>("translations"); // where the German translation lies
    QTest::addColumn<QString>("open");         // a folder of it writable by every account, or none
    QTest::addColumn<bool>("german");
    QTest::newRow("the build's own") << "tmp/build/share/tavrin/translations" << QString() << true;
    QTest::newRow("where a build in /tmp once looked first") << "tmp/share/tavrin/translations" << QString() << false;
    QTest::newRow("the build's own, its data folder writable by all") << "tmp/build/share/tavrin/translations"
                                                                      << "tmp/build/share/tavrin" << false;
    QTest::newRow("the build's own, its translations writable by all")
        << "tmp/build/share/tavrin/translations"
        << "tmp/build/share/tavrin/translations" << false;
}

void TestStartupFolders::translationsComeOnlyFromTheProgramsDataFolder()
{
    QFETCH(QString, translations);
    QFETCH(QString, open);
    QFETCH(bool, german);
    // A folder like /tmp, where every account may make folders.
    makeFolder(QStringLiteral("tmp"), 01777);
    makeFolder(QStringLiteral("tmp/build/bin"), 0755);
    makeFolder(QStringLiteral("tmp/build"), 0755);
    copyProgram(QStringLiteral("tmp/build/bin"));
    makeFolder(translations, 0755);
    QVERIFY(QFile::copy(
        QStringLiteral(TAVRIN_TRANSLATIONS_DIR "/tavrin_de.qm"), path(translations) + QStringLiteral("/tavrin_de.qm")));
    if (!open.isEmpty())
        makeFolder(open, 0777);

    QProcess program;
    program.setProcessEnvironment(environment(false, QStringLiteral("de")));
    program.start(path(QStringLiteral("tmp/build/bin/tavrin")), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    ui::SetTranslationsFolder(QStringLiteral(TAVRIN_TRANSLATIONS_DIR));
    ui::UseLanguage(german ? QStringLiteral("de") : QStringLiteral("en"));
    const QString usage = ui::CoreText(platform::Usage());
    ui::UseLanguage(QStringLiteral("en"));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), usage);
    QCOMPARE(usage == QString::fromStdString(platform::Usage()), !german);
}

QTEST_MAIN(TestStartupFolders)
#include "tst_startupfolders.moc"
