#pragma once

#include <functional>

#include <QFont>
#include <QRectF>

class QFontMetricsF;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QString;

namespace ui {

// The page every printout of the program is laid out on: 18 mm margins, a
// heading of a title, a subtitle and a rule, then the content.
inline constexpr double PrintMarginMm = 18;
inline constexpr double PrintHeadingMm = 23; // title, subtitle, rule and the gap below it

// Lengths in device pixels, from millimetres at the device's resolution.
class PrintPage {
public:
    explicit PrintPage(QPagedPaintDevice &device)
        : device_(device)
    { }
    double mm(double millimetres) const;
    // The page less its margins.
    QRectF body() const;

private:
    QPagedPaintDevice &device_;
};

// The printouts' typeface at a size in points.
QFont PrintFont(double points, bool bold = false);
// The largest size from `points` down to `least`, in half points, at which the
// typeface on the device fits as `fits` says (a translation longer than the
// English); `least` when none does.
double PrintPointsThatFit(const QPaintDevice *device, double points, double least, bool bold,
    const std::function<bool(const QFontMetricsF &)> &fits);
// The heading of a page, a title and a subtitle each made smaller (or the
// subtitle wrapped) where it would not fit the width; returns where the page's
// content starts.
double PaintPageHeading(QPainter &painter, const PrintPage &page, const QString &title, const QString &subtitle);

} // namespace ui
