/*
 * Turns layout measures, colours and font names into Qt values. Twips become pixels through one
 * division by 15, which the rectangle conversion applies to each of its numbers, while colours are
 * either unpacked from the value or looked up in the application palette. Nothing is cached, so a
 * system colour is the one the palette holds at the time of the call.
 */
#include "formsupport.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace platform {

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}

// Position and size are rounded separately: left 8 and width 8 give 1 and 1, ending at pixel 2,
// though 16 twips alone give 1.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

namespace {

// The Windows system colour indices the layouts use, mapped onto the palette.
QColor systemColor(unsigned index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

QColor layoutColor(std::uint32_t value)
{
    // The top bit selects a system colour by its low byte: &H8000000F& asks for index 15, the
    // button face.
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString substituteFamily(const QString &faceName)
{
    if (faceName.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (faceName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (faceName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return faceName;
}

QFont layoutFont(const QString &faceName, double points, bool bold, bool italic)
{
    QFont font(substituteFamily(faceName));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform

namespace platform {

// An inch is 2540 hundredths of a millimetre or 1440 twips. Whole twips survive the trip through
// twipsToHmm() and back, but not the reverse: 100 gives 57, which gives 101.
int hmmToTwips(int hundredthsOfMm)
{
    return static_cast<int>(std::lround(hundredthsOfMm * 1440.0 / 2540.0));
}

int twipsToHmm(double twips)
{
    return static_cast<int>(std::lround(twips * 2540.0 / 1440.0));
}

} // namespace platform
