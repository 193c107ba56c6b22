#include "borderlabel.h"

#include <QPainter>

namespace ui {

BorderLabel::BorderLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // The frame keeps its one pixel free of text; the line is drawn over it.
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

QColor BorderLabel::borderColor()
{
    return QColor(0, 0, 0);
}

void BorderLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(borderColor());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui
