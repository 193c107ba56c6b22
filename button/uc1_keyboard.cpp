#include "uc1.h"

#include <QAccessible>
#include <QShortcut>

#include "platform/forms/common/panel3d.h"
#include "platform/forms/control/usercontrolsurface.h"
#include "uc1_p.h"

// The bevel button pressed without the mouse: Space or Enter while it has the
// focus, Alt and its caption's access key, and the press action of assistive
// tools. Its KeyDown, KeyPress and KeyUp go to the host as they come.
namespace rimbo {

using Type = ctl::Value::Type;

namespace {
// The key codes that press a focused button.
constexpr std::int16_t SpaceKeyCode = 0x20;
constexpr std::int16_t ReturnKeyCode = 0x0D;
} // namespace

// The faces of a press from the keyboard or an assistive tool follow the mouse
// rules: sunken while held, raised when let go.
void UC1::pressDown()
{
    setButtonUp(False);
    if (panelEnabled() && m_panel->bevelOuter() != Sunken)
        m_panel->setBevelOuter(Sunken);
    announce(QAccessible::StateChanged);
}

void UC1::pressUp()
{
    setButtonUp(True);
    if (panelEnabled() && m_panel->bevelOuter() != Raised)
        m_panel->setBevelOuter(Raised);
    announce(QAccessible::StateChanged);
    raiseEvent(ctl::eventid::Click);
}

void UC1::pressByAction()
{
    Busy busy(this);
    if (!m_panel)
        return;
    pressDown();
    pressUp();
}

// Alt and the letter marked in the caption ("&Done": Alt+D) press the button
// from anywhere in its window.
void UC1::updateAccessKey()
{
    delete m_accessKey.data();
    if (!m_surface || !m_panel)
        return;
    const QKeySequence key = QKeySequence::mnemonic(m_panel->caption());
    if (key.isEmpty())
        return;
    m_accessKey = new QShortcut(key, m_surface);
    m_accessKey->setContext(Qt::WindowShortcut);
    connect(m_accessKey, &QShortcut::activated, this, &UC1::pressByAction);
}

// Space or Enter, read after the host's handler (which may change the code),
// presses the focused button: the face sinks on the key going down. Only when the
// keyboard brought the focus here: a pupil who clicked the button, or whose focus
// the window moved here, never presses it again with a key meant elsewhere.
void UC1::UserControl_KeyDown(std::int16_t &KeyCode, std::int16_t &Shift)
{
    Busy busy(this);
    ctl::ArgRef args[2] = {{Type::Int16, &KeyCode}, {Type::Int16, &Shift}};
    raiseEvent(ctl::eventid::KeyDown, args, 2);
    if (m_keyHeld == 0 && Shift == 0 && (KeyCode == SpaceKeyCode || KeyCode == ReturnKeyCode) && m_panel && m_surface
        && m_surface->focusFromKeyboard()) {
        m_keyHeld = KeyCode;
        pressDown();
    }
}

void UC1::UserControl_KeyPress(std::int16_t &KeyAscii)
{
    Busy busy(this);
    ctl::ArgRef args[1] = {{Type::Int16, &KeyAscii}};
    raiseEvent(ctl::eventid::KeyPress, args, 1);
}

// Letting go of the key that pressed the button raises its face and Click.
void UC1::UserControl_KeyUp(std::int16_t &KeyCode, std::int16_t &Shift)
{
    Busy busy(this);
    ctl::ArgRef args[2] = {{Type::Int16, &KeyCode}, {Type::Int16, &Shift}};
    raiseEvent(ctl::eventid::KeyUp, args, 2);
    if (m_keyHeld != 0 && KeyCode == m_keyHeld && m_panel) {
        m_keyHeld = 0;
        pressUp();
    }
}

} // namespace rimbo
