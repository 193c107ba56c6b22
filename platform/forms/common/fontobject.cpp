#include "fontobject.h"

#include <cmath>

#include "formsupport.h"
#include "objectcount.h"

namespace platform {

namespace {
// Sizes are kept to a ten-thousandth of a point. From 2^50 ten-thousandths up a
// double holds no such fractions, and rounding could move a size by a step each
// time it is set, so a stored size would not read back: it is kept as it is.
double roundSize(double points)
{
    constexpr double Steps = 10000.0;
    constexpr double Whole = 1125899906842624.0 / Steps; // 2^50 steps
    if (!(std::fabs(points) < Whole))
        return points;
    return std::round(points * Steps) / Steps;
}
} // namespace

StdFont *StdFont::create(const QString &name, double points)
{
    return new StdFont(name, points);
}

StdFont::StdFont(const QString &name, double points)
    : m_name(name)
    , m_size(roundSize(points))
{
    ObjectCreated();
}

StdFont::~StdFont()
{
    ObjectDestroyed();
}

void StdFont::addRef()
{
    ++m_refs;
}

void StdFont::release()
{
    if (--m_refs == 0)
        delete this;
}

QString StdFont::name() const
{
    return m_name;
}

void StdFont::setName(const QString &name)
{
    m_name = name;
    notify();
}

double StdFont::size() const
{
    return m_size;
}

void StdFont::setSize(double points)
{
    m_size = roundSize(points);
    notify();
}

std::int16_t StdFont::weight() const
{
    return m_weight;
}

void StdFont::setWeight(std::int16_t weight)
{
    m_weight = weight;
    notify();
}

bool StdFont::bold() const
{
    return m_weight >= 600;
}

void StdFont::setBold(bool bold)
{
    m_weight = bold ? 700 : 400;
    notify();
}

bool StdFont::italic() const
{
    return m_italic;
}

void StdFont::setItalic(bool italic)
{
    m_italic = italic;
    notify();
}

bool StdFont::underline() const
{
    return m_underline;
}

void StdFont::setUnderline(bool underline)
{
    m_underline = underline;
    notify();
}

bool StdFont::strikethrough() const
{
    return m_strikethrough;
}

void StdFont::setStrikethrough(bool strikethrough)
{
    m_strikethrough = strikethrough;
    notify();
}

std::int16_t StdFont::charset() const
{
    return m_charset;
}

void StdFont::setCharset(std::int16_t charset)
{
    m_charset = charset;
    notify();
}

void StdFont::addObserver(ctl::IFontObserver *observer)
{
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void StdFont::removeObserver(ctl::IFontObserver *observer)
{
    m_observers.removeAll(observer);
}

ctl::IFontObject *StdFont::clone() const
{
    auto *copy = new StdFont(m_name, m_size);
    copy->m_weight = m_weight;
    copy->m_italic = m_italic;
    copy->m_underline = m_underline;
    copy->m_strikethrough = m_strikethrough;
    copy->m_charset = m_charset;
    return copy;
}

void StdFont::notify()
{
    // An observer may remove itself while being told; work on a copy.
    const QList<ctl::IFontObserver *> observers = m_observers;
    addRef();
    for (ctl::IFontObserver *observer : observers) {
        if (m_observers.contains(observer))
            observer->fontChanged(this);
    }
    release();
}

QFont toQFont(const ctl::IFontObject *font)
{
    if (!font)
        return QFont();
    QFont qfont(substituteFamily(font->name()));
    qfont.setPointSizeF(font->size() > 0 ? font->size() : 8.25);
    // Qt's weights run 1..1000 like the font object's; keep the value as is.
    const int weight = qBound(1, static_cast<int>(font->weight()), 1000);
    qfont.setWeight(static_cast<QFont::Weight>(weight));
    qfont.setItalic(font->italic());
    qfont.setUnderline(font->underline());
    qfont.setStrikeOut(font->strikethrough());
    return qfont;
}

bool sameFontMembers(const ctl::IFontObject *a, const ctl::IFontObject *b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->name().compare(b->name(), Qt::CaseInsensitive) == 0 && a->size() == b->size()
        && a->weight() == b->weight() && a->italic() == b->italic() && a->underline() == b->underline()
        && a->strikethrough() == b->strikethrough() && a->charset() == b->charset();
}

} // namespace platform
