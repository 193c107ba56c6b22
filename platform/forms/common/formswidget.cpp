/*
 * Translates Qt's mouse and key events into the forms runtime's signals, with positions in twips
 * and buttons, modifiers and keys as runtime codes. Each handler accepts its event, converts the
 * arguments into locals and emits them by reference. A click is tracked from press to release
 * through one flag, which a double-click clears. Handlers run inside the emit and may delete the
 * widget, so code that emits a second signal checks first that the widget still exists. Geometry
 * is held twice, as the twips that were set and as Qt's pixels, and the getters decide which of
 * them counts.
 */
#include "formswidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "formsupport.h"
#include "keycodes.h"

namespace platform {

FormsWidget::FormsWidget(QWidget *parent)
    : QWidget(parent)
{
    // MouseMove is raised whether or not a button is held.
    setMouseTracking(true);
}

// The twips are stored unrounded beside the pixel position, so that leftTwips() and topTwips() can
// return the exact value set.
void FormsWidget::moveTwips(double left, double top)
{
    m_left = left;
    m_top = top;
    move(twipsToPixels(left), twipsToPixels(top));
}

void FormsWidget::resizeTwips(double width, double height)
{
    // The clamped size is what gets stored, so a negative width reads back as 0 and still matches
    // the pixel width of 0.
    m_width = width < 0 ? 0 : width;
    m_height = height < 0 ? 0 : height;
    resize(twipsToPixels(m_width), twipsToPixels(m_height));
}

// The stored twips stand while the widget sits where they put it; after a move or
// resize by other means the pixel geometry is what counts.
double FormsWidget::leftTwips() const
{
    // With 100 twips set, the widget sits at pixel 7 and the getter returns 100, not 105. If a
    // layout then moves it to pixel 10, the stored value no longer matches and 150 is returned.
    return twipsToPixels(m_left) == x() ? m_left : pixelsToTwips(x());
}

double FormsWidget::topTwips() const
{
    return twipsToPixels(m_top) == y() ? m_top : pixelsToTwips(y());
}

double FormsWidget::widthTwips() const
{
    return twipsToPixels(m_width) == width() ? m_width : pixelsToTwips(width());
}

double FormsWidget::heightTwips() const
{
    return twipsToPixels(m_height) == height() ? m_height : pixelsToTwips(height());
}

bool FormsWidget::sizeMatchesTwips() const
{
    return twipsToPixels(m_width) == width() && twipsToPixels(m_height) == height();
}

std::int16_t FormsWidget::buttonCode(Qt::MouseButtons buttons)
{
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= LeftButton;
    if (buttons & Qt::RightButton)
        code |= RightButton;
    if (buttons & Qt::MiddleButton)
        code |= MiddleButton;
    return code;
}

std::int16_t FormsWidget::shiftCode(Qt::KeyboardModifiers modifiers)
{
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        code |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        code |= AltMask;
    return code;
}

// The runtime's key codes name the physical key, not the character: a shifted
// digit or punctuation key reports its unshifted key (US layout), the keypad's keys
// their own codes 96-111, the punctuation keys the codes 186-192 and 219-222.
std::int16_t FormsWidget::keyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad must be handled first, because Qt gives its digits and operators the same key
    // values as the main keys. Keypad 5 becomes 0x60 + 5 = 101, while the main 5 stays 53; an
    // asterisk is 0x6A here but means the 8 key further down.
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return static_cast<std::int16_t>(0x60 + (qtKey - Qt::Key_0));
        switch (qtKey) {
        case Qt::Key_Asterisk: return 0x6A;
        case Qt::Key_Plus: return 0x6B;
        case Qt::Key_Minus: return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 0x6E; // the decimal key, whatever its character
        case Qt::Key_Slash: return 0x6F;
        // With Num Lock off the keypad sends the cursor keys; they keep their codes.
        default: break;
        }
    }
    // Qt's values for these keys equal the ASCII codes of the capital letters and digits, which
    // are also the virtual-key codes, so no table is needed.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::int16_t>(qtKey);
    // Both numberings run without gaps from F1 to F24, so F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(0x70 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Clear: return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Select: return 0x29;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Help: return 0x2F;
    case Qt::Key_Meta: return 0x5B;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    // Shifted digits: the digit key.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    // Punctuation keys, either shift state.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    // Zero tells the key handlers to raise no KeyDown or KeyUp; a KeyPress may still follow from
    // the event's text.
    default: return 0;
    }
}

void FormsWidget::emitMouse(Emit which, QMouseEvent *event, Qt::MouseButtons buttons)
{
    // The signals take non-const references, so the values need named variables; temporaries would
    // not bind.
    std::int16_t button = buttonCode(buttons);
    std::int16_t shift = shiftCode(event->modifiers());
    const QPointF pos = event->position();
    float x = static_cast<float>(pixelsToTwips(pos.x()));
    float y = static_cast<float>(pixelsToTwips(pos.y()));
    switch (which) {
    case Emit::Down: emit mouseDown(button, shift, x, y); break;
    case Emit::Move: emit mouseMove(button, shift, x, y); break;
    case Emit::Up: emit mouseUp(button, shift, x, y); break;
    }
}

void FormsWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepting the event keeps Qt from passing it on to the parent, which would otherwise report
    // the same press as its own.
    event->accept();
    // Only the left button arms a click; the release decides whether it happens.
    if (event->button() == Qt::LeftButton)
        m_clickArmed = true;
    emitMouse(Emit::Down, event, event->buttons());
}

void FormsWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // The buttons held during the move are reported, so the code is 0 when the mouse moves with
    // none pressed.
    emitMouse(Emit::Move, event, event->buttons());
}

void FormsWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Decided before MouseUp is emitted, since the flag is cleared below and the widget may be
    // gone afterwards. A release outside the widget gives MouseUp without Click.
    const bool clicked
        = m_clickArmed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_clickArmed = false;
    // A handler may delete this widget (a window closing on Click).
    QPointer<FormsWidget> alive(this);
    // On release Qt's buttons() no longer includes the button let go, so it is added back:
    // releasing left while right is held reports 1 + 2 = 3.
    emitMouse(Emit::Up, event, event->buttons() | event->button());
    if (clicked && alive)
        emit click();
}

// The second press of a double-click raises DblClick instead of MouseDown, and
// its release raises MouseUp but no Click, as in the forms runtime.
void FormsWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    m_clickArmed = false;
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

void FormsWidget::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    std::int16_t code = keyCode(event->key(), event->modifiers());
    std::int16_t shift = shiftCode(event->modifiers());
    QPointer<FormsWidget> alive(this);
    // KeyDown comes before KeyPress. A key without a code skips it but can still type: an accented
    // letter that has its own Qt key raises only KeyPress.
    if (code != 0)
        emit keyDown(code, shift);
    const QString text = event->text();
    // Keys that produce no text, such as the arrows, raise no KeyPress. Character 0x7F, which the
    // Delete key can carry, is left out too, so Delete is reported by its key code only.
    if (alive && !text.isEmpty() && text.at(0).unicode() != 0x7F) {
        std::int16_t ascii = static_cast<std::int16_t>(text.at(0).unicode());
        emit keyPress(ascii);
    }
}

void FormsWidget::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats KeyDown and KeyPress, but the releases Qt generates between repeats are
    // dropped, so KeyUp comes once, when the key is really let go.
    if (event->isAutoRepeat())
        return;
    std::int16_t code = keyCode(event->key(), event->modifiers());
    std::int16_t shift = shiftCode(event->modifiers());
    if (code != 0)
        emit keyUp(code, shift);
}

} // namespace platform
