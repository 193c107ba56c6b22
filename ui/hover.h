#pragma once

#include <span>

namespace platform {
class BevelButton;
}

// The hover rule that every window with bevel buttons follows: the pointer over the
// background, a list or another button puts a button back to its flat look with a
// plain caption; the hovered button gets a bold caption when it can be pressed.
namespace ui {

// MoveOffButton on each button in order, the one at index `except` left out.
void MoveOffButtons(std::span<platform::BevelButton *const> buttons, int except = -1);
// The hovered button's caption is bold exactly when the button is enabled.
void ShowHoverCaption(platform::BevelButton *button);

} // namespace ui
