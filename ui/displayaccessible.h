#pragma once

class QLabel;
class QString;

namespace ui {

// Makes a label a display for assistive tools: a question's operand, a count, the
// percent, the verdict or the expected answer. Its accessible name says what it
// shows ("First factor", "Right"); its text, which a name set by hand would hide,
// stays readable as its value and through the text interface (" 7", "75.00%").
// Call before the label is first seen by an assistive tool.
void MakeAccessibleDisplay(QLabel *label);

// Makes a label that tells a result or a state ("Saved ... (188 pages).", a
// summary, a note) read by its text: its accessible name is the text it shows;
// `whileEmpty` names it while it shows none.
void MakeAccessibleStatus(QLabel *label, const QString &whileEmpty);

// Shows a new text in such a label and announces it as a change of its name,
// so that a screen reader speaks the result without the focus moving there.
void SetStatusText(QLabel *label, const QString &text);

} // namespace ui
