#include "coretext.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>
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

struct Pattern {
    QRegularExpression match;
    const char *source;
    QList<int> order; // the %N of each captured value, in the order they stand
};

const QList<Pattern> &patterns()
{
    static const QList<Pattern> compiled = [] {
        QList<Pattern> list;
        static const QRegularExpression marker(QStringLiteral("%(\\d)"));
        std::vector<const char *> sources(std::begin(Patterns), std::end(Patterns));
        const std::vector<const char *> &start = platform::StartTextPatterns();
        sources.insert(sources.end(), start.begin(), start.end());
        for (const char *source : sources) {
            const QString text = QString::fromUtf8(source);
            QString expression = QStringLiteral("^");
            QList<int> order;
            qsizetype at = 0;
            for (auto it = marker.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                expression += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
                expression += QStringLiteral("(.*)");
                order << m.captured(1).toInt();
                at = m.capturedEnd();
            }
            expression += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            list.push_back(
                {QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), source, order});
        }
        return list;
    }();
    return compiled;
}

QString translateLine(const QString &line, int depth)
{
    const QByteArray utf8 = line.toUtf8();
    const QString exact = QCoreApplication::translate("core", utf8.constData());
    if (exact != line || depth > 3)
        return exact;
    for (const Pattern &pattern : patterns()) {
        const QRegularExpressionMatch m = pattern.match.match(line);
        if (!m.hasMatch())
            continue;
        QString translated = QCoreApplication::translate("core", pattern.source);
        if (translated == QLatin1String(pattern.source))
            return line;
        // A marker may stand more than once ("mkdir %1 && chmod 2775 %1").
        QStringList values(*std::max_element(pattern.order.begin(), pattern.order.end()) + 1);
        for (qsizetype i = 0; i < pattern.order.size(); ++i)
            values[pattern.order[i]] = translateLine(m.captured(int(i) + 1), depth + 1);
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
