/*
 * Converts GUIDs between the struct, the registry-style text and the 16-byte binary form. The text
 * shows the first three fields as numbers and the last eight bytes in stored order, and both
 * directions rely on that difference.
 */
#include "guidtext.h"

namespace platform {

QString guidToString(const ctl::Guid &g)
{
    // Zero padding keeps every field at its full width, which guidFromString() requires.
    QString text = QStringLiteral("{%1-%2-%3-")
                       .arg(g.data1, 8, 16, QLatin1Char('0'))
                       .arg(g.data2, 4, 16, QLatin1Char('0'))
                       .arg(g.data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            text += QLatin1Char('-');
        text += QStringLiteral("%1").arg(g.data4[i], 2, 16, QLatin1Char('0'));
    }
    text += QLatin1Char('}');
    // The hex digits come out in lower case, so the whole text is raised at the end.
    return text.toUpper();
}

bool guidFromString(const QString &text, ctl::Guid *guid)
{
    QString t = text.trimmed();
    // Braces are removed only as a pair; a single one stays and makes the length check below fail.
    if (t.startsWith(QLatin1Char('{')) && t.endsWith(QLatin1Char('}')))
        t = t.mid(1, t.size() - 2);
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() != 5 || parts[0].size() != 8 || parts[1].size() != 4 || parts[2].size() != 4
        || parts[3].size() != 4 || parts[4].size() != 12)
        return false;
    bool ok[4] = {};
    // Parsing fills a local value, so the caller's GUID is unchanged when false is returned.
    ctl::Guid g {};
    g.data1 = parts[0].toUInt(&ok[0], 16);
    g.data2 = static_cast<std::uint16_t>(parts[1].toUInt(&ok[1], 16));
    g.data3 = static_cast<std::uint16_t>(parts[2].toUInt(&ok[2], 16));
    // The last two groups form 16 digits, two for each byte: 87A0-444553540000 gives 87, A0, 44
    // and so on.
    const QString tail = parts[3] + parts[4];
    ok[3] = true;
    for (int i = 0; i < 8; ++i) {
        bool byteOk = false;
        g.data4[i] = static_cast<std::uint8_t>(tail.mid(i * 2, 2).toUInt(&byteOk, 16));
        ok[3] = ok[3] && byteOk;
    }
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    *guid = g;
    return true;
}

QByteArray guidBytes(const ctl::Guid &g)
{
    // Shifting gives the same bytes on any host: data1 0x146F4623 is written as 23 46 6F 14.
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((g.data1 >> (8 * i)) & 0xFF));
    for (int i = 0; i < 2; ++i)
        bytes.append(static_cast<char>((g.data2 >> (8 * i)) & 0xFF));
    for (int i = 0; i < 2; ++i)
        bytes.append(static_cast<char>((g.data3 >> (8 * i)) & 0xFF));
    for (int i = 0; i < 8; ++i)
        bytes.append(static_cast<char>(g.data4[i]));
    return bytes;
}

} // namespace platform
