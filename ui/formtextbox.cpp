/*
 * Offers each character key to the keyPress handlers before the line edit acts on it, then follows
 * the code they leave: unchanged, the original event goes on; 0, the key is dropped; anything else
 * is typed instead where it can be. Keys with no code, and Esc in a dialog, skip the signal.
 */
#include "formtextbox.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

namespace ui {

FormTextBox::FormTextBox(QWidget *parent)
    : QLineEdit(parent)
{ }

int FormTextBox::characterCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & Qt::ControlModifier) {
        // Ctrl+C gives 3; with Alt held as well it gives -1 and no signal is raised.
        if (!(mods & Qt::AltModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return event->key() - Qt::Key_A + 1;
        return -1;
    }
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return -1;
    const char16_t ch = text.at(0).unicode();
    // The euro sign is reported as 63, yet if the handler leaves that code alone the original
    // event still types the euro sign.
    return ch < 256 ? int(ch) : int('?');
}

void FormTextBox::keyPressEvent(QKeyEvent *event)
{
    const int code = characterCode(event);
    // In a dialog Esc belongs to the dialog's Cancel, before any box sees it.
    if (code < 0 || (code == 27 && qobject_cast<QDialog *>(window()))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::int16_t key = static_cast<std::int16_t>(code);
    // A handler may close the window that holds this box.
    QPointer<FormTextBox> self(this);
    emit keyPress(key);
    if (!self)
        return;
    if (key == 0) {
        event->accept();
        return;
    }
    if (key == code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler replaced the key: type the replacement instead.
    switch (key) {
    case 13: {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QLineEdit::keyPressEvent(&enter);
        // A Return the line edit ignores must stay ignored, or it would not travel on to the
        // parent widget.
        event->setAccepted(enter.isAccepted());
        return;
    }
    case 8:
        backspace();
        event->accept();
        return;
    default: break;
    }
    if (key >= 32 && key < 256) {
        // The text alone decides what is inserted: "a" replaced by 65 types "A".
        QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers() & Qt::ShiftModifier, QString(QChar(char16_t(key))));
        QLineEdit::keyPressEvent(&replaced);
        event->accept();
        return;
    }
    event->accept();
}

} // namespace ui
