#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// An oval shape with a solid fill; it takes no input, so the pointer and clicks
// reach whatever lies beneath it.
class FormShape : public QWidget {
    Q_OBJECT

public:
    FormShape(const QColor &fill, const QColor &border, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
    QColor border_;
};

} // namespace ui
