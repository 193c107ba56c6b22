#include "missedfacts.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/runtime/conversions.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/linereader.h"
#include "roster.h"
#include "texts.h"

namespace core {

namespace {

// The fixed fields that follow the expected answer on every line.
constexpr std::string_view Marker = "\t ***>  Your answer was  (";
constexpr std::size_t MaxDigits = 9; // keeps every operand and product within range

// Reads the digits at the front of `text` into `value` and drops them.
bool takeNumber(std::string_view &text, std::int32_t &value)
{
    std::size_t n = 0;
    std::int64_t v = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        if (n == MaxDigits)
            return false;
        v = v * 10 + (text[n] - '0');
        ++n;
    }
    if (n == 0)
        return false;
    value = static_cast<std::int32_t>(v);
    text.remove_prefix(n);
    return true;
}

bool takeText(std::string_view &text, std::string_view expected)
{
    if (text.substr(0, expected.size()) != expected)
        return false;
    text.remove_prefix(expected.size());
    return true;
}

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

std::int64_t modifiedSeconds(const std::string &path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return 0;
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

} // namespace

std::string Fact::ExpectedAnswer() const
{
    if (kind == FactKind::Times)
        return std::to_string(std::int64_t {first} * second);
    if (second == 0)
        return {};
    std::string text = std::to_string(first / second);
    if (first % second != 0) {
        text += 'r';
        text += std::to_string(first % second);
    }
    return text;
}

std::string Fact::Text() const
{
    return std::to_string(first) + (kind == FactKind::Times ? " x " : " / ") + std::to_string(second);
}

bool Fact::OutsideGrid() const
{
    return first < 1 || first > GridSize || second < 1 || second > GridSize;
}

std::optional<Fact> ParseMissedLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::int32_t left = 0;
    std::int32_t right = 0;
    if (!takeNumber(line, left))
        return std::nullopt;
    FactKind kind;
    if (takeText(line, " x "))
        kind = FactKind::Times;
    else if (takeText(line, " / "))
        kind = FactKind::Division;
    else
        return std::nullopt;
    if (!takeNumber(line, right) || !takeText(line, " = ") || left < 1 || right < 1)
        return std::nullopt;
    // A division line stands as the panel shows it: the divisor left, then the dividend.
    const Fact fact = kind == FactKind::Times ? Fact::Times(left, right) : Fact::Division(right, left);
    const std::size_t marker = line.find(Marker);
    if (marker == std::string_view::npos || line.substr(0, marker) != fact.ExpectedAnswer())
        return std::nullopt;
    line.remove_prefix(marker + Marker.size());
    if (line.empty() || line.back() != ')')
        return std::nullopt;
    return fact;
}

void MissedTallies::AddLine(std::string_view line)
{
    ++lastLine;
    if (isBlank(line))
        return;
    ++missed;
    const std::optional<Fact> fact = ParseMissedLine(line);
    if (!fact) {
        ++unreadable;
        return;
    }
    if (fact->OutsideGrid()) {
        ++(fact->kind == FactKind::Times ? outsideTimes : outsideDivision);
        // Beyond the grids only so many distinct facts are kept one by one (a
        // hostile file of millions would otherwise fill the memory); the rest are
        // counted.
        if (outsideKept >= MaxOutsideFacts && facts.find(*fact) == facts.end()) {
            ++outsideNotKept;
            return;
        }
        if (facts.find(*fact) == facts.end())
            ++outsideKept;
    }
    FactRecord &record = facts[*fact];
    ++record.count;
    record.lastLine = lastLine;
}

void MissedTallies::AddUnreadableLine()
{
    ++lastLine;
    ++missed;
    ++unreadable;
}

std::int64_t MissedTallies::Count(const Fact &fact) const
{
    const auto found = facts.find(fact);
    return found == facts.end() ? 0 : found->second.count;
}

std::vector<std::pair<Fact, FactRecord>> MissedTallies::MostMissed(std::size_t howMany) const
{
    std::vector<std::pair<Fact, FactRecord>> all(facts.begin(), facts.end());
    const auto firstPart = all.begin() + static_cast<std::ptrdiff_t>(std::min(howMany, all.size()));
    std::partial_sort(all.begin(), firstPart, all.end(), [](const auto &a, const auto &b) {
        if (a.second.count != b.second.count)
            return a.second.count > b.second.count;
        return a.second.lastLine > b.second.lastLine;
    });
    all.erase(firstPart, all.end());
    return all;
}

TallyResult TallyMissedFile(const std::string &path, const ReadControl &control)
{
    TallyResult result;
    // The program's one line reader: it never waits on a file that is not an
    // ordinary one, follows no link of another account, and holds at most one
    // line of bounded length; it keeps out of the window thread's table of open
    // files, so an append is never refused because the file is being read here.
    platform::LineReader reader;
    try {
        reader.Open(path);
    } catch (const platform::FileError &error) {
        if (error.Number() != platform::ErrFileNotFound) {
            result.found = true;
            result.error = error.Reason().empty() ? error.Description() : error.Reason();
        }
        return result;
    }
    result.found = true;
    const std::int64_t total = reader.OpenedLength();
    std::int64_t reported = 0;
    std::string line;
    try {
        for (;;) {
            if (control.cancel && control.cancel->load(std::memory_order_relaxed)) {
                result.cancelled = true;
                return result;
            }
            const platform::LineReader::Read read = reader.Next(&line, MaxFactLineLength);
            if (read == platform::LineReader::Read::End)
                break;
            if (read == platform::LineReader::Read::Overlong)
                result.tallies.AddUnreadableLine();
            else
                result.tallies.AddLine(line);
            // Once a block: a file that grew since its length was taken is whole at what was read.
            if (control.progress && reader.BytesRead() != reported) {
                reported = reader.BytesRead();
                control.progress(reported, std::max(total, reported));
            }
        }
    } catch (const platform::FileError &) {
        result.error = CORE_TEXT("core", "the file could not be read to its end");
    }
    return result;
}

std::vector<PupilOverview> ClassOverview(const std::string &folder, const ReadControl &control)
{
    std::vector<PupilOverview> rows;
    const std::vector<PupilFile> files = PupilFiles(folder);
    const auto total = static_cast<std::int64_t>(files.size());
    for (const PupilFile &file : files) {
        if (control.cancel && control.cancel->load(std::memory_order_relaxed))
            break;
        const TallyResult read = TallyMissedFile(file.path, {{}, control.cancel});
        PupilOverview row;
        row.pupil = file.pupil;
        row.path = file.path;
        row.missed = read.tallies.missed;
        row.unreadable = read.tallies.unreadable;
        row.modified = modifiedSeconds(file.path);
        row.error = read.error;
        for (const auto &[fact, record] : read.tallies.MostMissed(3))
            row.mostMissed.push_back(fact);
        rows.push_back(std::move(row));
        if (control.progress)
            control.progress(static_cast<std::int64_t>(rows.size()), total);
    }
    return rows;
}

} // namespace core
