// A control library that serves the bevel button's class id but neither of its
// interfaces: a host must refuse it as it refuses a missing library.

#include "platform/controlapi.h"

namespace {

class ClassOnlyFactory final : public ctl::IClassFactory {
public:
    void addRef() override { }
    void release() override { }
    ctl::HResult createInstance(ctl::IControlSite *, ctl::IControl **control) override
    {
        if (control)
            *control = nullptr;
        return ctl::kFail;
    }
    ctl::HResult queryInterface(const ctl::Guid &) override { return ctl::kNoInterface; }
};

} // namespace

extern "C" __attribute__((visibility("default"))) ctl::HResult DllGetClassObject(
    const ctl::Guid *clsid, ctl::IClassFactory **factory)
{
    static ClassOnlyFactory instance;
    if (!clsid || !factory || !(*clsid == ctl::CLSID_UC1))
        return ctl::kClassNotAvailable;
    *factory = &instance;
    return ctl::kOk;
}
