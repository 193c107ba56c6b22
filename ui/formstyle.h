#pragma once

class QColor;
class QLabel;
class QLineEdit;
class QWidget;

// The colour and border settings of the windows' standard controls, as the layouts
// give them.
namespace ui {

// The text colour of a label, option or text box.
void setTextColor(QWidget *widget, const QColor &color);
// An opaque label with a back colour, as the number displays are.
void setBackColor(QLabel *label, const QColor &color);
// The practice panels and the table list's frame are a mid grey, on which both the
// light yellow captions and the dark texts of the panels stay readable.
void setPanelColor(QWidget *panel);
// A text box with fixed colours, enabled or not.
void setBoxColors(QLineEdit *box, const QColor &back, const QColor &text);

} // namespace ui
