#include "uc1.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>

#include "platform/forms/common/keycodes.h"
#include "platform/forms/common/objectcount.h"
#include "platform/forms/common/panel3d.h"
#include "platform/forms/control/imagebox.h"
#include "platform/forms/control/usercontrolsurface.h"
#include "uc1_p.h"
#include "uc1accessible.h"

// The bevel button's life, its answers to the host's calls and its faces under the
// mouse. The keyboard is in uc1_keyboard.cpp, the members and stored settings in
// uc1_properties.cpp.
namespace rimbo {

using ctl::HResult;
using Type = ctl::Value::Type;

namespace {
// Assistive tools learn of the bevel buttons through this library's own factory,
// installed while any of its controls lives.
int &liveControls()
{
    static int count = 0;
    return count;
}
} // namespace

// --- Life and the host's calls --------------------------------------------------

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

// --- Events passed to the host --------------------------------------------------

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

// --- Faces: flat at rest, raised under the mouse, sunken while pressed ----------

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

// --- Assistive tools ------------------------------------------------------------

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

} // namespace rimbo
