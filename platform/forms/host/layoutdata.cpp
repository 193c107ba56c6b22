/*
 * Splits a window's layout text into one property bag per section and writes such text back.
 * parse() goes through the lines once, with the section last opened taking the entries that
 * follow, and toText() writes the form parse() reads.
 */
#include "layoutdata.h"

namespace platform {

QString LayoutData::sectionName(const QString &control, int index)
{
    return index < 0 ? control : QStringLiteral("%1(%2)").arg(control).arg(index);
}

LayoutData LayoutData::parse(const QByteArray &text)
{
    LayoutData data;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    Section *current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#'))) {
            // A comment keeps no line-end characters of its own: written back with
            // LF, a kept CR would become a line end and read differently.
            while (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // Comments after the first section header are dropped, so toText() writes back the
            // leading ones alone.
            if (data.m_sections.isEmpty())
                data.m_header.append(line);
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            data.m_sections.append(Section {line.mid(1, line.size() - 2).trimmed(), PropertyBag(), QString()});
            // Taken anew after each append, which may move the sections already in the list.
            current = &data.m_sections.last();
            continue;
        }
        if (!current) {
            if (data.m_error.isEmpty())
                data.m_error = where + QStringLiteral("an entry outside any control's section");
            continue;
        }
        QString reason;
        // parseLine() stands first in the test so that it runs on each entry, even when the
        // section already has its first error.
        if (!current->bag.parseLine(line, &reason) && current->error.isEmpty())
            current->error = where + reason;
    }
    return data;
}

QByteArray LayoutData::toText() const
{
    QString text;
    for (const QString &line : m_header)
        text += line + QLatin1Char('\n');
    for (const Section &section : m_sections) {
        // The blank line is for the reader; parse() skips it.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + section.control + QLatin1String("]\n");
        text += section.bag.toText();
    }
    return text.toUtf8();
}

const LayoutData::Section *LayoutData::section(const QString &control) const
{
    // When a name comes twice, the first section is found.
    for (const Section &section : m_sections) {
        if (section.control.compare(control, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

void LayoutData::addSection(const QString &control, const PropertyBag &bag)
{
    m_sections.append(Section {control, bag, QString()});
}

} // namespace platform
