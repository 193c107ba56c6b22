#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "platform/controlapi.h"

// The forms runtime's services behind a control library's exported entry points.
// The library describes itself once (ProjectDescriptor) and hands every call with
// that descriptor to these functions, which do the work.
namespace platform {

struct ClassDescriptor {
    ctl::Guid clsid;
    ctl::Guid defaultInterface;
    ctl::Guid eventInterface;
    const char *name;               // "UC1"
    const char *progId;             // "Project1.UC1"
    const char *interfaceName;      // "_UC1"
    const char *eventInterfaceName; // "__UC1"
    // The class object; lives as long as the library (its references are no-ops).
    ctl::IClassFactory *factory;
};

struct ProjectDescriptor {
    const char *name; // "Project1"
    ctl::Guid libid;
    int versionMajor;
    int versionMinor;
    int lcid;
    const char *helpText;
    const ClassDescriptor *classes;
    int classCount;
    // Any address inside the library, by which its file is found.
    const void *anchor;
};

// The library file the descriptor lives in (absolute path), or empty.
QString ServerLibraryPath(const ProjectDescriptor &project);
// The registry records that registering the library writes (and unregistering removes).
QList<QPair<QString, QString>> ServerRegistrationRecords(const ProjectDescriptor &project, const QString &libraryPath);

ctl::HResult ServerRegister(const ProjectDescriptor &project);
ctl::HResult ServerUnregister(const ProjectDescriptor &project);
ctl::HResult ServerGetClassObject(
    const ProjectDescriptor &project, const ctl::Guid *clsid, ctl::IClassFactory **factory);
// kOk when no object of the library is alive, else kFalse.
ctl::HResult ServerCanUnloadNow(const ProjectDescriptor &project);
void ServerAttach(const ProjectDescriptor &project);
void ServerDetach(const ProjectDescriptor &project);

} // namespace platform
