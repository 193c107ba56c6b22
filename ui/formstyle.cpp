/*
 * Recolours single controls by copying the widget's palette, changing a few roles and setting it
 * back, so the other colours stay.
 */
#include "formstyle.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace ui {

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, text boxes with Text; setting both serves either.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void setBackColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, color);
    label->setPalette(palette);
    // Without this the label leaves its background unpainted and the parent shows through.
    label->setAutoFillBackground(true);
}

void setPanelColor(QWidget *panel)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Button, QColor(128, 132, 140));
    panel->setPalette(palette);
}

void setBoxColors(QLineEdit *box, const QColor &back, const QColor &text)
{
    QPalette palette = box->palette();
    // With no colour group named, setColor changes the disabled group too.
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

} // namespace ui
