#include "formline.h"

#include <QPainter>

#include "platform/forms/common/formsupport.h"

namespace ui {

FormLine::FormLine(int x1Twips, int y1Twips, int x2Twips, int y2Twips, int width, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , width_(width)
    , color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(platform::twipsToPixels(x1Twips), platform::twipsToPixels(y1Twips));
    const QPoint b(platform::twipsToPixels(x2Twips), platform::twipsToPixels(y2Twips));
    // The widget covers the line with half the pen width to spare on each side.
    const int margin = (width + 1) / 2;
    const QRect box = QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void FormLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
    // The widget is mirrored for a language written right to left; so is the line in it.
    if (layoutDirection() == Qt::RightToLeft)
        painter.drawLine(QPoint(width() - 1 - from_.x(), from_.y()), QPoint(width() - 1 - to_.x(), to_.y()));
    else
        painter.drawLine(from_, to_);
}

} // namespace ui
