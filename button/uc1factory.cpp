#include "uc1factory.h"

#include <QApplication>

#include "uc1.h"

namespace rimbo {

UC1Factory *UC1Factory::instance()
{
    static UC1Factory factory;
    return &factory;
}

ctl::HResult UC1Factory::createInstance(ctl::IControlSite *site, ctl::IControl **control)
{
    if (!control)
        return ctl::kInvalidArgument;
    *control = nullptr;
    // The control is made of widgets: it needs the host's widget application.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return ctl::kFail;
    *control = UC1::create(site);
    return ctl::kOk;
}

ctl::HResult UC1Factory::queryInterface(const ctl::Guid &iid)
{
    return iid == ctl::IID__UC1 || iid == ctl::DIID___UC1 ? ctl::kOk : ctl::kNoInterface;
}

} // namespace rimbo
