#include "artwork.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/forms/common/formsupport.h"

namespace ui {

QPixmap PracticePicture()
{
    const QSize size(370, 330);
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Wooden frame.
    QLinearGradient wood(0, 0, size.width(), size.height());
    wood.setColorAt(0, QColor(0xB0, 0x72, 0x3A));
    wood.setColorAt(1, QColor(0x7A, 0x4A, 0x20));
    p.setPen(QPen(QColor(0x4A, 0x2C, 0x10), 4));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 18, 18);

    // Slate.
    const QRectF slate(26, 26, size.width() - 52, size.height() - 52);
    QLinearGradient board(slate.topLeft(), slate.bottomRight());
    board.setColorAt(0, QColor(0x2F, 0x5D, 0x3A));
    board.setColorAt(1, QColor(0x1C, 0x3B, 0x25));
    p.setPen(Qt::NoPen);
    p.setBrush(board);
    p.drawRoundedRect(slate, 8, 8);

    // Chalked sums.
    QFont chalk = platform::layoutFont(QStringLiteral("Courier New"), 26, true);
    chalk.setPixelSize(38);
    p.setFont(chalk);
    p.setPen(QColor(0xF4, 0xF4, 0xE8));
    p.drawText(
        QRectF(slate.left(), slate.top() + 18, slate.width(), 50), Qt::AlignCenter, QStringLiteral("3 \u00D7 4 = 12"));
    p.setPen(QColor(0xFF, 0xE0, 0x70));
    p.drawText(
        QRectF(slate.left(), slate.top() + 88, slate.width(), 50), Qt::AlignCenter, QStringLiteral("12 \u00F7 3 = 4"));
    p.setPen(QColor(0x9F, 0xD8, 0xFF));
    p.drawText(
        QRectF(slate.left(), slate.top() + 158, slate.width(), 50), Qt::AlignCenter, QStringLiteral("7 \u00D7 8 = ?"));

    // A chalk stroke and a piece of chalk on the ledge.
    p.setPen(QPen(QColor(0xF4, 0xF4, 0xE8, 160), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath swoosh;
    swoosh.moveTo(slate.left() + 40, slate.bottom() - 22);
    swoosh.cubicTo(slate.left() + 110, slate.bottom() - 44, slate.right() - 110, slate.bottom() - 4, slate.right() - 40,
        slate.bottom() - 26);
    p.drawPath(swoosh);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0xFA, 0xF0));
    p.drawRoundedRect(QRectF(size.width() - 110, size.height() - 22, 48, 10), 4, 4);
    return picture;
}

QIcon ProgramIcon()
{
    // Every size the desktop's icon theme holds, up to 256 pixels, so the icon is
    // sharp at twice its size on high-DPI screens. Decoded once and shared by
    // every window, as PNG by name: a reader left to guess the format loads every
    // image plugin first. Released with the application, as pixmaps must be.
    static QIcon *icon = nullptr;
    if (!icon) {
        icon = new QIcon;
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QImageReader reader(QStringLiteral(":/icons/%1x%1/tavrin.png").arg(side), "PNG");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                icon->addPixmap(QPixmap::fromImage(image));
        }
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

} // namespace ui
