#pragma once

#include <QLabel>

namespace ui {

// A label that reports a click (press and release over it with the left button).
class FormLabel : public QLabel {
    Q_OBJECT

public:
    explicit FormLabel(const QString &text = {}, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace ui
