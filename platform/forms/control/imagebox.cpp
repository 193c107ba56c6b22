/*
 * Paints one reference-counted picture stretched over the widget, holding a reference from
 * setPicture until replacement or destruction.
 */
#include "imagebox.h"

#include <QPainter>

namespace platform {

ImageBox::ImageBox(QWidget *parent)
    : FormsWidget(parent)
{ }

ImageBox::~ImageBox()
{
    if (m_picture)
        m_picture->release();
}

void ImageBox::setPicture(ctl::IPictureObject *picture)
{
    // Taken before the old one is released: setting the picture already held could otherwise drop
    // its last reference.
    if (picture)
        picture->addRef();
    if (m_picture)
        m_picture->release();
    m_picture = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    const QImage image = m_picture->image();
    if (image.isNull() || rect().isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}

} // namespace platform
