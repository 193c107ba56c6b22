// The type-library reader from arbitrary bytes. Properties:
//  - a text it refuses leaves the library it was given untouched and says which
//    line was wrong ("line N: ..." with N a line of the text) or that the library
//    line is missing;
//  - a library it reads, written back in the documented text form (by the writer
//    below, every word quoted), reads back as the same library.

#include <cstdint>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "fuzzsupport.h"
#include "platform/forms/common/guidtext.h"
#include "tests/support/typelibrary.h"

namespace {

using platform::TypeLibrary;

// Only puts the quote marks round the word; nothing inside it is escaped. An empty word becomes a
// pair of quote marks, which is not an empty string.
QString quoted(const QString &word)
{
    return QLatin1Char('"') + word + QLatin1Char('"');
}

// The quotes enclose key and value together, so the key id with the value 5 gives "id=5" as one
// word, and a blank in the value does not split it.
QString attr(const QString &key, const QString &value)
{
    return quoted(key + QLatin1Char('=') + value);
}

// The documented text form of a library. Every word is quoted so that blanks in
// names survive; empty attributes are left out, as the reader treats a missing
// attribute and an empty one alike.
QByteArray write(const TypeLibrary &lib)
{
    QStringList out;
    auto line = [&out](QStringList words) {
        // Drops what optional() returns for an empty value, so no double blank is left in the
        // line. An empty name survives this, because quoted() has already turned it into two quote
        // marks and it keeps its place in the line.
        words.removeAll(QString());
        out.append(words.join(QLatin1Char(' ')));
    };
    auto optional
        = [](const QString &key, const QString &value) { return value.isEmpty() ? QString() : attr(key, value); };
    // Keywords and GUIDs go out bare; names and attributes are quoted. The lcid is a number with
    // no empty form, so it is written even when it is 0.
    line({QStringLiteral("library"), quoted(lib.name), platform::guidToString(lib.libid),
        optional(QStringLiteral("version"), lib.version), attr(QStringLiteral("lcid"), QString::number(lib.lcid)),
        optional(QStringLiteral("helpstring"), lib.helpString)});
    for (const TypeLibrary::Import &import : lib.imports)
        line({QStringLiteral("importlib"), quoted(import.name), platform::guidToString(import.libid),
            optional(QStringLiteral("version"), import.version)});
    // An interface is a block closed by its own end line. Members are written before events,
    // whatever their order in the text that was read; the comparison below takes the two lists
    // separately, so that order does not matter.
    for (const TypeLibrary::Interface &i : lib.interfaces) {
        line({i.dispatchOnly ? QStringLiteral("dispinterface") : QStringLiteral("interface"), quoted(i.name),
            platform::guidToString(i.iid), optional(QStringLiteral("flags"), i.flags.join(QLatin1Char(','))),
            optional(QStringLiteral("base"), i.base)});
        for (const TypeLibrary::Member &m : i.members)
            line({m.method ? QStringLiteral("method") : QStringLiteral("property"), quoted(m.name),
                attr(QStringLiteral("id"), QString::number(m.id)),
                optional(QStringLiteral("access"), m.access.join(QLatin1Char(','))),
                optional(QStringLiteral("type"), m.type), optional(QStringLiteral("helpstring"), m.helpString)});
        for (const TypeLibrary::Event &e : i.events) {
            // Two parameters x and y of type long become "params=x:long,y:long". An event without
            // parameters joins to an empty string, so the attribute is left out.
            QStringList params;
            for (const TypeLibrary::Param &p : e.params)
                params.append(p.name + QLatin1Char(':') + p.type);
            line({QStringLiteral("event"), quoted(e.name), attr(QStringLiteral("id"), QString::number(e.id)),
                optional(QStringLiteral("params"), params.join(QLatin1Char(',')))});
        }
        line({QStringLiteral("end")});
    }
    for (const TypeLibrary::CoClass &c : lib.coclasses) {
        line({QStringLiteral("coclass"), quoted(c.name), platform::guidToString(c.clsid),
            optional(QStringLiteral("flags"), c.flags.join(QLatin1Char(','))),
            optional(QStringLiteral("progid"), c.progId)});
        // The test is needed because quoted() of an empty name would still be written, as a
        // default line naming an empty interface.
        if (!c.defaultInterface.isEmpty())
            line({QStringLiteral("default"), QStringLiteral("interface"), quoted(c.defaultInterface)});
        if (!c.defaultSource.isEmpty())
            line({QStringLiteral("default"), QStringLiteral("source"), quoted(c.defaultSource)});
        line({QStringLiteral("end")});
    }
    return out.join(QLatin1Char('\n')).toUtf8();
}

// These must be declared before sameLists: its call to same() depends on T, and lookup at
// instantiation would search only the namespace of TypeLibrary, not this unnamed one. The
// overloads for Member and Event are defined ahead of the template and need no declaration.
bool same(const TypeLibrary::Interface &a, const TypeLibrary::Interface &b);
bool same(const TypeLibrary::CoClass &a, const TypeLibrary::CoClass &b);
bool same(const TypeLibrary::Import &a, const TypeLibrary::Import &b);

bool same(const TypeLibrary::Member &a, const TypeLibrary::Member &b)
{
    return a.name == b.name && a.id == b.id && a.method == b.method && a.access == b.access && a.type == b.type
        && a.helpString == b.helpString;
}

bool same(const TypeLibrary::Event &a, const TypeLibrary::Event &b)
{
    // The sizes are compared first so that the loop can index both lists with the same i.
    if (a.name != b.name || a.id != b.id || a.params.size() != b.params.size())
        return false;
    for (int i = 0; i < a.params.size(); ++i) {
        if (a.params[i].name != b.params[i].name || a.params[i].type != b.params[i].type)
            return false;
    }
    return true;
}

// Compares position by position through the same() overload for T, so equal elements in another
// order count as a difference.
template <typename T> bool sameLists(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

bool same(const TypeLibrary::Interface &a, const TypeLibrary::Interface &b)
{
    return a.name == b.name && a.iid == b.iid && a.dispatchOnly == b.dispatchOnly && a.flags == b.flags
        && a.base == b.base && sameLists(a.members, b.members) && sameLists(a.events, b.events);
}

bool same(const TypeLibrary::CoClass &a, const TypeLibrary::CoClass &b)
{
    return a.name == b.name && a.clsid == b.clsid && a.flags == b.flags && a.progId == b.progId
        && a.defaultInterface == b.defaultInterface && a.defaultSource == b.defaultSource;
}

bool same(const TypeLibrary::Import &a, const TypeLibrary::Import &b)
{
    return a.name == b.name && a.libid == b.libid && a.version == b.version;
}

// What differs first, or empty.
QString difference(const TypeLibrary &a, const TypeLibrary &b)
{
    // The parts are compared in the order write() puts them out, and the first that differs is
    // named in the failure message.
    if (a.name != b.name || !(a.libid == b.libid) || a.version != b.version || a.lcid != b.lcid
        || a.helpString != b.helpString)
        return QStringLiteral("the library line");
    if (!sameLists(a.imports, b.imports))
        return QStringLiteral("the imports");
    if (!sameLists(a.interfaces, b.interfaces))
        return QStringLiteral("the interfaces");
    if (!sameLists(a.coclasses, b.coclasses))
        return QStringLiteral("the classes");
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TypeLibrary lib;
    // A marker that shows whether a refused parse has replaced or cleared the library.
    lib.name = QStringLiteral("untouched");
    QString error;
    if (!TypeLibrary::parse(text, &lib, &error)) {
        FUZZ_CHECK(
            lib.name == QLatin1String("untouched") && lib.interfaces.isEmpty(), "a refused text changed the library");
        // The reason after the colon must not be empty. A number too large for toLongLong()
        // converts to 0 and so fails the lower bound below.
        const auto match = QRegularExpression(QStringLiteral("^line (\\d+): .+$")).match(error);
        // One more than the line feeds: "a\nb" has 2 lines, empty input has 1, and the empty piece
        // after a final line feed counts too.
        const qsizetype lines = QString::fromUtf8(text).count(QLatin1Char('\n')) + 1;
        FUZZ_CHECK(error == QLatin1String("no library line")
                || (match.hasMatch() && match.captured(1).toLongLong() >= 1 && match.captured(1).toLongLong() <= lines),
            "refused with \"%s\"", escaped(error.toStdString()).c_str());
        return 0;
    }

    // Written from the parsed library, not from the input, so the input's own spacing and quoting
    // need not survive, only what was read from it.
    const QByteArray written = write(lib);
    // A fresh object, so nothing from the first parse can hide a value the second one failed to
    // read.
    TypeLibrary again;
    FUZZ_CHECK(TypeLibrary::parse(written, &again, &error), "the written library does not read: %s\n%s",
        escaped(error.toStdString()).c_str(), escaped(written.left(600).toStdString()).c_str());
    const QString differs = difference(lib, again);
    FUZZ_CHECK(differs.isEmpty(), "%s read back differently from\n%s", differs.toStdString().c_str(),
        escaped(written.left(600).toStdString()).c_str());
    return 0;
}
