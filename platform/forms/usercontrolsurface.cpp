/*
 * Widget that turns a numeric pointer setting and an optional picture into a Qt cursor, and
 * reports focus and size changes as signals. Both setters store their value and then rebuild the
 * cursor from the shared state, so they may be called in either order.
 */
#include "usercontrolsurface.h"

#include <QCursor>
#include <QPixmap>

#include "objectcount.h"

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
    // The new icon is referenced before the old one is released, so passing the icon already held
    // cannot drop its last reference. Null just clears it.
    if (icon)
        icon->addRef();
    if (m_mouseIcon)
        m_mouseIcon->release();
    m_mouseIcon = icon;
    applyCursor();
}

void UserControlSurface::applyCursor()
{
    switch (m_mousePointer) {
    case 1: setCursor(Qt::ArrowCursor); break;
    case 2: setCursor(Qt::CrossCursor); break;
    case 3: setCursor(Qt::IBeamCursor); break;
    case 4: // icon
    case 5: setCursor(Qt::SizeAllCursor); break;
    case 6: setCursor(Qt::SizeBDiagCursor); break;
    case 7: setCursor(Qt::SizeVerCursor); break;
    case 8: setCursor(Qt::SizeFDiagCursor); break;
    case 9: setCursor(Qt::SizeHorCursor); break;
    case 10: setCursor(Qt::UpArrowCursor); break;
    case 11: setCursor(Qt::WaitCursor); break;
    case 12: setCursor(Qt::ForbiddenCursor); break;
    case 13: setCursor(Qt::BusyCursor); break;
    case 14: setCursor(Qt::WhatsThisCursor); break;
    case 15: setCursor(Qt::SizeAllCursor); break;
    case 99:
        // Pointer 99 without a usable image falls back to unsetCursor, as unknown numbers do, and
        // the widget then shows its parent's cursor.
        if (m_mouseIcon && !m_mouseIcon->image().isNull()) {
            setCursor(QCursor(QPixmap::fromImage(m_mouseIcon->image())));
            break;
        }
        unsetCursor();
        break;
    default: unsetCursor(); break;
    }
}

void UserControlSurface::focusInEvent(QFocusEvent *event)
{
    FormsWidget::focusInEvent(event);
    emit gotFocus();
}

void UserControlSurface::resizeEvent(QResizeEvent *event)
{
    FormsWidget::resizeEvent(event);
    // A size that already agrees with the twips emits nothing.
    if (!sizeMatchesTwips())
        emit resized();
}

} // namespace platform
