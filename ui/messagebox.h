#pragma once

namespace ui {

// Routes the runtime's message boxes to modal Qt message boxes over the active
// window. A box without a title of its own gets the program's name.
void InstallMessageBoxHandler();

} // namespace ui
