#include "coretext.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

#include "platform/runtime/starttexts.h"

namespace ui {

namespace {

// The practice logic's texts that carry a value (a line number, a path, a date)
// in them: the English form, as the logic writes it, with %1, %2 where the values
// stand. A value that is itself one of the logic's texts is translated too.
const char *const Patterns[] = {
    QT_TRANSLATE_NOOP("core", "line %1: %2"),
    QT_TRANSLATE_NOOP("core", "The class's facts file %1 could not be used (%2), so every fact is practised."),
    QT_TRANSLATE_NOOP("core", "No fact is due for review today. The next one is due on %1."),
    QT_TRANSLATE_NOOP("core", "%1 is given a second time"),
    QT_TRANSLATE_NOOP("core", "%1 cannot be %2"),
    QT_TRANSLATE_NOOP("core", "no tab between the setting and its value in %1"),
    QT_TRANSLATE_NOOP("core", "not %1"),
    QT_TRANSLATE_NOOP("core", "longer than %1 bytes"),
    QT_TRANSLATE_NOOP("core", "the file is longer than %1 bytes"),
    QT_TRANSLATE_NOOP("core", "%1 x Table "),
    QT_TRANSLATE_NOOP("core", "%1 / Table "),
};

// A pattern cut at its markers: the text before the first marker, then each
// marker's number with the text that follows it up to the next marker.
struct Pattern {
    QString head;
    QList<int> order;     // the %N of each value, in the order they stand
    QStringList literals; // the text after each value
    const char *source;
};

// Cut at "%" and one digit, as the logic's texts mark their values.
Pattern cut(const char *source)
{
    const QString text = QString::fromUtf8(source);
    Pattern pattern {QString(), {}, {}, source};
    QString *literal = &pattern.head;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('%') && at + 1 < text.size() && text[at + 1].isDigit()) {
            pattern.order << text[at + 1].digitValue();
            pattern.literals << QString();
            literal = &pattern.literals.last();
            ++at;
        } else {
            *literal += text[at];
        }
    }
    return pattern;
}

const QList<Pattern> &patterns()
{
    static const QList<Pattern> all = [] {
        QList<Pattern> list;
        std::vector<const char *> sources(std::begin(Patterns), std::end(Patterns));
        const std::vector<const char *> &start = platform::StartTextPatterns();
        sources.insert(sources.end(), start.begin(), start.end());
        for (const char *source : sources) {
            Pattern pattern = cut(source);
            if (!pattern.order.isEmpty()) // a text without values is translated whole
                list.push_back(std::move(pattern));
        }
        return list;
    }();
    return all;
}

// Whether `line` from `at` on is the pattern from its value `index` on, each value
// taking as much as it can and giving back only what the rest needs (as a greedy
// ".*" would); the values found go to `values`.
bool matchFrom(const Pattern &pattern, const QString &line, qsizetype at, qsizetype index, QStringList &values)
{
    if (index == pattern.order.size())
        return at == line.size();
    const QString &next = pattern.literals[index];
    for (qsizetype end = line.size() - next.size(); end >= at; --end) {
        if (QStringView(line).sliced(end, next.size()) != next)
            continue;
        if (matchFrom(pattern, line, end + next.size(), index + 1, values)) {
            values[index] = line.sliced(at, end - at);
            return true;
        }
    }
    return false;
}

QString translateLine(const QString &line, int depth)
{
    const QByteArray utf8 = line.toUtf8();
    const QString exact = QCoreApplication::translate("core", utf8.constData());
    if (exact != line || depth > 3)
        return exact;
    for (const Pattern &pattern : patterns()) {
        QStringList found(pattern.order.size());
        if (!line.startsWith(pattern.head) || !matchFrom(pattern, line, pattern.head.size(), 0, found))
            continue;
        QString translated = QCoreApplication::translate("core", pattern.source);
        if (translated == QLatin1String(pattern.source))
            return line;
        // A marker may stand more than once ("mkdir %1 && chmod 2775 %1").
        QStringList values(*std::max_element(pattern.order.begin(), pattern.order.end()) + 1);
        for (qsizetype i = 0; i < pattern.order.size(); ++i)
            values[pattern.order[i]] = translateLine(found[i], depth + 1);
        // All values at once, so that a value holding "%2" is not taken for a marker.
        switch (values.size()) {
        case 2: return translated.arg(values[1]);
        case 3: return translated.arg(values[1], values[2]);
        default: return translated.arg(values[1], values[2], values[3]);
        }
    }
    return line;
}

} // namespace

QString CoreText(const std::string &text)
{
    return translateLine(QString::fromLocal8Bit(text), 0);
}

QString CoreMessage(const std::string &text)
{
    QStringList lines = QString::fromLocal8Bit(text).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = translateLine(line, 0);
    return lines.join(QLatin1Char('\n'));
}

} // namespace ui
