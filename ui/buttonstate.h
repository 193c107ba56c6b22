#pragma once

#include <span>

namespace platform {
class BevelButton;
}

// Enabling a group of bevel buttons, the one way every window does it: a button's
// Enabled is written only when it differs, since each write of the property sends
// the control's change notification.
namespace ui {

void SetButtonsEnabled(std::span<platform::BevelButton *const> buttons, bool enabled);

} // namespace ui
