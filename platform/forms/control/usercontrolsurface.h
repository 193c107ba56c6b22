#pragma once

#include <cstdint>

#include "platform/controlapi.h"
#include "platform/forms/common/formswidget.h"

namespace platform {

// A user control's own surface: takes the focus, raises the forms runtime's
// events, reports the focus and its size changes, and holds the control's mouse
// pointer settings (MousePointer 0 default ... 15, 99 custom with MouseIcon).
class UserControlSurface : public FormsWidget {
    Q_OBJECT
    Q_PROPERTY(int mousePointer READ mousePointer)

public:
    explicit UserControlSurface(QWidget *parent = nullptr);
    ~UserControlSurface() override;

    static constexpr std::int16_t DefaultPointer = 0;
    static constexpr std::int16_t CustomPointer = 99; // the MouseIcon picture
    // Whether a MousePointer value names a pointer: 0 to 15, or 99.
    static bool isMousePointer(std::int32_t value);

    std::int16_t mousePointer() const { return m_mousePointer; }
    void setMousePointer(std::int16_t pointer);
    // Borrowed; null for none.
    ctl::IPictureObject *mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(ctl::IPictureObject *icon);

    // Whether the surface has the focus because the keyboard moved it there (Tab,
    // Shift+Tab, an access key), not a click or the window moving it on its own.
    // Kept across the window losing and regaining the activation.
    bool focusFromKeyboard() const { return hasFocus() && m_keyboardFocus; }
    // Whether Tab stops at the surface; a control that cannot be pressed says no.
    void setTabStop(bool stop);

signals:
    void gotFocus();
    void lostFocus();
    // The pixel size changed by a means other than resizeTwips().
    void resized();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCursor();

    std::int16_t m_mousePointer = 0;
    bool m_keyboardFocus = false;
    ctl::IPictureObject *m_mouseIcon = nullptr;
};

} // namespace platform
