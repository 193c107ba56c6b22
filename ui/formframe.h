#pragma once

#include <QColor>
#include <QGroupBox>

namespace ui {

// A frame as the layouts draw one: an etched line around the frame whose top runs
// through the middle of the caption's first line; the caption sits on that line a
// little inside the left edge, in its own colour, and the controls inside keep
// theirs.
class FormFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit FormFrame(const QString &caption = {}, QWidget *parent = nullptr);

    void setCaptionColor(const QColor &color);
    QColor captionColor() const { return captionColor_; }
    // Where the frame's top line runs, in the frame's own pixels.
    int topLine() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor captionColor_;
};

} // namespace ui
