/*
 * Keeps a control's settings as named, typed values in the order they were added, and turns them
 * into lines of text and back. The control side goes through readProperty() and writeProperty(),
 * the layout side through parseLine() and toText(), and new values from both enter by set(), where
 * names are matched without regard to case and fonts and pictures get a reference of the entry's
 * own. What entryToText() writes is what parseLine() reads, so a change of form has to be made in
 * both.
 */
#include "propertybag.h"

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QLocale>

#include "pictureobject.h"
#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/valueconvert.h"

namespace platform {

using ctl::Value;
using Type = ctl::Value::Type;

namespace {

QString numberText(double value, int precision)
{
    return QString::number(value, 'g', precision);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool parseBool(const QString &text, bool *value)
{
    if (text == QLatin1String("true"))
        *value = true;
    else if (text == QLatin1String("false"))
        *value = false;
    else
        return false;
    return true;
}

// Reads a quoted string starting at `pos` (at the opening quote); `pos` ends past
// the closing quote.
bool parseQuoted(const QString &text, qsizetype &pos, QString *out, QString *error)
{
    if (pos >= text.size() || text.at(pos) != QLatin1Char('"')) {
        *error = QStringLiteral("a quoted text was expected");
        return false;
    }
    QString result;
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('"')) {
            ++pos;
            *out = result;
            return true;
        }
        if (c != QLatin1Char('\\')) {
            result.append(c);
            continue;
        }
        if (++pos >= text.size())
            break;
        const QChar e = text.at(pos);
        switch (e.unicode()) {
        case '"': result.append(QLatin1Char('"')); break;
        case '\\': result.append(QLatin1Char('\\')); break;
        case 'n': result.append(QLatin1Char('\n')); break;
        case 'r': result.append(QLatin1Char('\r')); break;
        case 't': result.append(QLatin1Char('\t')); break;
        case 'u': {
            bool ok = false;
            const uint code = text.mid(pos + 1, 4).toUInt(&ok, 16);
            if (!ok || pos + 4 >= text.size()) {
                *error = QStringLiteral("a bad \\u escape");
                return false;
            }
            result.append(QChar(static_cast<char16_t>(code)));
            pos += 4;
            break;
        }
        default: *error = QStringLiteral("an unknown escape \\%1").arg(e); return false;
        }
    }
    *error = QStringLiteral("a quoted text is not closed");
    return false;
}

} // namespace

