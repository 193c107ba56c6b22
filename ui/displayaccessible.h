#pragma once

class QLabel;

namespace ui {

// Makes a label a display for assistive tools: a question's operand, a count, the
// percent, the verdict or the expected answer. Its accessible name says what it
// shows ("First factor", "Right"); its text, which a name set by hand would hide,
// stays readable as its value and through the text interface (" 7", "75.00%").
// Call before the label is first seen by an assistive tool.
void MakeAccessibleDisplay(QLabel *label);

} // namespace ui
