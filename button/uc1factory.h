#pragma once

#include "platform/controlapi.h"

namespace rimbo {

// The class object of UC1: creates instances for a host. It lives as long as the
// library; its references change nothing.
class UC1Factory final : public ctl::IClassFactory {
public:
    static UC1Factory *instance();

    void addRef() override { }
    void release() override { }
    ctl::HResult createInstance(ctl::IControlSite *site, ctl::IControl **control) override;
    ctl::HResult queryInterface(const ctl::Guid &iid) override;
};

} // namespace rimbo
