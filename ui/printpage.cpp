#include "printpage.h"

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

double PaintPageHeading(QPainter &painter, const PrintPage &page, const QString &title, const QString &subtitle)
{
    const QRectF body = page.body();
    painter.setFont(PrintFont(18, true));
    const QRectF titleBox(body.left(), body.top(), body.width(), page.mm(10));
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(PrintFont(10));
    const QRectF subBox(body.left(), titleBox.bottom(), body.width(), page.mm(7));
    painter.drawText(subBox, Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter.drawLine(
        QPointF(body.left(), subBox.bottom() + page.mm(1)), QPointF(body.right(), subBox.bottom() + page.mm(1)));
    return body.top() + page.mm(PrintHeadingMm);
}

} // namespace ui
