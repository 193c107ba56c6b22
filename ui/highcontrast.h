#pragma once

#include <QColor>

class QWidget;

namespace ui {

// The contrast of two colours as accessibility guidelines measure it: from 1
// (the same) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);
// The colour, its hue kept, darkened until its contrast with `background` is at
// least `ratio`; a colour that already has it is returned as it is.
QColor WithContrast(const QColor &text, const QColor &background, double ratio);

// The contrast every text keeps with its background in high contrast.
inline constexpr double HighContrastRatio = 7.0;

// High contrast for a window and all its controls: every background white, every
// text colour darkened (its hue kept, so red stays red and green green) to
// HighContrastRatio on white. Off puts back exactly the colours the window had,
// as they were kept when it was first turned on. A colour set while it is on (the
// verdict's) is passed through HighContrastText by the code that sets it.
void SetHighContrast(QWidget *root, bool on);
bool HighContrastOn(const QWidget *root);
// Sets a control's text colour while the window runs (the verdict's): drawn
// darkened when `root` is in high contrast, and kept as given for when it is not.
void SetTextColorUnder(const QWidget *root, QWidget *widget, const QColor &text);

} // namespace ui
