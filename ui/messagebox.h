#pragma once

#include <QMessageBox>

class QString;
class QWidget;

namespace ui {

// Routes the runtime's message boxes to modal Qt message boxes over the active
// window. A box without a title of its own gets the program's name.
void InstallMessageBoxHandler();

// Gives a message box's text to screen readers with its buttons: the text becomes
// the accessible description of the box and of its default button, which takes
// the focus when the box opens, so the reader speaks the message with the button
// and not the button alone. Called once the text and buttons are set.
void SpeakMessageWithButtons(QMessageBox &box);

// A yes-or-no question in a modal message box; true for Yes.
bool AskYesNo(QWidget *parent, const QString &title, const QString &question,
    QMessageBox::StandardButton byDefault = QMessageBox::Yes);

// A message in a modal message box with an OK button.
void Tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

} // namespace ui