QString quoteText(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

bool PropertyBag::isValidName(const QString &name)
{
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace())
        return false;
    // A leading "#" would turn the entry into a comment line. The " =" tests keep the first " = "
    // the separator: a name "a =" would be written as "a = = i32 5" and read back as "a".
    if (name.startsWith(QLatin1Char('#')) || name.endsWith(QLatin1String(" =")) || name.contains(QLatin1String(" = ")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

int PropertyBag::indexOf(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool PropertyBag::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

Value PropertyBag::value(const QString &name) const
{
    // A missing name gives an empty Value, which looks the same as an entry stored as empty;
    // contains() tells them apart.
    const int i = indexOf(name);
    return i < 0 ? Value() : m_entries.at(i).value;
}

void PropertyBag::set(const QString &name, const Value &value)
{
    // A bad name is dropped without a word; writeProperty() and parseLine() test it first to
    // report it.
    if (!isValidName(name))
        return;
    Entry entry;
    entry.name = name;
    entry.value = value;
    // The entry needs a reference of its own, since the caller may release the object after the
    // call, as parseLine() does.
    if (value.type == Type::Font)
        entry.font = ObjectRef<ctl::IFontObject>::borrow(value.font);
    if (value.type == Type::Picture)
        entry.picture = ObjectRef<ctl::IPictureObject>::borrow(value.picture);
    const int i = indexOf(name);
    // Replacing keeps the entry's place in the order but takes the new spelling of the name; of
    // two lines with one name the later wins.
    if (i >= 0)
        m_entries[i] = entry;
    else
        m_entries.append(entry);
}

void PropertyBag::remove(const QString &name)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_entries.removeAt(i);
}

ctl::HResult PropertyBag::readProperty(const QString &name, Value &value, const Value &defaultValue)
{
    // Noted before any test, so that a setting that fails can be named afterwards.
    m_lastRead = name;
    if (!isValidName(name)) {
        value = defaultValue;
        return ctl::kInvalidArgument;
    }
    const int i = indexOf(name);
    // A missing entry is no error: the control gets its default and kOk. The stored type is passed
    // on as it is, without a check against the default's.
    value = i < 0 ? defaultValue : m_entries.at(i).value;
    return ctl::kOk;
}

ctl::HResult PropertyBag::writeProperty(const QString &name, const Value &value, const Value &defaultValue)
{
    if (!isValidName(name))
        return ctl::kInvalidArgument;
    // A default value is not stored, and one stored earlier is removed; readProperty() then
    // supplies the default again.
    if (equalsDefault(value, defaultValue)) {
        remove(name);
        return ctl::kOk;
    }
    set(name.toLower(), value);
    return ctl::kOk;
}

QString PropertyBag::entryToText(const Entry &entry)
{
    const Value &v = entry.value;
    QString text = entry.name + QLatin1String(" = ") + QLatin1String(typeName(v.type));
    switch (v.type) {
    case Type::Empty: break;
    case Type::Int16:
    case Type::Int32: text += QLatin1Char(' ') + QString::number(v.integer); break;
    case Type::Bool: text += QLatin1Char(' ') + boolText(v.boolean); break;
    // Nine significant digits bring a finite float back unchanged: 0.1f is written as 0.100000001
    // and reads as the same float.
    case Type::Single: text += QLatin1Char(' ') + numberText(v.single, 9); break;
    case Type::String: text += QLatin1Char(' ') + quoteText(v.string); break;
    case Type::Font:
        if (!v.font) {
            text += QLatin1String(" none");
            break;
        }
        // One substitution for all the members: a chained arg() would fill a "%1"
        // inside the face name with the members that follow.
        text
            += QStringLiteral(" %1 size=%2 weight=%3 charset=%4 bold=%5 italic=%6 underline=%7 strikethrough=%8")
                   .arg(quoteText(v.font->name()), QString::number(v.font->size(), 'g', QLocale::FloatingPointShortest),
                       QString::number(v.font->weight()), QString::number(v.font->charset()), boolText(v.font->bold()),
                       boolText(v.font->italic()), boolText(v.font->underline()), boolText(v.font->strikethrough()));
        break;
    case Type::Picture:
        // A picture object with a null image is written like no picture, and reads back as a null
        // pointer.
        if (!v.picture || v.picture->image().isNull()) {
            text += QLatin1String(" none");
            break;
        }
        {
            // The Base64 text has no spaces or line breaks, so the whole image stays one word on
            // the entry's line.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            v.picture->image().save(&buffer, "PNG");
            text += QLatin1Char(' ') + QString::fromLatin1(png.toBase64());
        }
        break;
    }
    return text;
}

QString PropertyBag::toText() const
{
    QString text;
    for (const Entry &entry : m_entries)
        text += entryToText(entry) + QLatin1Char('\n');
    return text;
}

bool PropertyBag::parseLine(const QString &line, QString *error)
{
    // "_extentx = i32 8493" splits at index 8 into the name and "i32 8493", then at the first
    // space into type and payload. A later " = ", as in a caption, stays in the payload.
    const qsizetype eq = line.indexOf(QLatin1String(" = "));
    if (eq <= 0) {
        *error = QStringLiteral("\"name = type value\" was expected");
        return false;
    }
    const QString name = line.left(eq).trimmed();
    if (!isValidName(name)) {
        *error = QStringLiteral("a bad entry name \"%1\"").arg(name);
        return false;
    }
    const QString rest = line.mid(eq + 3);
    const qsizetype space = rest.indexOf(QLatin1Char(' '));
    const QString type = space < 0 ? rest : rest.left(space);
    const QString payload = space < 0 ? QString() : rest.mid(space + 1);
    Value value;
    bool ok = false;
    if (type == QLatin1String("empty")) {
        ok = payload.isEmpty();
    } else if (type == QLatin1String("i16") || type == QLatin1String("i32")) {
        const bool wide = type == QLatin1String("i32");
        // Read as a wider type so that the range can be tested on the full number: i16 40000
        // fails, as it is above 32767.
        const long long number = payload.toLongLong(&ok);
        ok = ok && number >= (wide ? INT32_MIN : INT16_MIN) && number <= (wide ? INT32_MAX : INT16_MAX);
        value = wide ? int32Value(static_cast<std::int32_t>(number)) : int16Value(static_cast<std::int16_t>(number));
    } else if (type == QLatin1String("bool")) {
        bool b = false;
        ok = parseBool(payload, &b);
        value = boolValue(b);
    } else if (type == QLatin1String("single")) {
        const float f = payload.toFloat(&ok);
        value = singleValue(f);
    } else if (type == QLatin1String("str")) {
        qsizetype pos = 0;
        QString text;
        // parseQuoted() has given its own reason, which the general one at the end would replace.
        if (!parseQuoted(payload, pos, &text, error))
            return false;
        ok = pos == payload.size();
        value = stringValue(text);
    } else if (type == QLatin1String("font")) {
        if (payload == QLatin1String("none")) {
            value = fontValue(nullptr);
            ok = true;
        } else {
            qsizetype pos = 0;
            QString face;
            if (!parseQuoted(payload, pos, &face, error))
                return false;
            // create() returns a reference already counted, so it is adopted, not added to. The
            // size stays 8.25 when no size member follows.
            ObjectRef<StdFont> font = ObjectRef<StdFont>::adopt(StdFont::create(face, 8.25));
            ok = true;
            // Applied after the loop, since weight and bold may come in either order.
            bool bold = false;
            const QStringList fields = payload.mid(pos).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &field : fields) {
                // Without a "=" the index is -1 and both key and value are the whole field, so
                // "bold" alone fails as a bad flag.
                const qsizetype e = field.indexOf(QLatin1Char('='));
                const QString key = field.left(e);
                const QString val = field.mid(e + 1);
                bool fieldOk = e > 0;
                bool flag = false;
                if (key == QLatin1String("size")) {
                    const double size = val.toDouble(&fieldOk);
                    fieldOk = fieldOk && std::isfinite(size);
                    font->setSize(size);
                } else if (key == QLatin1String("weight")) {
                    const int weight = val.toInt(&fieldOk);
                    fieldOk = fieldOk && weight >= 0 && weight <= 1000;
                    font->setWeight(static_cast<std::int16_t>(weight));
                } else if (key == QLatin1String("charset")) {
                    const int charset = val.toInt(&fieldOk);
                    fieldOk = fieldOk && charset >= 0 && charset <= 255;
                    font->setCharset(static_cast<std::int16_t>(charset));
                } else if (key == QLatin1String("bold")) {
                    fieldOk = parseBool(val, &bold);
                } else if (key == QLatin1String("italic")) {
                    fieldOk = parseBool(val, &flag);
                    font->setItalic(flag);
                } else if (key == QLatin1String("underline")) {
                    fieldOk = parseBool(val, &flag);
                    font->setUnderline(flag);
                } else if (key == QLatin1String("strikethrough")) {
                    fieldOk = parseBool(val, &flag);
                    font->setStrikethrough(flag);
                } else {
                    fieldOk = false;
                }
                // The font is dropped with its good members too, and an entry of that name already
                // in the bag stays.
                if (!fieldOk) {
                    *error = QStringLiteral("a bad font member \"%1\"").arg(field);
                    return false;
                }
            }
            // The weight says it all; a bold flag only raises a normal weight.
            if (bold && !font->bold())
                font->setBold(true);
            // Stored from inside this block: the local reference ends with it, and by then the
            // entry must hold its own.
            value = fontValue(font.get());
            set(name, value);
            return true;
        }
    } else if (type == QLatin1String("picture")) {
        if (payload == QLatin1String("none")) {
            value = pictureValue(nullptr);
            ok = true;
        } else {
            QImage image;
            ok = image.loadFromData(QByteArray::fromBase64(payload.toLatin1()), "PNG");
            if (ok) {
                ObjectRef<StdPicture> picture = ObjectRef<StdPicture>::adopt(StdPicture::create(image));
                set(name, pictureValue(picture.get()));
                return true;
            }
        }
    } else {
        *error = QStringLiteral("an unknown type \"%1\"").arg(type);
        return false;
    }
    // Nothing has been stored on this path, so an earlier entry of the name is kept.
    if (!ok) {
        *error = QStringLiteral("a bad %1 value \"%2\"").arg(type, payload);
        return false;
    }
    set(name, value);
    return true;
}

} // namespace platform
