#include "uc1.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QShortcut>

#include "platform/forms/fontobject.h"
#include "platform/forms/imagebox.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/objectcount.h"
#include "platform/forms/objectref.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/usercontrolsurface.h"
#include "platform/forms/valueconvert.h"
#include "uc1accessible.h"
#include "uc1typeinfo.h"

namespace rimbo {

using ctl::HResult;
using ctl::Value;
using Type = ctl::Value::Type;

namespace {
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;
constexpr std::int16_t Flat = 0;
constexpr std::int16_t Sunken = 1;
constexpr std::int16_t Raised = 2;
// The key codes that press a focused button.
constexpr std::int16_t SpaceKeyCode = 0x20;
constexpr std::int16_t ReturnKeyCode = 0x0D;

// Assistive tools learn of the bevel buttons through this library's own factory,
// installed while any of its controls lives.
int &liveControls()
{
    static int count = 0;
    return count;
}
} // namespace

// Keeps the control alive while one of its handlers runs: a host's handler may let
// go of the last reference (a window closing on Click). If it does, the surface
// whose event is being handled is deleted only once that event is over.
class UC1::Busy {
public:
    explicit Busy(UC1 *control)
        : m_control(control)
    {
        ++m_control->m_eventDepth;
        m_control->addRef();
    }
    ~Busy()
    {
        if (--m_control->m_eventDepth == 0 && m_control->m_refs == 1)
            m_control->m_deleteSurfaceLater = true;
        m_control->release();
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    UC1 *m_control;
};

UC1 *UC1::create(ctl::IControlSite *site)
{
    return new UC1(site);
}

UC1::UC1(ctl::IControlSite *site)
    : m_site(site)
{
    platform::ObjectCreated();
    m_surface = new platform::UserControlSurface(site ? site->containerWidget() : nullptr);
    m_surface->setObjectName(QStringLiteral("UC1"));
    // The button keeps the system's button colours whatever its container sets.
    QPalette own = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText, QPalette::Window, QPalette::WindowText}) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            own.setColor(group, role, own.color(group, role));
    }
    m_surface->setPalette(own);
    m_panel = new platform::Panel3D(m_surface);
    m_panel->setObjectName(QStringLiteral("Pnl1"));
    m_image = new platform::ImageBox(m_panel);
    m_image->setObjectName(QStringLiteral("Img1"));

    // The design layout; the resize rule replaces it as soon as the host sizes us.
    m_width = 1335;
    m_height = 1275;
    m_surface->resizeTwips(m_width, m_height);
    m_panel->moveTwips(60, 120);
    m_panel->resizeTwips(1035, 915);
    m_image->moveTwips(60, 60);
    m_image->resizeTwips(915, 735);
    // The panel's design-time look: a raised bevel two pixels wide, rounded corners.
    m_panel->setBevelWidth(2);
    m_panel->setBevelOuter(Raised);
    m_panel->setRoundedCorners(true);
    m_surface->setProperty("buttonUp", int(m_buttonUp));
    m_surface->setProperty("rimboControl", QVariant::fromValue(static_cast<QObject *>(this)));
    if (liveControls()++ == 0)
        QAccessible::installFactory(accessibleFactory);

    using platform::FormsWidget;
    connect(m_surface, &FormsWidget::click, this, &UC1::UserControl_Click);
    connect(m_surface, &FormsWidget::dblClick, this, &UC1::UserControl_DblClick);
    connect(m_surface, &platform::UserControlSurface::gotFocus, this, &UC1::UserControl_GotFocus);
    connect(m_surface, &platform::UserControlSurface::lostFocus, this, &UC1::UserControl_LostFocus);
    connect(m_surface, &FormsWidget::keyDown, this, &UC1::UserControl_KeyDown);
    connect(m_surface, &FormsWidget::keyPress, this, &UC1::UserControl_KeyPress);
    connect(m_surface, &FormsWidget::keyUp, this, &UC1::UserControl_KeyUp);
    connect(m_surface, &FormsWidget::mouseDown, this, &UC1::UserControl_MouseDown);
    connect(m_surface, &FormsWidget::mouseMove, this, &UC1::UserControl_MouseMove);
    connect(m_surface, &FormsWidget::mouseUp, this, &UC1::UserControl_MouseUp);
    connect(m_surface, &platform::UserControlSurface::resized, this, &UC1::UserControl_Resize);
    // Pnl1_MouseDown and the like run the surface's handlers with the same references;
    // double-clicks of the panel and the picture are not forwarded.
    connect(m_panel, &FormsWidget::click, this, &UC1::Pnl1_Click);
    connect(m_panel, &FormsWidget::mouseDown, this, &UC1::UserControl_MouseDown);
    connect(m_panel, &FormsWidget::mouseMove, this, &UC1::UserControl_MouseMove);
    connect(m_panel, &FormsWidget::mouseUp, this, &UC1::UserControl_MouseUp);
    connect(m_image, &FormsWidget::click, this, &UC1::Img1_Click);
    connect(m_image, &FormsWidget::mouseDown, this, &UC1::UserControl_MouseDown);
    connect(m_image, &FormsWidget::mouseMove, this, &UC1::UserControl_MouseMove);
    connect(m_image, &FormsWidget::mouseUp, this, &UC1::UserControl_MouseUp);
}

