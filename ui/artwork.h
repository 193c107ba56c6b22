#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// The decorative picture of the practice panels: a slate with sums chalked on it.
QPixmap PracticePicture();
// The program's window icon: a times sign and a division sign on a tile.
QIcon ProgramIcon();

} // namespace ui
