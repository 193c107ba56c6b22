/*
 * Draws a panel with bevel, outline, focus mark and styled caption, and keeps it in step with a
 * shared font object. Setters store a value and request a repaint, and painting reads the stored
 * members from the outside inwards, shrinking the free rectangle after each frame. The panel holds
 * one reference to its font and is registered as its observer, so any change made to the font
 * elsewhere reaches applyFont(). Reference and registration are taken and given up together.
 */
#include "panel3d.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "fontobject.h"

namespace platform {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);

// Strokes the ring between `outer` and the rectangle one pixel inside it: the
// upper-left half in `upperLeft`, the lower-right half in `lowerRight`.
void drawBevelRing(
    QPainter &painter, const QRectF &outer, double radius, const QColor &upperLeft, const QColor &lowerRight)
{
    // A pen one pixel wide is centred on its path, so the half-pixel inset makes it cover exactly
    // the outermost pixels of the rectangle.
    const QRectF line = outer.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPolygonF upper({outer.topLeft(), outer.topRight(), outer.bottomLeft()});
    const QPolygonF lower({outer.topRight(), outer.bottomRight(), outer.bottomLeft()});
    QPainterPath ring;
    if (radius > 0)
        ring.addRoundedRect(line, radius, radius);
    else
        ring.addRect(line);
    for (int half = 0; half < 2; ++half) {
        // Each half needs its own saved state: the clips intersect, and without the restore the
        // second triangle would be cut down to its overlap with the first, which is only the
        // diagonal.
        painter.save();
        QPainterPath clip;
        clip.addPolygon(half == 0 ? upper : lower);
        painter.setClipPath(clip, Qt::IntersectClip);
        painter.setPen(QPen(half == 0 ? upperLeft : lowerRight, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ring);
        painter.restore();
    }
}

} // namespace

Panel3D::Panel3D(QWidget *parent)
    : FormsWidget(parent)
{
    // create() returns the font with one reference, which the panel keeps until the destructor or
    // setFontObject() releases it.
    m_font = StdFont::create();
    m_font->addObserver(this);
    applyFont();
}

Panel3D::~Panel3D()
{
    // The font may outlive the panel through other holders, so the panel must leave its observer
    // list before letting go.
    m_font->removeObserver(this);
    m_font->release();
}

void Panel3D::setBevelOuter(std::int16_t bevel)
{
    ++m_writeCount;
    m_bevelOuter = bevel;
    // The face is seen at once, not at the next idle paint.
    repaint();
}

void Panel3D::setBevelWidth(int pixels)
{
    ++m_writeCount;
    // A negative width is stored as 0, which draws no bevel.
    m_bevelWidth = qMax(0, pixels);
    update();
}

void Panel3D::setRoundedCorners(bool rounded)
{
    ++m_writeCount;
    m_roundedCorners = rounded;
    update();
}

void Panel3D::setOutline(bool outline)
{
    ++m_writeCount;
    m_outline = outline;
    update();
}

void Panel3D::setFocusShown(bool shown)
{
    // Unlike the other setters, this one is not counted as a write and does nothing when the state
    // stays the same.
    if (m_focusShown == shown)
        return;
    m_focusShown = shown;
    update();
}

void Panel3D::setFont3D(std::int32_t style)
{
    ++m_writeCount;
    // Any number is stored as given; one outside the five styles is painted as flat text.
    m_font3D = style;
    update();
}

void Panel3D::setCaption(const QString &caption)
{
    ++m_writeCount;
    m_caption = caption;
    update();
}

void Panel3D::setFontObject(ctl::IFontObject *font)
{
    ++m_writeCount;
    // Null keeps the current font, so m_font is never null. Passing the current object again must
    // not register the panel twice. Both cases still count as a write.
    if (!font || font == m_font) {
        applyFont();
        return;
    }
    // The new font is held and observed before the old one is given up, so the panel has a valid
    // font throughout.
    font->addRef();
    font->addObserver(this);
    m_font->removeObserver(this);
    m_font->release();
    m_font = font;
    applyFont();
}

void Panel3D::setPanelEnabled(bool enabled)
{
    ++m_writeCount;
    setEnabled(enabled);
}

void Panel3D::setPanelToolTip(const QString &text)
{
    ++m_writeCount;
    setToolTip(text);
}

void Panel3D::setHelpContextId(std::int32_t id)
{
    ++m_writeCount;
    m_helpContextId = id;
}

