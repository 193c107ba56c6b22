// The library's entry points. Each hands the call, with the library's descriptor,
// to the forms runtime's service that does the work.

#include "platform/controlapi.h"
#include "platform/forms/control/controlserver.h"
#include "uc1factory.h"
#include "uc1typeinfo.h"

namespace {

const platform::ClassDescriptor kClasses[] = {{
    ctl::CLSID_UC1,
    ctl::IID__UC1,
    ctl::DIID___UC1,
    "UC1",
    ctl::ProgId_UC1,
    "_UC1",
    "__UC1",
    rimbo::UC1Factory::instance(),
}};

const platform::ProjectDescriptor &project()
{
    // Built on the first call and then shared, so that attach, detach and the exported functions
    // all hand the runtime the same descriptor object.
    static const platform::ProjectDescriptor descriptor {
        "Project1",
        ctl::LIBID_Project1,
        rimbo::kLibraryVersionMajor,
        rimbo::kLibraryVersionMinor,
        rimbo::kLibraryLcid,
        "Project1",
        kClasses,
        1,
        kClasses,
    };
    return descriptor;
}

// The dynamic loader runs this while loading the library, before the host can look up an entry
// point; libraryUnloaded is its counterpart at unload or process exit.
__attribute__((constructor)) void libraryLoaded()
{
    platform::ServerAttach(project());
}

__attribute__((destructor)) void libraryUnloaded()
{
    platform::ServerDetach(project());
}

} // namespace

extern "C" {

// C linkage keeps the name unmangled and default visibility keeps it exported even when the build
// hides symbols, so a lookup by name finds it.
__attribute__((visibility("default"))) ctl::HResult DllRegisterServer()
{
    return platform::ServerRegister(project());
}

__attribute__((visibility("default"))) ctl::HResult DllUnregisterServer()
{
    return platform::ServerUnregister(project());
}

__attribute__((visibility("default"))) ctl::HResult DllGetClassObject(
    const ctl::Guid *clsid, ctl::IClassFactory **factory)
{
    return platform::ServerGetClassObject(project(), clsid, factory);
}

__attribute__((visibility("default"))) ctl::HResult DllCanUnloadNow()
{
    return platform::ServerCanUnloadNow(project());
}

} // extern "C"

// Each entry point has the type the host expects of it.
static_assert(std::is_same_v<decltype(&DllGetClassObject), ctl::DllGetClassObjectFn>);
// A function looked up by name carries no type, so a changed signature would otherwise show only
// as a broken call at run time; here it stops the build.
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), ctl::DllCanUnloadNowFn>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), ctl::DllRegisterServerFn>);
static_assert(std::is_same_v<decltype(&DllUnregisterServer), ctl::DllUnregisterServerFn>);
