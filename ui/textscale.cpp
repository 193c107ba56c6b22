#include "textscale.h"

#include <cmath>

#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

constexpr char BaseGeometry[] = "tavrinBaseGeometry";
constexpr char BaseFont[] = "tavrinBaseFont";
constexpr char BaseFixedSize[] = "tavrinBaseFixedSize";
constexpr char OnePiece[] = "tavrinScaledAsOnePiece";

int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

// Placed by a layout of its parent: the layout, not this code, gives it its place.
bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
}

void scaleOne(QWidget *widget, double factor, bool isRoot)
{
    if (!widget->property(BaseFont).isValid()) {
        widget->setProperty(BaseFont, widget->font());
        widget->setProperty(BaseGeometry, widget->geometry());
        if (widget->minimumSize() == widget->maximumSize())
            widget->setProperty(BaseFixedSize, widget->minimumSize());
    }
    // Only fonts a widget was given are scaled; inherited ones follow their parent.
    if (widget->testAttribute(Qt::WA_SetFont) || isRoot) {
        QFont font = widget->property(BaseFont).value<QFont>();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else if (font.pixelSize() > 0)
            font.setPixelSize(scaled(font.pixelSize(), factor));
        widget->setFont(font);
    }
    const QVariant fixed = widget->property(BaseFixedSize);
    if (fixed.isValid()) {
        const QSize size = fixed.toSize();
        widget->setFixedSize(scaled(size.width(), factor), scaled(size.height(), factor));
    }
    if (!isRoot && !widget->isWindow() && !placedByLayout(widget)) {
        // Edges are scaled, not sizes, so that controls that met still meet.
        const QRect base = widget->property(BaseGeometry).toRect();
        const int left = scaled(base.x(), factor), top = scaled(base.y(), factor);
        widget->setGeometry(
            left, top, scaled(base.x() + base.width(), factor) - left, scaled(base.y() + base.height(), factor) - top);
    }
}

void scaleTree(QWidget *widget, double factor, bool isRoot)
{
    scaleOne(widget, factor, isRoot);
    if (widget->property(OnePiece).toBool())
        return;
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        // Windows of their own (dialogs, menus' pop-ups) are not part of this one.
        if (childWidget && !childWidget->isWindow())
            scaleTree(childWidget, factor, false);
    }
}

} // namespace

void RebaseWidgetTree(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (widget->property(BaseGeometry).isValid())
            widget->setProperty(BaseGeometry, widget->geometry());
}

void ScaleAsOnePiece(QWidget *control)
{
    if (control)
        control->setProperty(OnePiece, true);
}

void ScaleWidgetTree(QWidget *root, double factor)
{
    if (root)
        scaleTree(root, factor, true);
}

} // namespace ui
