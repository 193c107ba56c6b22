#pragma once

#include <cstdint>

#include <QLineEdit>

namespace ui {

// A text box whose character keys pass through a KeyPress handler first. The
// handler gets the character code by reference: it may replace it, and 0 drops
// the key. Keys that type no character (arrows, Home, Delete...) raise nothing.
class FormTextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit FormTextBox(QWidget *parent = nullptr);

    // The character code a key event stands for, or -1 for a key that types none:
    // Enter (both keys) 13, Backspace 8, Esc 27, Ctrl+A..Z 1..26, else the
    // character's 8-bit code ("?" for one outside the 8-bit range).
    static int characterCode(const QKeyEvent *event);

signals:
    void keyPress(std::int16_t &keyAscii);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ui