UC1::~UC1()
{
    if (--liveControls() == 0)
        QAccessible::removeFactory(accessibleFactory);
    if (m_surface) {
        // Our widgets go with us, unless Qt has already deleted them with the window.
        m_surface->disconnect(this);
        if (m_deleteSurfaceLater) {
            m_surface->hide();
            m_surface->deleteLater();
        } else {
            delete m_surface.data();
        }
    }
    platform::ObjectDestroyed();
}

void UC1::addRef()
{
    ++m_refs;
}

void UC1::release()
{
    if (--m_refs == 0)
        delete this;
}

QWidget *UC1::widget()
{
    return m_surface;
}

void UC1::setSite(ctl::IControlSite *site)
{
    m_site = site;
}

void UC1::setEventSink(ctl::IEventSink *sink)
{
    m_sink = sink;
}

// A size the control cannot take goes back to the caller as an error; the control
// keeps its size.
HResult UC1::setExtent(int widthTwips, int heightTwips)
{
    if (widthTwips < 0 || heightTwips < 0)
        return ctl::kInvalidArgument;
    m_width = static_cast<float>(widthTwips);
    m_height = static_cast<float>(heightTwips);
    if (m_surface)
        m_surface->resizeTwips(m_width, m_height);
    UserControl_Resize();
    return ctl::kOk;
}

void UC1::raiseEvent(std::int32_t eventId, ctl::ArgRef *args, int argc)
{
    if (m_sink)
        m_sink->invokeEvent(eventId, args, argc);
}

void UC1::raiseMouse(std::int32_t eventId, std::int16_t &Button, std::int16_t &Shift, float &X, float &Y)
{
    ctl::ArgRef args[4] = {{Type::Int16, &Button}, {Type::Int16, &Shift}, {Type::Single, &X}, {Type::Single, &Y}};
    raiseEvent(eventId, args, 4);
}

void UC1::setButtonUp(std::int16_t value)
{
    m_buttonUp = value;
    if (m_surface)
        m_surface->setProperty("buttonUp", int(value));
}

// The panel's own enabled flag (the surface stays enabled).
bool UC1::panelEnabled() const
{
    return m_panel && m_surface && m_panel->isEnabledTo(m_surface);
}

