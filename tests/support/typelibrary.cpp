#include "typelibrary.h"

#include "platform/forms/common/guidtext.h"

namespace platform {

namespace {

// Splits a line into words; a double-quoted part (after "key=" or alone) stays one
// word, without its quotes.
QStringList words(const QString &line, bool *ok)
{
    QStringList result;
    QString current;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : line) {
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c == QLatin1Char(' ')) {
            if (inWord)
                result.append(current);
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord)
        result.append(current);
    *ok = !quoted;
    return result;
}

QString attribute(const QStringList &w, const QString &key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString &word : w) {
        if (word.startsWith(prefix))
            return word.mid(prefix.size());
    }
    return QString();
}

QStringList listAttribute(const QStringList &w, const QString &key)
{
    const QString value = attribute(w, key);
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
}

bool memberId(const QString &text, std::int32_t *id)
{
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"))) {
        *id = static_cast<std::int32_t>(text.mid(2).toUInt(&ok, 16));
    } else {
        *id = text.toInt(&ok);
    }
    return ok;
}

} // namespace

const TypeLibrary::Interface *TypeLibrary::findInterface(const QString &name) const
{
    for (const Interface &i : interfaces) {
        if (i.name == name)
            return &i;
    }
    return nullptr;
}

bool TypeLibrary::parse(const QByteArray &text, TypeLibrary *library, QString *error)
{
    TypeLibrary lib;
    Interface *interface = nullptr;
    CoClass *coclass = nullptr;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    bool sawLibrary = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const QStringList w = words(line, &ok);
        auto bad = [&](const QString &reason) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(n + 1).arg(reason);
            return false;
        };
        if (!ok || w.isEmpty())
            return bad(QStringLiteral("unbalanced quotes"));
        const QString &kind = w.first();
        ctl::Guid guid {};
        if (kind == QLatin1String("library")) {
            if (w.size() < 3 || !guidFromString(w[2], &guid))
                return bad(QStringLiteral("a library needs a name and an id"));
            lib.name = w[1];
            lib.libid = guid;
            lib.version = attribute(w, QStringLiteral("version"));
            lib.lcid = attribute(w, QStringLiteral("lcid")).toInt();
            lib.helpString = attribute(w, QStringLiteral("helpstring"));
            sawLibrary = true;
        } else if (kind == QLatin1String("importlib")) {
            if (w.size() < 3 || !guidFromString(w[2], &guid))
                return bad(QStringLiteral("an imported library needs a name and an id"));
            lib.imports.append({w[1], guid, attribute(w, QStringLiteral("version"))});
        } else if (kind == QLatin1String("interface") || kind == QLatin1String("dispinterface")) {
            if (w.size() < 3 || !guidFromString(w[2], &guid))
                return bad(QStringLiteral("an interface needs a name and an id"));
            Interface i;
            i.name = w[1];
            i.iid = guid;
            i.dispatchOnly = kind == QLatin1String("dispinterface");
            i.flags = listAttribute(w, QStringLiteral("flags"));
            i.base = attribute(w, QStringLiteral("base"));
            lib.interfaces.append(i);
            interface = &lib.interfaces.last();
            coclass = nullptr;
        } else if (kind == QLatin1String("coclass")) {
            if (w.size() < 3 || !guidFromString(w[2], &guid))
                return bad(QStringLiteral("a class needs a name and an id"));
            CoClass c;
            c.name = w[1];
            c.clsid = guid;
            c.flags = listAttribute(w, QStringLiteral("flags"));
            c.progId = attribute(w, QStringLiteral("progid"));
            lib.coclasses.append(c);
            coclass = &lib.coclasses.last();
            interface = nullptr;
        } else if (kind == QLatin1String("method") || kind == QLatin1String("property")) {
            if (!interface || w.size() < 3)
                return bad(QStringLiteral("a member outside an interface"));
            Member m;
            m.name = w[1];
            m.method = kind == QLatin1String("method");
            if (!memberId(attribute(w, QStringLiteral("id")), &m.id))
                return bad(QStringLiteral("a member needs an id"));
            m.access = listAttribute(w, QStringLiteral("access"));
            m.type = attribute(w, QStringLiteral("type"));
            m.helpString = attribute(w, QStringLiteral("helpstring"));
            interface->members.append(m);
        } else if (kind == QLatin1String("event")) {
            if (!interface || w.size() < 3)
                return bad(QStringLiteral("an event outside an interface"));
            Event e;
            e.name = w[1];
            if (!memberId(attribute(w, QStringLiteral("id")), &e.id))
                return bad(QStringLiteral("an event needs an id"));
            for (const QString &param : listAttribute(w, QStringLiteral("params"))) {
                const QStringList parts = param.split(QLatin1Char(':'));
                if (parts.size() < 2 || parts.size() > 3 || parts[0].isEmpty() || parts[1].isEmpty()
                    || (parts.size() == 3 && parts[2] != QLatin1String("byref")))
                    return bad(QStringLiteral("a parameter needs a name, a type and may be marked byref"));
                e.params.append({parts[0], parts[1], parts.size() == 3});
            }
            interface->events.append(e);
        } else if (kind == QLatin1String("default")) {
            if (!coclass || w.size() < 3)
                return bad(QStringLiteral("a default outside a class"));
            if (w[1] == QLatin1String("interface"))
                coclass->defaultInterface = w[2];
            else if (w[1] == QLatin1String("source"))
                coclass->defaultSource = w[2];
            else
                return bad(QStringLiteral("an unknown default"));
        } else if (kind == QLatin1String("end")) {
            interface = nullptr;
            coclass = nullptr;
        } else {
            return bad(QStringLiteral("unknown item \"%1\"").arg(kind));
        }
    }
    if (!sawLibrary) {
        if (error)
            *error = QStringLiteral("no library line");
        return false;
    }
    *library = lib;
    return true;
}

} // namespace platform
