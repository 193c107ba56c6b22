// The per-user component registry: where it lives, and that changes keep other
// records and are written whole or not at all.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/forms/common/componentregistry.h"

using platform::ComponentRegistry;

// Each slot makes its own scratch folder or restores the variables it changed, so the order of the
// slots does not matter.
class FormsRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void placeFollowsEnvironment();
    void addAndRemoveKeepOtherRecords();
    void unreadableRegistryIsLeftAlone();
};

void FormsRegistryTest::placeFollowsEnvironment()
{
    // The environment belongs to the whole process, so both values are saved here and put back at
    // the end.
    const QByteArray savedOverride = qgetenv("TAVRIN_COMPONENT_REGISTRY");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("TAVRIN_COMPONENT_REGISTRY", "/tmp/somewhere/reg");
    QCOMPARE(ComponentRegistry::defaultPath(), QStringLiteral("/tmp/somewhere/reg"));
    qunsetenv("TAVRIN_COMPONENT_REGISTRY");
    qputenv("XDG_CONFIG_HOME", "/tmp/config");
    QCOMPARE(ComponentRegistry::defaultPath(), QStringLiteral("/tmp/config/tavrin/components"));
    // A relative XDG_CONFIG_HOME is not used at all: the path falls back to .config under the home
    // folder.
    qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
    QCOMPARE(ComponentRegistry::defaultPath(), QDir::homePath() + QStringLiteral("/.config/tavrin/components"));
    qputenv("TAVRIN_COMPONENT_REGISTRY", savedOverride);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

void FormsRegistryTest::addAndRemoveKeepOtherRecords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folders a and b do not exist yet, so add() has to make them before it can write.
    const QString path = dir.filePath(QStringLiteral("a/b/components"));
    ComponentRegistry registry(path);
    QVERIFY(registry.add({{QStringLiteral("clsid/{1}/path"), QStringLiteral("/x/lib one.so")},
        {QStringLiteral("progid/P.C"), QStringLiteral("{1}")}}));
    // The second call brings one new key and one known key in capitals. Keys match without regard
    // to case, so the path is replaced and three records remain, not four.
    QVERIFY(registry.add({{QStringLiteral("other"), QStringLiteral("keep me")},
        {QStringLiteral("CLSID/{1}/PATH"), QStringLiteral("/y/lib.so")}}));
    // A second object has to load the file, which shows that the changes reached the disk and not
    // just the first object's memory.
    ComponentRegistry reread(path);
    QVERIFY(reread.load());
    QCOMPARE(reread.records().size(), 4); // header comment + three records
    QCOMPARE(reread.value(QStringLiteral("clsid/{1}/path")), QStringLiteral("/y/lib.so"));
    QVERIFY(reread.removeKeys({QStringLiteral("clsid/{1}/path"), QStringLiteral("progid/p.c")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith('#'));
    QVERIFY(text.endsWith("other = keep me\n"));
    QVERIFY(!text.contains("clsid"));
    // Hidden files are listed too, so a temporary file left beside the registry by a write would
    // fail this.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("components")});
}

void FormsRegistryTest::unreadableRegistryIsLeftAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be: it can be neither read nor replaced.
    const QString path = dir.filePath(QStringLiteral("components"));
    QVERIFY(QDir().mkpath(path));
    ComponentRegistry registry(path);
    QString error;
    // add() must report the failure through its result and its text, and the folder must still be
    // there afterwards.
    QVERIFY(!registry.add({{QStringLiteral("k"), QStringLiteral("v")}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(FormsRegistryTest)
#include "tst_forms_registry.moc"
