#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace ui {

// A straight line between two points of its parent, given in twips, drawn with
// a pen of the given width in pixels. It takes no input.
class FormLine : public QWidget {
    Q_OBJECT

public:
    FormLine(
        int x1Twips, int y1Twips, int x2Twips, int y2Twips, int width, const QColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_;
    QPoint to_;
    int width_;
    QColor color_;
};

} // namespace ui
