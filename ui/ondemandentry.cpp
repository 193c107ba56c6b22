// The module's one entry: the program finds its windows by this name.
#include "ondemand.h"

extern "C" __attribute__((visibility("default"))) const ui::OnDemandWindows *TavrinOnDemandWindows()
{
    return ui::LinkedOnDemandWindows();
}
