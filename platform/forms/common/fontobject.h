#pragma once

#include <QFont>
#include <QList>

#include "platform/controlapi.h"

namespace platform {

// The standard font object: shared by reference; every write notifies the
// observers, also one that leaves the value as it was, so that writes can be
// counted. Bold and weight are one setting: setting bold gives weight 700 or 400,
// and a weight of 600 or more reads as bold. Sizes are kept to 1/10000 point.
class StdFont final : public ctl::IFontObject {
public:
    // A new font with one reference held by the caller.
    static StdFont *create(const QString &name = QStringLiteral("MS Sans Serif"), double points = 8.25);

    void addRef() override;
    void release() override;

    QString name() const override;
    void setName(const QString &name) override;
    double size() const override;
    void setSize(double points) override;
    std::int16_t weight() const override;
    void setWeight(std::int16_t weight) override;
    bool bold() const override;
    void setBold(bool bold) override;
    bool italic() const override;
    void setItalic(bool italic) override;
    bool underline() const override;
    void setUnderline(bool underline) override;
    bool strikethrough() const override;
    void setStrikethrough(bool strikethrough) override;
    std::int16_t charset() const override;
    void setCharset(std::int16_t charset) override;
    void addObserver(ctl::IFontObserver *observer) override;
    void removeObserver(ctl::IFontObserver *observer) override;
    ctl::IFontObject *clone() const override;

private:
    StdFont(const QString &name, double points);
    ~StdFont();
    void notify();

    int m_refs = 1;
    QString m_name;
    double m_size;
    std::int16_t m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
    std::int16_t m_charset = 0;
    QList<ctl::IFontObserver *> m_observers;
};

// The Qt font that shows a font object on this platform.
QFont toQFont(const ctl::IFontObject *font);
// True when both fonts have the same members (name compared without regard to case).
bool sameFontMembers(const ctl::IFontObject *a, const ctl::IFontObject *b);

} // namespace platform
