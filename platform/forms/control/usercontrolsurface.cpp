#include "usercontrolsurface.h"

#include <QCursor>
#include <QFocusEvent>
#include <QPixmap>

#include "platform/forms/common/objectcount.h"

namespace platform {

UserControlSurface::UserControlSurface(QWidget *parent)
    : FormsWidget(parent)
{
    // The surface and its children run this library's code until they are gone,
    // which may be after the control itself (a deferred delete).
    ObjectCreated();
    setFocusPolicy(Qt::StrongFocus);
}

UserControlSurface::~UserControlSurface()
{
    ObjectDestroyed();
    if (m_mouseIcon)
        m_mouseIcon->release();
}

void UserControlSurface::setMousePointer(std::int16_t pointer)
{
    m_mousePointer = pointer;
    applyCursor();
}

void UserControlSurface::setMouseIcon(ctl::IPictureObject *icon)
{
    if (icon)
        icon->addRef();
    if (m_mouseIcon)
        m_mouseIcon->release();
    m_mouseIcon = icon;
    applyCursor();
}

namespace {

// The mouse pointers by their MousePointer value, each drawn with the closest
// pointer the platform has. 0 is the default pointer and 99 the custom icon.
struct PointerShape {
    std::int16_t value;
    Qt::CursorShape shape;
};
constexpr PointerShape Pointers[] = {
    {1, Qt::ArrowCursor},
    {2, Qt::CrossCursor},
    {3, Qt::IBeamCursor},
    // The icon pointer, a small square: the platform has none, the plain arrow is closest.
    {4, Qt::ArrowCursor},
    {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},
    {7, Qt::SizeVerCursor},
    {8, Qt::SizeFDiagCursor},
    {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},
    {11, Qt::WaitCursor},
    {12, Qt::ForbiddenCursor},
    {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor},
    {15, Qt::SizeAllCursor},
};

} // namespace

bool UserControlSurface::isMousePointer(std::int32_t value)
{
    if (value == DefaultPointer || value == CustomPointer)
        return true;
    for (const PointerShape &pointer : Pointers) {
        if (pointer.value == value)
            return true;
    }
    return false;
}

void UserControlSurface::applyCursor()
{
    if (m_mousePointer == CustomPointer && m_mouseIcon && !m_mouseIcon->image().isNull()) {
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon->image())));
        return;
    }
    for (const PointerShape &pointer : Pointers) {
        if (pointer.value == m_mousePointer) {
            setCursor(pointer.shape);
            return;
        }
    }
    unsetCursor();
}

void UserControlSurface::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: m_keyboardFocus = true; break;
    case Qt::ActiveWindowFocusReason: break; // the focus comes back as it was before the window lost it
    default: m_keyboardFocus = false; break;
    }
    FormsWidget::focusInEvent(event);
    emit gotFocus();
}

void UserControlSurface::setTabStop(bool stop)
{
    // A click may still focus it (as before); only the keyboard passes it by.
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void UserControlSurface::focusOutEvent(QFocusEvent *event)
{
    FormsWidget::focusOutEvent(event);
    emit lostFocus();
}

void UserControlSurface::resizeEvent(QResizeEvent *event)
{
    FormsWidget::resizeEvent(event);
    if (!sizeMatchesTwips())
        emit resized();
}

} // namespace platform
