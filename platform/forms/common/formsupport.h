#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

// Conversions between the units and values of the window layouts and Qt's.
namespace platform {

inline constexpr int TwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
int twipsToPixels(double twips);
double pixelsToTwips(double pixels);
QRect twipsRect(int left, int top, int width, int height);

// A layout colour: &H00BBGGRR& for a fixed colour, &H800000nn& for system colour nn.
QColor layoutColor(std::uint32_t value);

// The font family that stands in for a Windows face name on this platform
// (Liberation Sans for "MS Sans Serif", Mono for "Courier New", Serif for
// "Times New Roman"); other names are returned unchanged.
QString substituteFamily(const QString &faceName);
// A QFont for a face name and point size from a layout.
QFont layoutFont(const QString &faceName, double points, bool bold = false, bool italic = false);

} // namespace platform

namespace platform {

// Hundredths of a millimetre, the unit of stored control extents, to twips and
// back, each rounded to the nearest whole number.
int hmmToTwips(int hundredthsOfMm);
int twipsToHmm(double twips);

} // namespace platform
