/*
 * Paints the widget as one antialiased ellipse that follows its current size.
 */
#include "formshape.h"

#include <QPainter>

namespace ui {

FormShape::FormShape(const QColor &fill, const QColor &border, QWidget *parent)
    : QWidget(parent)
    , fill_(fill)
    , border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(fill_);
    // The half-pixel inset keeps the 1-pixel outline whole: a width of 100 gives an ellipse from
    // 0.5 to 99.5.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace ui
