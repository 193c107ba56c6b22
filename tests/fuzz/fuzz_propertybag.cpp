// The property bag's text form from arbitrary text: every line is parsed into one
// bag (bad lines are refused and skipped). Properties:
//  - a refused line says why and leaves the bag as it was;
//  - every entry the bag then holds is written as one line that parses again, and
//    that second bag writes exactly the same text (parse, write, parse gives the
//    same bag);
//  - every value reads back as the value that was written;
//  - names stay unique without regard to case.

#include <cmath>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "fuzzsupport.h"
#include "platform/forms/host/propertybag.h"

namespace {

std::string shown(const QString &text)
{
    return escaped(text.left(300).toStdString());
}

// Whether a value read back from the text form is the one that was written.
bool sameValue(const ctl::Value &a, const ctl::Value &b)
{
    using Type = ctl::Value::Type;
    switch (a.type) {
    case Type::Empty: return true;
    case Type::Int16:
    case Type::Int32: return a.integer == b.integer;
    case Type::Bool: return a.boolean == b.boolean;
    case Type::Single: return a.single == b.single || (std::isnan(a.single) && std::isnan(b.single));
    case Type::String: return a.string == b.string;
    case Type::Font:
        if (!a.font || !b.font)
            return !a.font && !b.font;
        return a.font->name() == b.font->name() && a.font->size() == b.font->size()
            && a.font->weight() == b.font->weight() && a.font->charset() == b.font->charset()
            && a.font->italic() == b.font->italic() && a.font->underline() == b.font->underline()
            && a.font->strikethrough() == b.font->strikethrough();
    case Type::Picture:
        if (!a.picture || !b.picture)
            return !a.picture == !b.picture;
        return a.picture->image().size() == b.picture->image().size();
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    platform::PropertyBag bag;
    for (const QString &line : input.split(QLatin1Char('\n'))) {
        const QString before = bag.toText();
        QString error;
        if (!bag.parseLine(line, &error)) {
            FUZZ_CHECK(!error.isEmpty(), "the line \"%s\" was refused without a reason", shown(line).c_str());
            FUZZ_CHECK(bag.toText() == before, "the refused line \"%s\" changed the bag", shown(line).c_str());
        }
    }
    for (int i = 0; i < bag.entries().size(); ++i) {
        for (int j = i + 1; j < bag.entries().size(); ++j) {
            FUZZ_CHECK(bag.entries().at(i).name.compare(bag.entries().at(j).name, Qt::CaseInsensitive) != 0,
                "two entries named \"%s\"", shown(bag.entries().at(i).name).c_str());
        }
    }

    const QString written = bag.toText();
    platform::PropertyBag again;
    const QStringList lines = written.split(QLatin1Char('\n'));
    FUZZ_CHECK(lines.last().isEmpty(), "the text form does not end its last line");
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QString error;
        FUZZ_CHECK(again.parseLine(lines.at(i), &error), "the written line \"%s\" does not parse: %s",
            shown(lines.at(i)).c_str(), shown(error).c_str());
    }
    FUZZ_CHECK(again.entries().size() == bag.entries().size(), "%lld entries written, %lld read back",
        static_cast<long long>(bag.entries().size()), static_cast<long long>(again.entries().size()));
    const QString rewritten = again.toText();
    FUZZ_CHECK(rewritten == written, "parse, write, parse differs:\n  first  \"%s\"\n  second \"%s\"",
        shown(written).c_str(), shown(rewritten).c_str());
    for (int i = 0; i < bag.entries().size(); ++i) {
        const auto &a = bag.entries().at(i);
        const auto &b = again.entries().at(i);
        FUZZ_CHECK(a.name == b.name && a.value.type == b.value.type, "entry %d read back as another", i);
        FUZZ_CHECK(sameValue(a.value, b.value), "entry \"%s\" was written as \"%s\", which reads back as another value",
            shown(a.name).c_str(), shown(platform::PropertyBag::entryToText(a)).c_str());
    }
    return 0;
}
