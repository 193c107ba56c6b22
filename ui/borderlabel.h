#pragma once

#include <QLabel>

namespace ui {

// A label with a single border: a thin dark line around it, whatever the label's
// back and text colours (a plain frame would take the text colour).
class BorderLabel : public QLabel {
    Q_OBJECT

public:
    explicit BorderLabel(const QString &text = {}, QWidget *parent = nullptr);

    static QColor borderColor();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
