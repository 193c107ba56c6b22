#pragma once

class QString;
class QWidget;

namespace ui {

// Tells assistive tools a sentence about a control (a new question, a verdict):
// the sentence becomes the control's accessible description, and the change is
// announced, so a screen reader speaks it without the pupil moving the focus.
void Announce(QWidget *widget, const QString &sentence);

} // namespace ui