QSize Panel3D::sizeHint() const
{
    return QSize(100, 30);
}

void Panel3D::fontChanged(ctl::IFontObject *)
{
    applyFont();
}

void Panel3D::applyFont()
{
    // The widget keeps a converted copy, not the font object itself, so the conversion must be
    // repeated after every change.
    setFont(toQFont(m_font));
    // The caption shows a font change at once.
    repaint();
}

void Panel3D::changeEvent(QEvent *event)
{
    // The caption is drawn differently when disabled, and this event also arrives when a parent's
    // state changes the panel's.
    if (event->type() == QEvent::EnabledChange)
        update();
    FormsWidget::changeEvent(event);
}

// A shade darker than the window's buttons, so that the white of the bevels and
// the text styles stands out.
QColor Panel3D::faceColor() const
{
    return palette().color(QPalette::Button).darker(112);
}

void Panel3D::paintEvent(QPaintEvent *)
{
    ++m_paintCount;
    QPainter painter(this);
    const QRectF all = QRectF(rect());
    if (all.isEmpty())
        return;
    // The radius is at most 6 and at most a quarter of the shorter side: a panel 100 by 30 gets 6,
    // one 100 by 16 gets 4.
    const double radius = m_roundedCorners ? qMin(6.0, qMin(all.width(), all.height()) / 4.0) : 0.0;
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);

    QPainterPath shape;
    if (radius > 0)
        shape.addRoundedRect(all, radius, radius);
    else
        shape.addRect(all);
    painter.fillPath(shape, faceColor());

    QRectF edge = all;
    if (m_outline) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF line = edge.adjusted(0.5, 0.5, -0.5, -0.5);
        if (radius > 0)
            painter.drawRoundedRect(line, radius, radius);
        else
            painter.drawRect(line);
        edge.adjust(1, 1, -1, -1);
    }
    if (m_bevelOuter == BevelRaised || m_bevelOuter == BevelInset) {
        const bool raised = m_bevelOuter == BevelRaised;
        // Each ring takes one pixel from every side, and the loop stops early when a small panel
        // has no room left, however wide the bevel is set.
        for (int i = 0; i < m_bevelWidth && edge.width() > 1 && edge.height() > 1; ++i) {
            // The outermost ring is the strongest, as on a raised key.
            const QColor dark = i == 0 ? kDarkShadow : kShadow;
            // Light falls from the upper left: a raised panel is white there and dark at the lower
            // right, an inset one the reverse.
            drawBevelRing(painter, edge, qMax(0.0, radius - i), raised ? kHighlight : dark, raised ? dark : kHighlight);
            edge.adjust(1, 1, -1, -1);
        }
    }

    if (m_focusShown && edge.width() > 6 && edge.height() > 6) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen dotted(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // Without antialiasing drawRect() covers one pixel more to the right and below, so 3 is
        // taken off there to leave the same 2-pixel gap on all sides.
        painter.drawRect(edge.adjusted(2, 2, -3, -3));
    }

    if (m_caption.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    // The caption gets what the frames left: 100 by 30 with a one-pixel bevel and no outline
    // leaves 98 by 28, and the text area is 94 by 26 at (3, 2).
    const QRectF textRect = edge.adjusted(2, 1, -2, -1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    auto drawAt = [&](double dx, double dy, const QColor &color) {
        painter.setPen(color);
        painter.drawText(textRect.translated(dx, dy), flags, m_caption);
    };
    // A disabled caption has one etched look, whatever the text style.
    if (!isEnabled()) {
        drawAt(1, 1, kHighlight);
        drawAt(0, 0, palette().color(QPalette::Disabled, QPalette::ButtonText).darker(110));
        return;
    }
    const QColor text = palette().color(QPalette::Active, QPalette::ButtonText);
    // The styles only add shifted copies in white or grey; the caption itself is drawn last so
    // that it covers them where they overlap.
    switch (m_font3D) {
    case TextRaisedLight: drawAt(-1, -1, kHighlight); break;
    case TextRaisedHeavy:
        drawAt(-1, -1, kHighlight);
        drawAt(1, 1, kShadow);
        break;
    case TextInsetLight: drawAt(1, 1, kHighlight); break;
    case TextInsetHeavy:
        drawAt(-1, -1, kShadow);
        drawAt(1, 1, kHighlight);
        break;
    default: break;
    }
    drawAt(0, 0, text);
}

} // namespace platform