void UC1::propertyChanged(std::string_view name)
{
    if (m_site)
        m_site->propertyChanged(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void UC1::MoveOffButton()
{
    if (m_panel) {
        if (m_panel->bevelOuter() != Flat)
            m_panel->setBevelOuter(Flat);
        ctl::IFontObject *font = m_panel->fontObject();
        if (font->bold())
            font->setBold(false);
    }
    setButtonUp(True);
}

void UC1::UserControl_Click()
{
    Busy busy(this);
    raiseEvent(ctl::eventid::Click);
}

void UC1::Pnl1_Click()
{
    Busy busy(this);
    raiseEvent(ctl::eventid::Click);
}

void UC1::Img1_Click()
{
    Busy busy(this);
    raiseEvent(ctl::eventid::Click);
}

void UC1::UserControl_DblClick()
{
    Busy busy(this);
    raiseEvent(ctl::eventid::DblClick);
}

void UC1::UserControl_GotFocus()
{
    setButtonUp(True);
    if (m_panel)
        m_panel->setFocusShown(true);
}

// A key press under way ends without a click when the focus leaves.
void UC1::UserControl_LostFocus()
{
    if (m_panel)
        m_panel->setFocusShown(false);
    if (m_keyHeld != 0) {
        m_keyHeld = 0;
        setButtonUp(True);
        if (panelEnabled() && m_panel->bevelOuter() != Flat)
            m_panel->setBevelOuter(Flat);
    }
}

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

QString UC1::captionText() const
{
    return m_panel ? m_panel->caption() : QString();
}

QString UC1::toolTipText() const
{
    return m_panel ? m_panel->toolTip() : QString();
}

bool UC1::isSunken() const
{
    return m_panel && m_panel->bevelOuter() == Sunken;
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

// Tells assistive tools that the button's name, description or state changed.
void UC1::announce(int accessibleEvent)
{
    if (!m_surface || !QAccessible::isActive())
        return;
    if (accessibleEvent == QAccessible::StateChanged) {
        QAccessible::State changed;
        changed.pressed = true;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(m_surface, changed);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(m_surface, static_cast<QAccessible::Event>(accessibleEvent));
    QAccessible::updateAccessibility(&event);
}

// Space or Enter, read after the host's handler (which may change the code),
// presses the focused button: the face sinks on the key going down.
void UC1::UserControl_KeyDown(std::int16_t &KeyCode, std::int16_t &Shift)
{
    Busy busy(this);
    ctl::ArgRef args[2] = {{Type::Int16, &KeyCode}, {Type::Int16, &Shift}};
    raiseEvent(ctl::eventid::KeyDown, args, 2);
    if (m_keyHeld == 0 && Shift == 0 && (KeyCode == SpaceKeyCode || KeyCode == ReturnKeyCode) && m_panel) {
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

void UC1::UserControl_MouseDown(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y)
{
    Busy busy(this);
    raiseMouse(ctl::eventid::MouseDown, Button, Shift, X, Y);
    setButtonUp(False);
    // Read after the host's handler: it may have changed Button.
    if (Button == platform::RightButton)
        return;
    if (!panelEnabled())
        return;
    if (m_panel->bevelOuter() != Sunken)
        m_panel->setBevelOuter(Sunken);
}

void UC1::UserControl_MouseMove(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y)
{
    Busy busy(this);
    raiseMouse(ctl::eventid::MouseMove, Button, Shift, X, Y);
    if (!panelEnabled())
        return;
    if (m_buttonUp == True) {
        if (m_panel->bevelOuter() != Raised)
            m_panel->setBevelOuter(Raised);
    } else if (m_panel->bevelOuter() != Sunken && m_panel->bevelOuter() != Flat) {
        // A sunken face stays sunken while the button is held.
        m_panel->setBevelOuter(Flat);
    }
}

void UC1::UserControl_MouseUp(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y)
{
    Busy busy(this);
    raiseMouse(ctl::eventid::MouseUp, Button, Shift, X, Y);
    setButtonUp(True);
    if (panelEnabled() && m_panel->bevelOuter() != Raised)
        m_panel->setBevelOuter(Raised);
}

void UC1::UserControl_Resize()
{
    if (!m_surface || !m_panel || !m_image)
        return;
    // A size set by other means than setExtent (a layout) counts as the control's size.
    if (qRound(m_width / 15.0f) != m_surface->width() || qRound(m_height / 15.0f) != m_surface->height()) {
        m_width = static_cast<float>(m_surface->widthTwips());
        m_height = static_cast<float>(m_surface->heightTwips());
    }
    const float width = m_width;
    const float height = m_height;
    m_panel->moveTwips(0, 0);
    m_panel->resizeTwips(width, height);
    const float imageWidth = 0.75f * width;
    const float imageHeight = 0.75f * height;
    m_image->resizeTwips(imageWidth, imageHeight);
    const float imageLeft = 0.125f * width;
    const double imageTop = 0.125 * static_cast<double>(height);
    m_image->moveTwips(imageLeft, imageTop);
}

HResult UC1::invoke(std::int32_t memberId, ctl::InvokeKind kind, Value *args, int argc, Value *result)
{
    const MemberInfo *member = findMember(memberId);
    if (!member)
        return ctl::kMemberNotFound;
    switch (member->access) {
    case Access::Method:
        if (kind != ctl::InvokeKind::Method)
            return ctl::kMemberNotFound;
        if (argc != 0)
            return ctl::kInvalidArgument;
        if (memberId == ctl::dispid::MoveOffButton)
            MoveOffButton();
        return ctl::kOk;
    case Access::GetLet:
    case Access::GetSetRef: {
        const ctl::InvokeKind put =
            member->access == Access::GetLet ? ctl::InvokeKind::PropertyPut : ctl::InvokeKind::PropertyPutRef;
        if (kind == ctl::InvokeKind::PropertyGet) {
            if (argc != 0 || !result)
                return ctl::kInvalidArgument;
            return getMember(memberId, result);
        }
        if (kind != put)
            return ctl::kMemberNotFound;
        if (argc != 1 || !args)
            return ctl::kInvalidArgument;
        Value converted;
        const HResult hr = platform::convertValue(args[0], member->type, &converted);
        if (hr != ctl::kOk)
            return hr;
        return putMember(*member, converted);
    }
    case Access::StoredOnly:
        return ctl::kMemberNotFound;
    }
    return ctl::kMemberNotFound;
}

HResult UC1::getMember(std::int32_t id, Value *result)
{
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    switch (id) {
    case ctl::dispid::MouseIcon: *result = platform::pictureValue(m_surface->mouseIcon()); break;
    case ctl::dispid::MousePointer: *result = platform::int16Value(m_surface->mousePointer()); break;
    case ctl::dispid::Picture: *result = platform::pictureValue(m_image->picture()); break;
    case ctl::dispid::RoundedCorners: *result = platform::boolValue(m_panel->roundedCorners()); break;
    case ctl::dispid::Outline: *result = platform::boolValue(m_panel->outline()); break;
    case ctl::dispid::Caption: *result = platform::stringValue(m_panel->caption()); break;
    case ctl::dispid::Font: *result = platform::fontValue(m_panel->fontObject()); break;
    case ctl::dispid::Font3D: *result = platform::int32Value(m_panel->font3D()); break;
    case ctl::dispid::Enabled: *result = platform::boolValue(panelEnabled()); break;
    case ctl::dispid::ToolTipText: *result = platform::stringValue(m_panel->toolTip()); break;
    case kHelpContextEntry: *result = platform::int32Value(m_panel->helpContextId()); break;
    default: return ctl::kMemberNotFound;
    }
    return ctl::kOk;
}

// Stores a value where it lives. The setters notify the host afterwards; the
// read procedure's direct steps store without a notification.
HResult UC1::storeMember(std::int32_t id, const Value &value)
{
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    switch (id) {
    case ctl::dispid::MouseIcon: m_surface->setMouseIcon(value.picture); break;
    case ctl::dispid::MousePointer:
        if (!platform::UserControlSurface::isMousePointer(value.integer))
            return ctl::kInvalidArgument;
        m_surface->setMousePointer(static_cast<std::int16_t>(value.integer));
        break;
    case ctl::dispid::Picture: m_image->setPicture(value.picture); break;
    case ctl::dispid::RoundedCorners: m_panel->setRoundedCorners(value.boolean); break;
    case ctl::dispid::Outline: m_panel->setOutline(value.boolean); break;
    case ctl::dispid::Caption:
        m_panel->setCaption(value.string);
        updateAccessKey();
        announce(QAccessible::NameChanged);
        break;
    case ctl::dispid::Font:
        // The caption always has a font: "no object" is refused.
        if (!value.font)
            return ctl::kInvalidArgument;
        m_panel->setFontObject(value.font);
        break;
    case ctl::dispid::Font3D:
        if (!platform::Panel3D::isTextStyle(value.integer))
            return ctl::kInvalidArgument;
        m_panel->setFont3D(value.integer);
        break;
    case ctl::dispid::Enabled:
        m_panel->setPanelEnabled(value.boolean);
        announce(QAccessible::StateChanged);
        break;
    case ctl::dispid::ToolTipText:
        m_panel->setPanelToolTip(value.string);
        announce(QAccessible::DescriptionChanged);
        break;
    case kHelpContextEntry: m_panel->setHelpContextId(value.integer); break;
    default: return ctl::kMemberNotFound;
    }
    return ctl::kOk;
}

// A setter: stores the value, then notifies the host with the property's name.
HResult UC1::putMember(const MemberInfo &member, const Value &value)
{
    const HResult hr = storeMember(member.id, value);
    if (hr == ctl::kOk)
        propertyChanged(member.name);
    return hr;
}

HResult UC1::initProperties()
{
    // A new instance keeps the design-time settings of its panel and picture.
    return ctl::kOk;
}

namespace {

Value storedDefault(StoredDefault kind, ctl::IFontObject *ambient)
{
    switch (kind) {
    case StoredDefault::NoObject: return platform::pictureValue(nullptr);
    case StoredDefault::Int16Zero: return platform::int16Value(0);
    case StoredDefault::True: return platform::boolValue(true);
    case StoredDefault::False: return platform::boolValue(false);
    case StoredDefault::EmptyString: return platform::stringValue(QString());
    case StoredDefault::AmbientFont: return platform::fontValue(ambient);
    }
    return {};
}

} // namespace

platform::ObjectRef<ctl::IFontObject> UC1::ambientFont() const
{
    return platform::ObjectRef<ctl::IFontObject>::adopt(m_site ? m_site->ambientFont() : nullptr);
}

// Each step reads one entry, in the order of the stored settings' read steps; a
// value that cannot be converted or is refused by its setter stops the procedure
// with that error, and the steps before it stay applied.
HResult UC1::readProperties(ctl::IPropertyBag *bag)
{
    if (!bag)
        return ctl::kInvalidArgument;
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    for (int step = 1; step <= kStoredCount; ++step) {
        const MemberInfo &entry = *storedAtStep(step, false);
        // The ambient font is fetched just before its entry is read.
        platform::ObjectRef<ctl::IFontObject> ambient;
        if (entry.stored.defaultValue == StoredDefault::AmbientFont) {
            ambient = ambientFont();
            if (!ambient)
                ambient = platform::ObjectRef<ctl::IFontObject>::adopt(platform::StdFont::create());
        }
        Value stored;
        HResult hr = bag->readProperty(QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())), stored,
                                       storedDefault(entry.stored.defaultValue, ambient.get()));
        if (hr != ctl::kOk)
            return hr;
        Value value;
        hr = platform::convertValue(stored, entry.stored.type, &value);
        if (hr != ctl::kOk)
            return hr;
        hr = entry.stored.apply == Apply::Setter ? putMember(entry, value) : storeMember(entry.id, value);
        if (hr != ctl::kOk)
            return hr;
    }
    return ctl::kOk;
}

// Each step writes the current value with its default, in the order of the
// stored settings' write steps.
HResult UC1::writeProperties(ctl::IPropertyBag *bag)
{
    if (!bag)
        return ctl::kInvalidArgument;
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    for (int step = 1; step <= kStoredCount; ++step) {
        const MemberInfo &entry = *storedAtStep(step, true);
        Value current;
        HResult hr = getMember(entry.id, &current);
        if (hr != ctl::kOk)
            return hr;
        // Written in the stored type: Font3D and the help id as 32-bit values.
        Value written;
        hr = platform::convertValue(current, entry.stored.type, &written);
        if (hr != ctl::kOk)
            return hr;
        const auto ambient = entry.stored.defaultValue == StoredDefault::AmbientFont
            ? ambientFont()
            : platform::ObjectRef<ctl::IFontObject>();
        hr = bag->writeProperty(QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())), written,
                                storedDefault(entry.stored.defaultValue, ambient.get()));
        if (hr != ctl::kOk)
            return hr;
    }
    return ctl::kOk;
}

} // namespace rimbo
