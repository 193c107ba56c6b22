// A window's layout data from arbitrary bytes. Properties:
//  - what it writes reads back without any error, with the same header, the
//    same controls in the same order and the same entries, and writes the same
//    text again (parse, write, parse gives the same);
//  - a control is found by its name in any case.

#include <algorithm>
#include <cstdint>

#include <QByteArray>

#include "fuzzsupport.h"
#include "platform/forms/host/layoutdata.h"

namespace {

std::string shown(const QString &text)
{
    return escaped(text.left(300).toStdString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const platform::LayoutData first = platform::LayoutData::parse(input);
    const QByteArray written = first.toText();
    const platform::LayoutData second = platform::LayoutData::parse(written);

    FUZZ_CHECK(second.error().isEmpty(), "the written text has an error: %s", shown(second.error()).c_str());
    FUZZ_CHECK(second.header() == first.header(), "the header reads back as another (%lld lines, was %lld)",
        static_cast<long long>(second.header().size()), static_cast<long long>(first.header().size()));
    FUZZ_CHECK(second.sections().size() == first.sections().size(), "%lld controls written, %lld read back",
        static_cast<long long>(first.sections().size()), static_cast<long long>(second.sections().size()));
    for (int i = 0; i < first.sections().size(); ++i) {
        const auto &a = first.sections().at(i);
        const auto &b = second.sections().at(i);
        FUZZ_CHECK(a.control == b.control, "control \"%s\" reads back as \"%s\"", shown(a.control).c_str(),
            shown(b.control).c_str());
        FUZZ_CHECK(b.error.isEmpty(), "control \"%s\": the written entries have an error: %s", shown(a.control).c_str(),
            shown(b.error).c_str());
        FUZZ_CHECK(a.bag.toText() == b.bag.toText(), "control \"%s\": entries\n  \"%s\"\n  read back as\n  \"%s\"",
            shown(a.control).c_str(), shown(a.bag.toText()).c_str(), shown(b.bag.toText()).c_str());
        // Capitals of plain ASCII only: elsewhere a capital form can be longer (ß, SS).
        const bool ascii = std::all_of(a.control.begin(), a.control.end(), [](QChar c) { return c.unicode() < 128; });
        const platform::LayoutData::Section *found = first.section(ascii ? a.control.toUpper() : a.control);
        FUZZ_CHECK(found && found->control.compare(a.control, Qt::CaseInsensitive) == 0,
            "control \"%s\" is not found by its name in capitals", shown(a.control).c_str());
    }
    FUZZ_CHECK(second.toText() == written, "parse, write, parse writes another text");
    return 0;
}
