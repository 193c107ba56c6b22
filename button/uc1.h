#pragma once

#include <cstdint>
#include <string_view>

#include <QObject>
#include <QPointer>

#include "platform/controlapi.h"
#include "platform/forms/common/objectref.h"

class QShortcut;

namespace platform {
class ImageBox;
class Panel3D;
class UserControlSurface;
} // namespace platform

namespace rimbo {

struct MemberInfo;

// The bevel button: a 3D panel (Pnl1) filling the control's surface with a
// stretched picture (Img1) in its middle. Animates the panel's outer bevel (flat,
// raised while hovered, sunken while pressed), forwards its elements' events to
// the host unchanged, and keeps its settings in the host's property bag.
//
// The host holds it by reference; Qt may delete its surface first (with the
// host window), after which the control stays a valid, inert object.
class UC1 final : public QObject, public ctl::IControl {
    Q_OBJECT

public:
    // A new instance with one reference held by the caller.
    static UC1 *create(ctl::IControlSite *site);

    void addRef() override;
    void release() override;

    QWidget *widget() override;
    void setSite(ctl::IControlSite *site) override;
    ctl::HResult setExtent(int widthTwips, int heightTwips) override;
    void setEventSink(ctl::IEventSink *sink) override;
    ctl::HResult invoke(
        std::int32_t memberId, ctl::InvokeKind kind, ctl::Value *args, int argc, ctl::Value *result) override;
    ctl::HResult initProperties() override;
    ctl::HResult readProperties(ctl::IPropertyBag *bag) override;
    ctl::HResult writeProperties(ctl::IPropertyBag *bag) override;

    void MoveOffButton();

    // For assistive tools and the keyboard.
    QString captionText() const;
    QString toolTipText() const;
    bool isPanelEnabled() const { return panelEnabled(); }
    bool isSunken() const;
    // Presses the button as a mouse press and release inside would: the face sinks
    // and rises, and Click is raised once.
    void pressByAction();

private slots:
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_GotFocus();
    void UserControl_LostFocus();
    void UserControl_KeyDown(std::int16_t &KeyCode, std::int16_t &Shift);
    void UserControl_KeyPress(std::int16_t &KeyAscii);
    void UserControl_KeyUp(std::int16_t &KeyCode, std::int16_t &Shift);
    void UserControl_MouseDown(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y);
    void UserControl_MouseMove(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y);
    void UserControl_MouseUp(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y);
    void UserControl_Resize();
    void Pnl1_Click();
    void Img1_Click();

private:
    explicit UC1(ctl::IControlSite *site);
    ~UC1() override;

    class Busy;
    void raiseEvent(std::int32_t eventId, ctl::ArgRef *args = nullptr, int argc = 0);
    void raiseMouse(std::int32_t eventId, std::int16_t &Button, std::int16_t &Shift, float &X, float &Y);
    void setButtonUp(std::int16_t value);
    void pressDown();
    void pressUp();
    void updateAccessKey();
    void announce(int accessibleEvent);
    bool panelEnabled() const;
    void propertyChanged(std::string_view name);
    ctl::HResult getMember(std::int32_t id, ctl::Value *result);
    ctl::HResult storeMember(std::int32_t id, const ctl::Value &value);
    ctl::HResult putMember(const MemberInfo &member, const ctl::Value &value);
    platform::ObjectRef<ctl::IFontObject> ambientFont() const;

    int m_refs = 1;
    int m_eventDepth = 0;
    bool m_deleteSurfaceLater = false;
    ctl::IControlSite *m_site = nullptr;
    ctl::IEventSink *m_sink = nullptr;
    QPointer<platform::UserControlSurface> m_surface;
    QPointer<platform::Panel3D> m_panel;  // Pnl1
    QPointer<platform::ImageBox> m_image; // Img1
    std::int16_t m_buttonUp = 0;          // -1 true, 0 false
    std::int16_t m_keyHeld = 0;           // the key code of a Space or Enter press under way
    QPointer<QShortcut> m_accessKey;      // Alt and the caption's marked letter
    float m_width = 0;                    // twips
    float m_height = 0;
};

} // namespace rimbo
