#include "uc1.h"

#include <QApplication>
#include <QPalette>

#include "platform/forms/fontobject.h"
#include "platform/forms/imagebox.h"
#include "platform/forms/objectcount.h"
#include "platform/forms/objectref.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/usercontrolsurface.h"
#include "platform/forms/valueconvert.h"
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

    using platform::FormsWidget;
    connect(m_surface, &FormsWidget::click, this, &UC1::UserControl_Click);
    connect(m_surface, &FormsWidget::dblClick, this, &UC1::UserControl_DblClick);
    connect(m_surface, &platform::UserControlSurface::gotFocus, this, &UC1::UserControl_GotFocus);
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

void UC1::setExtent(int widthTwips, int heightTwips)
{
    m_width = static_cast<float>(qMax(0, widthTwips));
    m_height = static_cast<float>(qMax(0, heightTwips));
    if (m_surface)
        m_surface->resizeTwips(m_width, m_height);
    UserControl_Resize();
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

void UC1::propertyChanged(const char *name)
{
    if (m_site)
        m_site->propertyChanged(QString::fromLatin1(name));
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
}

void UC1::UserControl_KeyDown(std::int16_t &KeyCode, std::int16_t &Shift)
{
    Busy busy(this);
    ctl::ArgRef args[2] = {{Type::Int16, &KeyCode}, {Type::Int16, &Shift}};
    raiseEvent(ctl::eventid::KeyDown, args, 2);
}

void UC1::UserControl_KeyPress(std::int16_t &KeyAscii)
{
    Busy busy(this);
    ctl::ArgRef args[1] = {{Type::Int16, &KeyAscii}};
    raiseEvent(ctl::eventid::KeyPress, args, 1);
}

void UC1::UserControl_KeyUp(std::int16_t &KeyCode, std::int16_t &Shift)
{
    Busy busy(this);
    ctl::ArgRef args[2] = {{Type::Int16, &KeyCode}, {Type::Int16, &Shift}};
    raiseEvent(ctl::eventid::KeyUp, args, 2);
}

void UC1::UserControl_MouseDown(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y)
{
    Busy busy(this);
    raiseMouse(ctl::eventid::MouseDown, Button, Shift, X, Y);
    setButtonUp(False);
    // Read after the host's handler: it may have changed Button.
    if (Button == 2)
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
        return putMember(memberId, converted);
    }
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
    default: return ctl::kMemberNotFound;
    }
    return ctl::kOk;
}

// Every setter stores the value where it lives, then notifies the host by name.
HResult UC1::putMember(std::int32_t id, const Value &value)
{
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    switch (id) {
    case ctl::dispid::MouseIcon:
        m_surface->setMouseIcon(value.picture);
        propertyChanged("MouseIcon");
        break;
    case ctl::dispid::MousePointer:
        m_surface->setMousePointer(static_cast<std::int16_t>(value.integer));
        propertyChanged("MousePointer");
        break;
    case ctl::dispid::Picture:
        m_image->setPicture(value.picture);
        propertyChanged("Picture");
        break;
    case ctl::dispid::RoundedCorners:
        m_panel->setRoundedCorners(value.boolean);
        propertyChanged("RoundedCorners");
        break;
    case ctl::dispid::Outline:
        m_panel->setOutline(value.boolean);
        propertyChanged("Outline");
        break;
    case ctl::dispid::Caption:
        m_panel->setCaption(value.string);
        propertyChanged("Caption");
        break;
    case ctl::dispid::Font:
        // "No object" leaves the panel's font as it is.
        if (!value.font)
            return ctl::kInvalidArgument;
        m_panel->setFontObject(value.font);
        propertyChanged("Font");
        break;
    case ctl::dispid::Font3D:
        m_panel->setFont3D(value.integer);
        propertyChanged("Font3D");
        break;
    case ctl::dispid::Enabled:
        m_panel->setPanelEnabled(value.boolean);
        propertyChanged("Enabled");
        break;
    case ctl::dispid::ToolTipText:
        m_panel->setPanelToolTip(value.string);
        propertyChanged("ToolTipText");
        break;
    default:
        return ctl::kMemberNotFound;
    }
    return ctl::kOk;
}

HResult UC1::initProperties()
{
    // A new instance keeps the design-time settings of its panel and picture.
    return ctl::kOk;
}

HResult UC1::readEntry(ctl::IPropertyBag *bag, const char *name, const Value &defaultValue, Type wanted,
                       Value *out)
{
    Value stored;
    const HResult hr = bag->readProperty(QString::fromLatin1(name), stored, defaultValue);
    if (hr != ctl::kOk)
        return hr;
    return platform::convertValue(stored, wanted, out);
}

