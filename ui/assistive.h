#pragma once

class QComboBox;
class QLabel;
class QString;
class QWidget;

namespace ui {

// Tells assistive tools a sentence about a control (a new question, a verdict):
// the sentence becomes the control's accessible description, and the change is
// announced, so a screen reader speaks it without the pupil moving the focus.
void Announce(QWidget *widget, const QString &sentence);

// Has a screen reader say a combo box's current choice with its label ("Text
// size: Larger, combo box"). On Linux Qt gives a closed combo box no text and no
// selection a reader can take the choice from, and the reader says the box by
// the label that names it: that label's accessible name becomes `name` and the
// choice, kept so as the choice changes. The box itself is named `name`.
void NameWithCurrentChoice(QComboBox *box, QLabel *label, const QString &name);

} // namespace ui
