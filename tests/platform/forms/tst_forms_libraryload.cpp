// Loading the bevel button's library: a library is taken only when it serves the
// class and both interfaces the windows reach it through.

#include <QTemporaryDir>
#include <QtTest>

#include "platform/controlapi.h"
#include "platform/forms/common/componentregistry.h"
#include "platform/forms/host/controlruntime.h"
#include "platform/runtime/program.h"

class FormsLibraryLoadTest : public QObject {
    Q_OBJECT

private slots:
    void libraryServingOnlyTheClassIsRefused();
    void libraryOtherAccountsCanChangeIsNeverLoaded();
};

void FormsLibraryLoadTest::libraryServingOnlyTheClassIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString registryPath = dir.filePath(QStringLiteral("components"));
    qputenv("TAVRIN_COMPONENT_REGISTRY", registryPath.toLocal8Bit());
    // No library beside the program: only the registered one is a candidate.
    platform::SetProgramPath(dir.filePath(QStringLiteral("tavrin")).toStdString());
    platform::ComponentRegistry registry(registryPath);
    QVERIFY(registry.add({{platform::RegistryClassPathKey(ctl::CLSID_UC1), QStringLiteral(FAKE_LIBRARY)}}));

    QString reason;
    QVERIFY(!platform::ControlRuntime::instance().load(&reason));
    QVERIFY2(reason.contains(QLatin1String("does not serve the interface")), qPrintable(reason));
    QVERIFY2(reason.contains(QLatin1String("{146F4620-C4AC-11D0-87A0-444553540000}")), qPrintable(reason));
    QVERIFY(!platform::ControlRuntime::instance().isLoaded());
}

void FormsLibraryLoadTest::libraryOtherAccountsCanChangeIsNeverLoaded()
{
    // A library any account could replace would run its code as this one: it is
    // refused before it is loaded, whether registered or beside the program.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("librimbo.so"));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_LIBRARY), copy));
    QVERIFY(QFile::setPermissions(copy, QFileDevice::Permissions(0x6666)));
    const QString registryPath = dir.filePath(QStringLiteral("components"));
    qputenv("TAVRIN_COMPONENT_REGISTRY", registryPath.toLocal8Bit());
    platform::SetProgramPath(dir.filePath(QStringLiteral("tavrin")).toStdString());
    platform::ComponentRegistry registry(registryPath);
    QVERIFY(registry.add({{platform::RegistryClassPathKey(ctl::CLSID_UC1), copy}}));

    QString reason;
    QVERIFY(!platform::ControlRuntime::instance().load(&reason));
    QVERIFY2(
        reason.contains(QLatin1String("can be written by every account, so it is not loaded")), qPrintable(reason));
    QVERIFY(!reason.contains(QLatin1String("does not serve")));
}

QTEST_MAIN(FormsLibraryLoadTest)
#include "tst_forms_libraryload.moc"