// Each step reads one entry; a value that cannot be converted stops the procedure
// with the conversion error, and the steps before it stay applied.
HResult UC1::readProperties(ctl::IPropertyBag *bag)
{
    if (!bag)
        return ctl::kInvalidArgument;
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    Value v;
    HResult hr;
#define RIMBO_STEP(expr)                                                                                          \
    if ((hr = (expr)) != ctl::kOk)                                                                                \
        return hr;
    RIMBO_STEP(readEntry(bag, "MouseIcon", platform::pictureValue(nullptr), Type::Picture, &v));
    RIMBO_STEP(putMember(ctl::dispid::MouseIcon, v));
    RIMBO_STEP(readEntry(bag, "MousePointer", platform::int16Value(0), Type::Int16, &v));
    m_surface->setMousePointer(static_cast<std::int16_t>(v.integer));
    RIMBO_STEP(readEntry(bag, "Picture", platform::pictureValue(nullptr), Type::Picture, &v));
    RIMBO_STEP(putMember(ctl::dispid::Picture, v));
    RIMBO_STEP(readEntry(bag, "RoundedCorners", platform::boolValue(true), Type::Bool, &v));
    m_panel->setRoundedCorners(v.boolean);
    RIMBO_STEP(readEntry(bag, "WhatsThisHelpID", platform::int16Value(0), Type::Int32, &v));
    m_panel->setHelpContextId(v.integer);
    RIMBO_STEP(readEntry(bag, "Outline", platform::boolValue(false), Type::Bool, &v));
    m_panel->setOutline(v.boolean);
    RIMBO_STEP(readEntry(bag, "Caption", platform::stringValue(QString()), Type::String, &v));
    m_panel->setCaption(v.string);
    {
        // The ambient font is fetched just before its entry is read.
        auto ambient = platform::ObjectRef<ctl::IFontObject>::adopt(m_site ? m_site->ambientFont() : nullptr);
        if (!ambient)
            ambient = platform::ObjectRef<ctl::IFontObject>::adopt(platform::StdFont::create());
        RIMBO_STEP(readEntry(bag, "Font", platform::fontValue(ambient.get()), Type::Font, &v));
        if (v.font) {
            RIMBO_STEP(putMember(ctl::dispid::Font, v));
        }
    }
    RIMBO_STEP(readEntry(bag, "Font3D", platform::int16Value(0), Type::Int32, &v));
    m_panel->setFont3D(v.integer);
    RIMBO_STEP(readEntry(bag, "Enabled", platform::boolValue(true), Type::Bool, &v));
    m_panel->setPanelEnabled(v.boolean);
    RIMBO_STEP(readEntry(bag, "ToolTipText", platform::stringValue(QString()), Type::String, &v));
    m_panel->setPanelToolTip(v.string);
#undef RIMBO_STEP
    return ctl::kOk;
}

HResult UC1::writeProperties(ctl::IPropertyBag *bag)
{
    if (!bag)
        return ctl::kInvalidArgument;
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    HResult hr;
#define RIMBO_STEP(expr)                                                                                          \
    if ((hr = (expr)) != ctl::kOk)                                                                                \
        return hr;
    RIMBO_STEP(bag->writeProperty(QStringLiteral("MouseIcon"), platform::pictureValue(m_surface->mouseIcon()),
                                  platform::pictureValue(nullptr)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("MousePointer"), platform::int16Value(m_surface->mousePointer()),
                                  platform::int16Value(0)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("Picture"), platform::pictureValue(m_image->picture()),
                                  platform::pictureValue(nullptr)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("RoundedCorners"), platform::boolValue(m_panel->roundedCorners()),
                                  platform::boolValue(true)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("WhatsThisHelpID"), platform::int32Value(m_panel->helpContextId()),
                                  platform::int16Value(0)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("Outline"), platform::boolValue(m_panel->outline()),
                                  platform::boolValue(false)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("Caption"), platform::stringValue(m_panel->caption()),
                                  platform::stringValue(QString())));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("Enabled"), platform::boolValue(panelEnabled()),
                                  platform::boolValue(true)));
    {
        auto ambient = platform::ObjectRef<ctl::IFontObject>::adopt(m_site ? m_site->ambientFont() : nullptr);
        RIMBO_STEP(bag->writeProperty(QStringLiteral("Font"), platform::fontValue(m_panel->fontObject()),
                                      platform::fontValue(ambient.get())));
    }
    RIMBO_STEP(bag->writeProperty(QStringLiteral("Font3D"), platform::int32Value(m_panel->font3D()),
                                  platform::int16Value(0)));
    RIMBO_STEP(bag->writeProperty(QStringLiteral("ToolTipText"), platform::stringValue(m_panel->toolTip()),
                                  platform::stringValue(QString())));
#undef RIMBO_STEP
    return ctl::kOk;
}

} // namespace rimbo
