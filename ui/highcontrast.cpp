/*
 * Recolours a widget and its descendants for high contrast and puts their colours back.
 * SetHighContrast marks the root and runs apply on it and on each widget found below it. The first
 * time a widget is turned on, apply keeps its palette in a property on the widget itself, and
 * later works from that copy. SetTextColorUnder updates the same copy, so a colour set meanwhile
 * survives switching off.
 */
#include "highcontrast.h"

#include <cmath>

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

constexpr char BasePalette[] = "tavrinBasePalette";
constexpr char BaseAutoFill[] = "tavrinBaseAutoFill";
constexpr char HighContrastProperty[] = "tavrinHighContrast";

// Turns an 8-bit sRGB channel into linear light from 0 to 1, with a straight line near black and a
// power curve above.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

const QPalette::ColorRole TextRoles[]
    = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText};
const QPalette::ColorRole BackRoles[] = {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase};

void apply(QWidget *widget, bool on)
{
    // Kept once only: taken again while on, the copy would hold the darkened colours and off could
    // not undo them.
    if (!widget->property(BasePalette).isValid()) {
        if (!on)
            return; // never turned on: nothing to put back
        widget->setProperty(BasePalette, widget->palette());
        widget->setProperty(BaseAutoFill, widget->autoFillBackground());
    }
    const QPalette base = widget->property(BasePalette).value<QPalette>();
    if (!on) {
        widget->setPalette(base);
        widget->setAutoFillBackground(widget->property(BaseAutoFill).toBool());
        return;
    }
    QPalette high = base;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : BackRoles)
            high.setColor(group, role, Qt::white);
        for (QPalette::ColorRole role : TextRoles)
            high.setColor(group, role, WithContrast(base.color(group, role), Qt::white, HighContrastRatio));
        // Has to follow the loop over TextRoles, which has just darkened HighlightedText to suit
        // white, not this black.
        high.setColor(group, QPalette::Highlight, Qt::black);
        high.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    widget->setPalette(high);
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor &text, const QColor &background, double ratio)
{
    // Pure red on white starts near 4.0; for a ratio of 7, six steps bring it to about 0.69 of
    // full red, near 7.4.
    QColor color = text.toRgb();
    // Towards black in small steps: the hue stays, only the lightness falls.
    for (int step = 0; step < 100 && ContrastRatio(color, background) < ratio; ++step) {
        color = QColor::fromRgbF(color.redF() * 0.94f, color.greenF() * 0.94f, color.blueF() * 0.94f, color.alphaF());
    }
    if (ContrastRatio(color, background) < ratio)
        color = Qt::black;
    return color;
}

void SetHighContrast(QWidget *root, bool on)
{
    if (!root)
        return;
    root->setProperty(HighContrastProperty, on);
    apply(root, on);
    for (QWidget *widget : root->findChildren<QWidget *>())
        apply(widget, on);
}

bool HighContrastOn(const QWidget *root)
{
    return root && root->property(HighContrastProperty).toBool();
}

void SetTextColorUnder(const QWidget *root, QWidget *widget, const QColor &text)
{
    auto withText = [](QPalette palette, const QColor &color) {
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        return palette;
    };
    // Without this, switching off would bring back the earlier text colour.
    const QVariant base = widget->property(BasePalette);
    if (base.isValid())
        widget->setProperty(BasePalette, withText(base.value<QPalette>(), text));
    const bool on = HighContrastOn(root);
    widget->setPalette(withText(widget->palette(), on ? WithContrast(text, Qt::white, HighContrastRatio) : text));
}

} // namespace ui
