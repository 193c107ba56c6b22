#pragma once

#include <cstdint>

#include <QWidget>

namespace platform {

// A widget that reports its input as the forms runtime's events: Click, DblClick,
// MouseDown/MouseMove/MouseUp with Button (1 left, 2 right, 4 middle, summed when
// several are held), Shift (1 Shift, 2 Ctrl, 4 Alt) and X, Y in twips in the
// widget's own coordinates, and KeyDown/KeyPress/KeyUp. Every argument is passed
// by reference; a handler may change it and the sender reads it back.
// It also keeps its place and size in twips as set, so that fractions survive.
class FormsWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double leftTwips READ leftTwips)
    Q_PROPERTY(double topTwips READ topTwips)
    Q_PROPERTY(double widthTwips READ widthTwips)
    Q_PROPERTY(double heightTwips READ heightTwips)

public:
    explicit FormsWidget(QWidget *parent = nullptr);

    void moveTwips(double left, double top);
    void resizeTwips(double width, double height);
    double leftTwips() const;
    double topTwips() const;
    double widthTwips() const;
    double heightTwips() const;

    static std::int16_t buttonCode(Qt::MouseButtons buttons);
    static std::int16_t shiftCode(Qt::KeyboardModifiers modifiers);
    // The key code of the forms runtime (the Windows virtual-key numbering), 0 if none.
    static std::int16_t keyCode(int qtKey, Qt::KeyboardModifiers modifiers = {});

signals:
    void click();
    void dblClick();
    void mouseDown(std::int16_t &button, std::int16_t &shift, float &x, float &y);
    void mouseMove(std::int16_t &button, std::int16_t &shift, float &x, float &y);
    void mouseUp(std::int16_t &button, std::int16_t &shift, float &x, float &y);
    void keyDown(std::int16_t &keyCode, std::int16_t &shift);
    void keyPress(std::int16_t &keyAscii);
    void keyUp(std::int16_t &keyCode, std::int16_t &shift);

protected:
    // True while the pixel size is the one the last resizeTwips() gave.
    bool sizeMatchesTwips() const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class Emit { Down, Move, Up };
    void emitMouse(Emit which, QMouseEvent *event, Qt::MouseButtons buttons);

    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    // A left press began here and may still become a Click on release.
    bool m_clickArmed = false;
};

} // namespace platform
