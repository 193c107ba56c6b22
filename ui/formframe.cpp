#include "formframe.h"

#include <QPainter>

namespace ui {

namespace {
// The caption's distance from the frame's left edge, and the blank kept around it.
constexpr int CaptionIndent = 8;
constexpr int CaptionPad = 2;
} // namespace

FormFrame::FormFrame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
    , captionColor_(palette().color(QPalette::WindowText))
{ }

void FormFrame::setCaptionColor(const QColor &color)
{
    captionColor_ = color;
    update();
}

int FormFrame::topLine() const
{
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

void FormFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, topLine(), -1, -1);
    // An etched line: a shadow line with a light line just inside it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const QString caption = title();
    const int width = fontMetrics().horizontalAdvance(caption);
    QRect box(CaptionIndent, 0, width + 2 * CaptionPad, fontMetrics().height());
    // Written right to left, the caption starts at the right edge.
    if (layoutDirection() == Qt::RightToLeft)
        box.moveRight(rect().right() - CaptionIndent);
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setPen(isEnabled() ? captionColor_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace ui
