/*
 * Reads each button's state before writing, so a repeated call with the same value writes nothing.
 */
#include "buttonstate.h"

#include "platform/forms/host/bevelbutton.h"

namespace ui {

void SetButtonsEnabled(std::span<platform::BevelButton *const> buttons, bool enabled)
{
    for (platform::BevelButton *button : buttons) {
        if (button->isEnabled() != enabled)
            button->setEnabled(enabled);
    }
}

} // namespace ui
