#pragma once

#include <cstdint>

#include "formswidget.h"
#include "platform/controlapi.h"

namespace platform {

// The 3D panel: a container with an outer bevel (0 none, 1 inset, 2 raised), rounded
// corners, a one-pixel outline, a caption drawn with a live font object in one of
// five 3D text styles, and a context-help id. Children sit on it and move, hide and
// show with it. Reading a member gives the value last written; every write is
// counted (writeCount) so that callers that must not write can be checked.
class Panel3D : public FormsWidget, private ctl::IFontObserver {
    Q_OBJECT
    Q_PROPERTY(int bevelOuter READ bevelOuter)
    Q_PROPERTY(int bevelWidth READ bevelWidth)
    Q_PROPERTY(bool roundedCorners READ roundedCorners)
    Q_PROPERTY(bool outline READ outline)
    Q_PROPERTY(int font3D READ font3D)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(int helpContextId READ helpContextId)
    Q_PROPERTY(int writeCount READ writeCount)
    Q_PROPERTY(int paintCount READ paintCount)

public:
    enum Bevel : std::int16_t { BevelNone = 0, BevelInset = 1, BevelRaised = 2 };
    // The text styles; the looks are this panel's own.
    enum TextStyle : std::int32_t {
        TextFlat = 0,
        TextRaisedLight = 1,
        TextRaisedHeavy = 2,
        TextInsetLight = 3,
        TextInsetHeavy = 4
    };
    static constexpr bool isTextStyle(std::int32_t style) { return style >= TextFlat && style <= TextInsetHeavy; }

    explicit Panel3D(QWidget *parent = nullptr);
    ~Panel3D() override;

    std::int16_t bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(std::int16_t bevel);
    // Width of each bevel in pixels.
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int pixels);
    bool roundedCorners() const { return m_roundedCorners; }
    void setRoundedCorners(bool rounded);
    bool outline() const { return m_outline; }
    // A dotted rectangle inside the bevel shows that the panel's control has the
    // keyboard focus.
    bool focusShown() const { return m_focusShown; }
    void setFocusShown(bool shown);
    void setOutline(bool outline);
    std::int32_t font3D() const { return m_font3D; }
    void setFont3D(std::int32_t style);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The live font: the panel uses the given object itself and redraws on each
    // change of it. Never null; the getter's pointer is borrowed.
    ctl::IFontObject *fontObject() const { return m_font; }
    void setFontObject(ctl::IFontObject *font);
    void setPanelEnabled(bool enabled);
    void setPanelToolTip(const QString &text);
    std::int32_t helpContextId() const { return m_helpContextId; }
    void setHelpContextId(std::int32_t id);

    int writeCount() const { return m_writeCount; }
    int paintCount() const { return m_paintCount; }

    QSize sizeHint() const override;
    // The colour the panel fills its face with.
    QColor faceColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fontChanged(ctl::IFontObject *font) override;
    void applyFont();

    std::int16_t m_bevelOuter = BevelRaised;
    bool m_focusShown = false;
    int m_bevelWidth = 1;
    bool m_roundedCorners = false;
    bool m_outline = false;
    std::int32_t m_font3D = TextFlat;
    QString m_caption;
    ctl::IFontObject *m_font = nullptr;
    std::int32_t m_helpContextId = 0;
    int m_writeCount = 0;
    int m_paintCount = 0;
};

} // namespace platform
