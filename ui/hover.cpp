/*
 * Walks a span of bevel buttons to reset them, where an `except` of -1 matches no index and spares
 * none.
 */
#include "hover.h"

#include "platform/forms/host/bevelbutton.h"

namespace ui {

void MoveOffButtons(std::span<platform::BevelButton *const> buttons, int except)
{
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (i != except)
            buttons[i]->moveOffButton();
    }
}

void ShowHoverCaption(platform::BevelButton *button)
{
    button->font()->setBold(button->isEnabled());
}

} // namespace ui
