#pragma once

class QWidget;

namespace ui {

// The factors of a pupil's text size: normal, larger, largest.
inline constexpr double NormalTextScale = 1.0;
inline constexpr double LargerTextScale = 1.25;
inline constexpr double LargestTextScale = 1.5;

// Scales a window's contents as a whole: every child's place and size, every
// font, and the window's own fixed size. The sizes the window was built with are
// kept on first use, so each call scales from them and a factor of 1 gives the
// window back exactly as built. A child placed by a layout keeps to it and has
// only its font scaled.
void ScaleWidgetTree(QWidget *root, double factor);
// Takes the places of a window's controls as they stand, at a factor of 1, as
// the ones it was built with (the window was mirrored for a language written
// right to left).
void RebaseWidgetTree(QWidget *root);
// A hosted control lays out its own inside when it is resized: it is scaled as
// one piece, its children left to it.
void ScaleAsOnePiece(QWidget *control);

} // namespace ui
