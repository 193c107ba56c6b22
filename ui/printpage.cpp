#include "printpage.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

namespace ui {

double PrintPage::mm(double millimetres) const
{
    return millimetres * device_.logicalDpiY() / 25.4;
}

QRectF PrintPage::body() const
{
    const double margin = mm(PrintMarginMm);
    return QRectF(margin, margin, device_.width() - 2 * margin, device_.height() - 2 * margin);
}

QFont PrintFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double PrintPointsThatFit(const QPaintDevice *device, double points, double least, bool bold,
    const std::function<bool(const QFontMetricsF &)> &fits)
{
    for (double size = points; size > least; size -= 0.5) {
        if (fits(QFontMetricsF(PrintFont(size, bold), device)))
            return size;
    }
    return least;
}

namespace {

// Draws a line of the heading at its size when it fits the box's width; a longer
// one (a translation) at a smaller size down to `least`, and at that size wrapped
// within the box when even that is too wide, so that nothing runs off the page.
void paintFittedLine(QPainter &painter, const QRectF &box, const QString &text, double points, double least, bool bold)
{
    const double size = PrintPointsThatFit(painter.device(), points, least, bold,
        [&](const QFontMetricsF &metrics) { return metrics.horizontalAdvance(text) <= box.width(); });
    painter.setFont(PrintFont(size, bold));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

} // namespace

double PaintPageHeading(QPainter &painter, const PrintPage &page, const QString &title, const QString &subtitle)
{
    const QRectF body = page.body();
    const QRectF titleBox(body.left(), body.top(), body.width(), page.mm(10));
    paintFittedLine(painter, titleBox, title, 18, 12, true);
    const QRectF subBox(body.left(), titleBox.bottom(), body.width(), page.mm(7));
    paintFittedLine(painter, subBox, subtitle, 10, 8, false);
    painter.drawLine(
        QPointF(body.left(), subBox.bottom() + page.mm(1)), QPointF(body.right(), subBox.bottom() + page.mm(1)));
    return body.top() + page.mm(PrintHeadingMm);
}

} // namespace ui
