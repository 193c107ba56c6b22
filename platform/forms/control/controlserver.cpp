/*
 * Does the work behind a control library's entry points, from the descriptor the library passes
 * in. Registering and unregistering both build their keys with ServerRegistrationRecords, so what
 * one writes the other removes. Class lookup hands out the descriptor's factories, and the unload
 * answer comes from a shared count of live objects rather than from the descriptor.
 */
#include "controlserver.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/forms/common/componentregistry.h"
#include "platform/forms/common/guidtext.h"
#include "platform/forms/common/objectcount.h"

// Info and debug messages are off by default at this threshold, so a successful registration logs
// nothing unless the category is enabled.
Q_LOGGING_CATEGORY(lcControlServer, "tavrin.forms.server", QtWarningMsg)

namespace platform {

QString ServerLibraryPath(const ProjectDescriptor &project)
{
    Dl_info info {};
    if (!project.anchor || dladdr(project.anchor, &info) == 0 || !info.dli_fname)
        return QString();
    // A relative name from the loader is resolved against the current directory, so the records
    // don't depend on where a later process starts.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

// Builds the list without touching the registry: four records for the type library and eleven per
// class, so two classes give 26. The keys must not depend on libraryPath, because unregistering
// passes an empty one.
QList<QPair<QString, QString>> ServerRegistrationRecords(const ProjectDescriptor &project, const QString &libraryPath)
{
    const QString libid = guidToString(project.libid);
    const QString version = QStringLiteral("%1.%2").arg(project.versionMajor).arg(project.versionMinor);
    const QString typelib = QLatin1String("typelib/") + libid + QLatin1Char('/') + version;
    QList<QPair<QString, QString>> records;
    records.append({typelib, QString::fromUtf8(project.helpText)});
    records.append({typelib + QLatin1String("/name"), QString::fromUtf8(project.name)});
    records.append({typelib + QLatin1String("/lcid"), QString::number(project.lcid)});
    records.append({typelib + QLatin1String("/path"), libraryPath});
    for (int i = 0; i < project.classCount; ++i) {
        const ClassDescriptor &c = project.classes[i];
        const QString clsid = RegistryClassKey(c.clsid);
        records.append({clsid, QString::fromUtf8(c.name)});
        records.append({RegistryClassPathKey(c.clsid), libraryPath});
        records.append({clsid + QLatin1String("/progid"), QString::fromUtf8(c.progId)});
        records.append({clsid + QLatin1String("/typelib"), libid});
        records.append({clsid + QLatin1String("/version"), version});
        // The value is empty, so only the key's presence says anything.
        records.append({clsid + QLatin1String("/control"), QString()});
        records.append({RegistryProgIdKey(QString::fromUtf8(c.progId)), guidToString(c.clsid)});
        const QString iid = QLatin1String("interface/") + guidToString(c.defaultInterface);
        records.append({iid, QString::fromUtf8(c.interfaceName)});
        records.append({iid + QLatin1String("/typelib"), libid});
        const QString eventIid = QLatin1String("interface/") + guidToString(c.eventInterface);
        records.append({eventIid, QString::fromUtf8(c.eventInterfaceName)});
        records.append({eventIid + QLatin1String("/typelib"), libid});
    }
    return records;
}

ctl::HResult ServerRegister(const ProjectDescriptor &project)
{
    const QString path = ServerLibraryPath(project);
    // Stops before any record is written with an empty path.
    if (path.isEmpty()) {
        qCWarning(lcControlServer) << "cannot find the file of library" << project.name;
        return ctl::kFail;
    }
    ComponentRegistry registry;
    QString error;
    if (!registry.add(ServerRegistrationRecords(project, path), &error)) {
        qCWarning(lcControlServer) << "registering" << path << "in" << registry.path() << "failed:" << error;
        return ctl::kFail;
    }
    qCInfo(lcControlServer) << "registered" << path << "in" << registry.path();
    return ctl::kOk;
}

ctl::HResult ServerUnregister(const ProjectDescriptor &project)
{
    QList<QString> keys;
    // Only the keys are used, so this works even when the library's file cannot be found.
    for (const auto &record : ServerRegistrationRecords(project, QString()))
        keys.append(record.first);
    ComponentRegistry registry;
    QString error;
    if (!registry.removeKeys(keys, &error)) {
        qCWarning(lcControlServer) << "unregistering" << project.name << "from" << registry.path()
                                   << "failed:" << error;
        return ctl::kFail;
    }
    return ctl::kOk;
}

ctl::HResult ServerGetClassObject(
    const ProjectDescriptor &project, const ctl::Guid *clsid, ctl::IClassFactory **factory)
{
    if (!factory)
        return ctl::kInvalidArgument;
    *factory = nullptr;
    // The result is already null by now, so a caller sees null on this failure and when no class
    // matches.
    if (!clsid)
        return ctl::kInvalidArgument;
    for (int i = 0; i < project.classCount; ++i) {
        // The first match wins. The caller gets its own reference and must release it.
        if (project.classes[i].clsid == *clsid) {
            *factory = project.classes[i].factory;
            (*factory)->addRef();
            return ctl::kOk;
        }
    }
    return ctl::kClassNotAvailable;
}

ctl::HResult ServerCanUnloadNow(const ProjectDescriptor &)
{
    // kFalse means not yet. User control surfaces are counted too, so one awaiting a deferred
    // delete keeps the library loaded.
    return LiveObjectCount() == 0 ? ctl::kOk : ctl::kFalse;
}

void ServerAttach(const ProjectDescriptor &project)
{
    qCDebug(lcControlServer) << "library" << project.name << "loaded";
}

// Runs while the process ends too, when Qt's logging may already be gone: it
// touches nothing. A host unloads a library only after DllCanUnloadNow said yes.
void ServerDetach(const ProjectDescriptor &) { }

} // namespace platform
