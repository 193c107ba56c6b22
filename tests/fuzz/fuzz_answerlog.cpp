// A pupil's answer log of arbitrary bytes, read line by line (lines end at LF; a
// CR left at a line's end is the reader's to ignore).
//
// Properties:
//  - A line read as an answer is exactly the line FormatAnswerLine writes for that
//    answer (what it would not write is not read), and that line reads back as
//    the same answer; its day is the date its time field starts with. The fact
//    states' own reading (ParseAnswerFacts) takes the same lines, and the same
//    day, fact, verdict and time from them.
//  - A line read as a summary is exactly the line FormatSummaryLine writes for that
//    fact and state, and reads back as the same.
//  - FactStates counts as unreadable exactly the lines that are none of the header,
//    an answer line and a summary line.
//  - The states of the whole log, written as the header and a summary line per
//    fact (as a compaction writes them), read back as the same states.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/answerlog.h"
#include "core/factstate.h"
#include "fuzzsupport.h"

namespace {

FUZZ_ORACLE std::string_view withoutCr(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

FUZZ_ORACLE std::vector<std::string_view> linesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

void checkAnswerLine(std::string_view line, const core::LoggedAnswer &answer)
{
    const std::string written = core::FormatAnswerLine(answer);
    FUZZ_CHECK(written == withoutCr(line), "the answer line \"%s\" is written back as \"%s\"",
        escaped(std::string(line)).c_str(), escaped(written).c_str());
    const std::optional<core::LoggedAnswer> again = core::ParseAnswerLine(written);
    FUZZ_CHECK(again && *again == answer, "the answer line \"%s\" does not read back as the same answer",
        escaped(written).c_str());
    const std::optional<core::Day> day = core::ParseDayText(std::string_view(answer.when).substr(0, 10));
    FUZZ_CHECK(day && *day == answer.day, "the answer of \"%s\" is on day %lld", escaped(written).c_str(),
        static_cast<long long>(answer.day));
    FUZZ_CHECK(core::DayText(answer.day) == answer.when.substr(0, 10), "day %lld is written as %s",
        static_cast<long long>(answer.day), core::DayText(answer.day).c_str());
}

void checkSummaryLine(std::string_view line, const core::Fact &fact, const core::FactState &state)
{
    const std::string written = core::FormatSummaryLine(fact, state);
    FUZZ_CHECK(written == withoutCr(line), "the summary line \"%s\" is written back as \"%s\"",
        escaped(std::string(line)).c_str(), escaped(written).c_str());
    const auto again = core::ParseSummaryLine(written);
    FUZZ_CHECK(again && again->first == fact && again->second == state,
        "the summary line \"%s\" does not read back as the same state", escaped(written).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    core::FactStates states;
    std::int64_t unreadable = 0;
    for (const std::string_view line : linesOf(bytes)) {
        const std::optional<core::LoggedAnswer> answer = core::ParseAnswerLine(line);
        const std::optional<core::AnswerFacts> facts = core::ParseAnswerFacts(line);
        FUZZ_CHECK(facts.has_value() == answer.has_value()
                && (!facts
                    || (facts->day == answer->day && facts->fact == answer->fact && facts->right == answer->right
                        && facts->ms == answer->ms)),
            "\"%s\" reads otherwise for the fact states than as an answer", escaped(std::string(line)).c_str());
        const auto summary = core::ParseSummaryLine(line);
        FUZZ_CHECK(
            !(answer && summary), "\"%s\" reads as an answer and as a summary", escaped(std::string(line)).c_str());
        if (answer)
            checkAnswerLine(line, *answer);
        if (summary)
            checkSummaryLine(line, summary->first, summary->second);
        if (!answer && !summary && withoutCr(line) != core::AnswerLogHeader)
            ++unreadable;
        states.AddLine(line);
    }
    FUZZ_CHECK(states.Unreadable() == unreadable, "%lld lines counted unreadable, expected %lld",
        static_cast<long long>(states.Unreadable()), static_cast<long long>(unreadable));

    core::FactStates compacted;
    compacted.AddLine(core::AnswerLogHeader);
    for (const auto &[fact, state] : states.All()) {
        const std::string line = core::FormatSummaryLine(fact, state);
        const auto read = core::ParseSummaryLine(line);
        FUZZ_CHECK(read && read->first == fact && read->second == state, "the state of %s is written as \"%s\"",
            core::FactKey(fact).c_str(), escaped(line).c_str());
        compacted.AddLine(line);
    }
    FUZZ_CHECK(compacted == states && compacted.Unreadable() == 0,
        "the summary lines of %zu facts read back as other states", states.All().size());
    return 0;
}
