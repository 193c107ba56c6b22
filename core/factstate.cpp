#include "factstate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "platform/runtime/accesscheck.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filerewrite.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/linereader.h"
#include "platform/runtime/program.h"
#include "startup.h"
#include "texts.h"

namespace core {

namespace {

using platform::FileError;

// The temporary of a compaction, beside the log where it really lives.
constexpr char TempFileName[] = "Answers.New";
constexpr std::size_t SummaryFields = 15;
// With the day the fact was introduced.
constexpr std::size_t SummaryFieldsIntroduced = 16;
// Counts a summary line may hold (far beyond any pupil's), and times as answer lines hold them.
constexpr std::size_t MaxCountDigits = 12;
constexpr std::size_t MaxMsDigits = 9;
// Written for no day, and for no recent time.
constexpr std::string_view Nothing = "-";
// Counted as unreadable, as every line that is no log line: stands for a line
// too long to be one, which is not held to be looked at.
constexpr std::string_view NoLogLine = "";

bool isHeader(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line == AnswerLogHeader;
}

bool parseFlag(std::string_view text, bool &value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

// A time, or -1 for none.
bool parseMs(std::string_view text, std::int64_t &value)
{
    if (text == "-1") {
        value = -1;
        return true;
    }
    return ParsePlainNumber(text, MaxMsDigits, value);
}

bool parseDay(std::string_view text, Day &day)
{
    if (text == Nothing) {
        day = -1;
        return true;
    }
    const std::optional<Day> parsed = ParseDayText(text);
    day = parsed.value_or(-1);
    return parsed.has_value();
}

bool parseTimes(std::string_view text, RecentTimes &times)
{
    times.Clear();
    if (text == Nothing)
        return true;
    for (;;) {
        const std::size_t comma = text.find(',');
        std::int64_t ms = 0;
        if (times.size() == RecentRightKept || !ParsePlainNumber(text.substr(0, comma), MaxMsDigits, ms))
            return false;
        times.Push(ms);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

void appendField(std::string &line, std::int64_t value)
{
    char buffer[24];
    line += '\t';
    line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void appendDay(std::string &line, Day day)
{
    line += '\t';
    line += day < 0 ? std::string(Nothing) : DayText(day);
}

std::string reasonOf(const FileError &error)
{
    return error.Reason().empty() ? error.Description() : error.Reason();
}

void reportLogProblem(const std::string &what, const std::string &path, const std::string &reason)
{
    platform::MsgBox(what + "\n" + path + "\n" + reason, {}, platform::MsgIcon::Exclamation);
}

// Compared worst first for Weakest: a missed fact before a known one, then a slow
// one before a quick one (one never answered right counting slowest of all).
std::int64_t slowness(const FactState &state)
{
    const std::int64_t median = state.MedianRightMs();
    return median < 0 ? std::numeric_limits<std::int64_t>::max() : median;
}

} // namespace

void RecentTimes::Push(std::int64_t ms)
{
    if (count_ == times_.size()) {
        // The oldest drops out, the others move down a place.
        std::move(times_.begin() + 1, times_.end(), times_.begin());
        times_.back() = ms;
        return;
    }
    times_[count_++] = ms;
}

double FactState::ShareRight() const
{
    return answers > 0 ? static_cast<double>(right) / static_cast<double>(answers) : 0.0;
}

std::int64_t FactState::MedianRightMs() const
{
    if (recentRightMs.empty())
        return -1;
    // At most RecentRightKept times: sorted by insertion, in place.
    std::array<std::int64_t, RecentRightKept> sorted {};
    const std::size_t count = std::min(recentRightMs.size(), RecentRightKept);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t ms = recentRightMs[recentRightMs.size() - count + i];
        std::size_t at = i;
        for (; at > 0 && sorted[at - 1] > ms; --at)
            sorted[at] = sorted[at - 1];
        sorted[at] = ms;
    }
    // Of an even count, the lower middle one: a time that was taken.
    return sorted[(count - 1) / 2];
}

bool FactState::Fluent(std::int64_t fluencyMs) const
{
    return answers >= 2 && lastRight[0] && lastRight[1] && lastMs[0] >= 0 && lastMs[0] <= fluencyMs && lastMs[1] >= 0
        && lastMs[1] <= fluencyMs;
}

bool FactState::operator==(const FactState &other) const
{
    return answers == other.answers && right == other.right && rightInARow == other.rightInARow
        && lastRight == other.lastRight && lastMs == other.lastMs && recentRightMs == other.recentRightMs
        && box == other.box && lastStep == other.lastStep && due == other.due && lastAnswered == other.lastAnswered
        && lastMissed == other.lastMissed && introduced == other.introduced;
}

namespace {

// Notes a day with a right answer within the fluency time among the latest ones.
void noteQuickDay(std::array<Day, TopBox - 1> &days, Day day)
{
    if (day <= days.back() || std::find(days.begin(), days.end(), day) != days.end())
        return;
    std::size_t at = days.size() - 1;
    for (; at > 0 && days[at - 1] < day; --at)
        days[at] = days[at - 1];
    days[at] = day;
}

// The box, last step and due day of the answers in date order, from the history:
// box 1 from the last wrong answer on (or from the first answer, with no summary
// line before), else the summary's box; one box up for each later day with a
// right answer within the fluency time (one step a day at most: answering a fact
// again the same day proves no more than answering it once). Each step is such a
// day after the last one, so they are the distinct days after the start, the
// latest being the last step: the latest few of them are all it takes.
void workOutBox(FactState &state)
{
    const FactState::History &history = state.history;
    const bool fromBoxOne = history.lastWrong != NoDay || history.summaryBox == 0;
    const Day from = history.lastWrong != NoDay ? history.lastWrong
        : history.summaryBox == 0               ? history.first
                                                : history.summaryStep;
    const auto steps = static_cast<int>(
        std::count_if(history.quick.begin(), history.quick.end(), [from](Day day) { return day > from; }));
    if (steps > 0) {
        state.box = std::min((fromBoxOne ? 1 : history.summaryBox) + steps, TopBox);
        state.lastStep = history.quick.front();
        state.due = state.lastStep + BoxIntervals[static_cast<std::size_t>(state.box - 1)];
    } else if (fromBoxOne) {
        state.box = 1;
        state.lastStep = from;
        state.due = from + BoxIntervals[0];
    } else {
        // A right but slow answer keeps the box and the due day.
        state.box = history.summaryBox;
        state.lastStep = history.summaryStep;
        state.due = history.summaryDue;
    }
}

} // namespace

void ApplyAnswer(FactState &state, Day day, bool right, std::int64_t ms, std::int64_t fluencyMs)
{
    ++state.answers;
    state.right += right ? 1 : 0;
    state.rightInARow = right ? state.rightInARow + 1 : 0;
    if (right)
        state.recentRightMs.Push(ms);

    // Of one day, the later given is the newer: an answer on the newest one's day
    // or after it is the newest.
    FactState::History &history = state.history;
    if (day >= history.lastDays[0]) {
        state.lastRight = {right, state.lastRight[0]};
        state.lastMs = {ms, state.lastMs[0]};
        history.lastDays = {day, history.lastDays[0]};
    } else if (day >= history.lastDays[1]) {
        state.lastRight[1] = right;
        state.lastMs[1] = ms;
        history.lastDays[1] = day;
    }
    // The newest by date, so that a log whose dates go back keeps its latest day
    // whatever the order of its lines.
    state.lastAnswered = std::max(state.lastAnswered, day);
    if (!right)
        state.lastMissed = std::max(state.lastMissed, day);

    history.first = history.first == NoDay ? day : std::min(history.first, day);
    if (!right)
        history.lastWrong = std::max(history.lastWrong, day);
    else if (ms <= fluencyMs)
        noteQuickDay(history.quick, day);
    workOutBox(state);
}

void ApplyShown(FactState &state, Day day)
{
    if (state.introduced < 0)
        state.introduced = day;
}

FactStates::FactStates(std::int64_t fluencyMs)
    : fluencyMs_(fluencyMs)
{ }

FactState *FactStates::StateFor(const Fact &fact)
{
    FactState **noted = nullptr;
    if (fact.first >= 1 && fact.first <= GridSize && fact.second >= 1 && fact.second <= GridSize) {
        const auto kind = static_cast<std::size_t>(fact.kind == FactKind::Times ? 0 : 1);
        noted = &grid_.at[(kind * GridSize + static_cast<std::size_t>(fact.first - 1)) * GridSize
            + static_cast<std::size_t>(fact.second - 1)];
        if (*noted)
            return *noted;
    }
    auto found = states_.lower_bound(fact);
    if (found == states_.end() || found->first != fact) {
        // Beyond the grids only so many distinct facts are kept (the Master level
        // asks at most 100 x 100 of each kind), so that a hostile log of millions
        // of facts cannot fill the memory; answers of further ones count as
        // unreadable.
        if (!noted) {
            if (outsideKept_ >= MaxOutsideFacts)
                return nullptr;
            ++outsideKept_;
        }
        found = states_.emplace_hint(found, fact, FactState {});
    }
    if (noted)
        *noted = &found->second;
    return &found->second;
}

void FactStates::Apply(const Fact &fact, PracticeKind kind, Day day, bool right, std::int64_t ms)
{
    FactState *state = StateFor(fact);
    if (!state) {
        ++unreadable_;
        return;
    }
    if (kind == PracticeKind::Shown)
        ApplyShown(*state, day);
    else
        ApplyAnswer(*state, day, right, ms, fluencyMs_);
}

void FactStates::Add(const LoggedAnswer &answer)
{
    Apply(answer.fact, answer.kind, answer.day, answer.right, answer.ms);
}

std::optional<AnswerFacts> FactStates::AddLine(std::string_view line)
{
    if (!line.empty() && line.front() == '=') {
        std::optional<std::pair<Fact, FactState>> summary = ParseSummaryLine(line);
        FactState *state = summary ? StateFor(summary->first) : nullptr;
        if (!state)
            ++unreadable_;
        else
            *state = std::move(summary->second);
        return std::nullopt;
    }
    std::optional<AnswerFacts> answer = ParseAnswerFacts(line);
    if (answer)
        Apply(answer->fact, answer->kind, answer->day, answer->right, answer->ms);
    else if (!isHeader(line))
        ++unreadable_;
    return answer;
}

const FactState *FactStates::Of(const Fact &fact) const
{
    const auto found = states_.find(fact);
    return found == states_.end() ? nullptr : &found->second;
}

std::vector<Fact> FactStates::Due(Day today, const ClassFacts *within) const
{
    std::vector<std::pair<Fact, const FactState *>> due;
    for (const auto &[fact, state] : states_) {
        if (state.box >= 1 && state.due <= today && (!within || within->Contains(fact)))
            due.emplace_back(fact, &state);
    }
    // Stable: of equal days, the facts stay in their order.
    std::stable_sort(due.begin(), due.end(), [](const auto &a, const auto &b) {
        if (a.second->due != b.second->due)
            return a.second->due < b.second->due;
        return a.second->lastAnswered < b.second->lastAnswered;
    });
    std::vector<Fact> facts;
    facts.reserve(due.size());
    for (const auto &entry : due)
        facts.push_back(entry.first);
    return facts;
}

std::optional<Day> FactStates::NextDue(Day today, const ClassFacts *within) const
{
    std::optional<Day> next;
    for (const auto &[fact, state] : states_) {
        if (state.box >= 1 && state.due > today && (!next || state.due < *next) && (!within || within->Contains(fact)))
            next = state.due;
    }
    return next;
}

std::vector<Fact> FactStates::Weakest(std::size_t howMany, const ClassFacts *within) const
{
    struct Candidate {
        Fact fact;
        double share;
        std::int64_t slowness;
    };
    std::vector<Candidate> candidates;
    for (const auto &[fact, state] : states_) {
        if (state.answers > 0 && (!within || within->Contains(fact)))
            candidates.push_back({fact, state.ShareRight(), slowness(state)});
    }
    // Equal fractions divide to the same double, so equal shares compare equal.
    const auto worse = [](const Candidate &a, const Candidate &b) {
        if (a.share != b.share)
            return a.share < b.share;
        if (a.slowness != b.slowness)
            return a.slowness > b.slowness;
        return a.fact < b.fact;
    };
    const auto end = candidates.begin() + static_cast<std::ptrdiff_t>(std::min(howMany, candidates.size()));
    std::partial_sort(candidates.begin(), end, candidates.end(), worse);
    std::vector<Fact> facts;
    for (auto it = candidates.begin(); it != end; ++it)
        facts.push_back(it->fact);
    return facts;
}

std::string FormatSummaryLine(const Fact &fact, const FactState &state)
{
    std::string line = "=\t";
    line += FactKey(fact);
    appendField(line, state.answers);
    appendField(line, state.right);
    appendField(line, state.rightInARow);
    appendField(line, state.lastRight[0] ? 1 : 0);
    appendField(line, state.lastMs[0]);
    appendField(line, state.lastRight[1] ? 1 : 0);
    appendField(line, state.lastMs[1]);
    line += '\t';
    if (state.recentRightMs.empty())
        line += Nothing;
    for (std::size_t i = 0; i < state.recentRightMs.size(); ++i) {
        if (i > 0)
            line += ',';
        char buffer[24];
        line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, state.recentRightMs[i]).ptr);
    }
    appendField(line, state.box);
    appendDay(line, state.lastStep);
    appendDay(line, state.due);
    appendDay(line, state.lastAnswered);
    appendDay(line, state.lastMissed);
    if (state.introduced >= 0)
        appendDay(line, state.introduced);
    return line;
}

std::optional<std::pair<Fact, FactState>> ParseSummaryLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::array<std::string_view, SummaryFieldsIntroduced> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        if (count == SummaryFieldsIntroduced)
            return std::nullopt;
        fields[count++] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if ((count != SummaryFields && count != SummaryFieldsIntroduced) || fields[0] != "=")
        return std::nullopt;
    const std::optional<Fact> fact = ParseFactKey(fields[1]);
    FactState state;
    std::int64_t box = 0;
    if (!fact || !ParsePlainNumber(fields[2], MaxCountDigits, state.answers)
        || !ParsePlainNumber(fields[3], MaxCountDigits, state.right)
        || !ParsePlainNumber(fields[4], MaxCountDigits, state.rightInARow) || !parseFlag(fields[5], state.lastRight[0])
        || !parseMs(fields[6], state.lastMs[0]) || !parseFlag(fields[7], state.lastRight[1])
        || !parseMs(fields[8], state.lastMs[1]) || !parseTimes(fields[9], state.recentRightMs)
        || !ParsePlainNumber(fields[10], 1, box) || !parseDay(fields[11], state.lastStep)
        || !parseDay(fields[12], state.due) || !parseDay(fields[13], state.lastAnswered)
        || !parseDay(fields[14], state.lastMissed))
        return std::nullopt;
    // A sixteenth field is a day, never "-": a fact never shown has fifteen.
    if (count == SummaryFieldsIntroduced && (!parseDay(fields[15], state.introduced) || state.introduced < 0))
        return std::nullopt;
    state.box = static_cast<int>(box);
    // A fact only shown: nothing but the day it was shown.
    if (state.answers == 0) {
        FactState shownOnly;
        shownOnly.introduced = state.introduced;
        if (state.introduced < 0 || !(state == shownOnly))
            return std::nullopt;
        return std::make_pair(*fact, std::move(state));
    }
    // What answers leave behind, and nothing else: a fact with a summary was
    // answered, so it has a box, its days and its newest answer.
    const auto size = static_cast<std::int64_t>(state.recentRightMs.size());
    const bool consistent = state.answers >= 1 && state.right <= state.answers && state.rightInARow <= state.right
        && size <= state.right && state.box >= 1 && state.box <= TopBox && state.lastStep >= 0 && state.due >= 0
        && state.lastAnswered >= 0 && state.lastMs[0] >= 0 && (state.lastMs[1] >= 0) == (state.answers >= 2)
        && (state.lastMs[1] >= 0 || !state.lastRight[1]);
    if (!consistent)
        return std::nullopt;
    // The answers it stands for come before every later one: the box goes on from
    // here.
    state.history.summaryBox = state.box;
    state.history.summaryStep = state.lastStep;
    state.history.summaryDue = state.due;
    return std::make_pair(*fact, std::move(state));
}

FactStatesRead ReadFactStatesQuietly(
    const std::string &logPath, const std::atomic<bool> *cancel, std::int64_t fluencyMs)
{
    FactStatesRead result {FactStates(fluencyMs), false, {}};
    if (logPath.empty())
        return result;
    platform::LineReader reader;
    try {
        reader.Open(logPath);
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound) {
            result.found = true;
            result.error = reasonOf(error);
        }
        return result;
    }
    result.found = true;
    std::string_view line;
    try {
        // Each line read where it stands in the reader's buffer, never copied.
        while (!(cancel && cancel->load(std::memory_order_relaxed))) {
            const platform::LineReader::Read read = reader.NextInPlace(&line, MaxFactLineLength);
            if (read == platform::LineReader::Read::End)
                break;
            result.states.AddLine(read == platform::LineReader::Read::Line ? line : NoLogLine);
        }
    } catch (const FileError &) {
        result.error = CORE_TEXT("core", "the file could not be read to its end");
    }
    return result;
}

FactStates ReadFactStates(const std::string &logPath, std::int64_t fluencyMs)
{
    FactStatesRead read = ReadFactStatesQuietly(logPath, nullptr, fluencyMs);
    if (!read.error.empty())
        reportLogProblem(CORE_TEXT("core", "The answer log could not be read:"), logPath, read.error);
    return std::move(read.states);
}

namespace {

// Rewrites the log open in `rewrite` as its header and one summary line per
// fact, through a temporary beside the file where it really lives. The source is
// read under the rewrite's lock, which keeps appends waiting until the rename: no
// answer is lost between the reading and the renaming. Lines that record nothing
// (damaged ones, foreign ones) are dropped. Throws FileError; false when the file
// is left as it is.
bool compact(platform::FileRewrite &rewrite, std::int64_t limit)
{
    platform::TextFile &source = rewrite.Source();
    std::string line;
    // A file that does not start as this program's logs do (another version's
    // log, a foreign file) is not this program's to rewrite.
    if (source.ReadLine(line, MaxFactLineLength) != platform::LineReader::Read::Line || !isHeader(line))
        return false;
    // The summary lines at the top are what an earlier compaction wrote. When
    // they alone are over the limit (a log of very many facts), compacting again
    // gains nothing until another limit's worth of answers has come after them.
    // A limit of 0 asks for every log to be compacted.
    FactStates states;
    std::int64_t summaryBytes = std::int64_t(line.size()) + 1;
    bool inSummaries = true;
    std::int64_t restBytes = 0;
    for (;;) {
        const platform::LineReader::Read read = source.ReadLine(line, MaxFactLineLength);
        if (read == platform::LineReader::Read::End)
            break;
        const std::string_view text = read == platform::LineReader::Read::Line ? std::string_view(line) : NoLogLine;
        if (inSummaries && read == platform::LineReader::Read::Line && ParseSummaryLine(text))
            summaryBytes += std::int64_t(line.size()) + 1;
        else {
            inSummaries = false;
            restBytes += std::int64_t(line.size()) + 1;
        }
        states.AddLine(text);
    }
    if (limit > 0 && summaryBytes > limit && restBytes <= limit)
        return false;
    rewrite.WriteLine(AnswerLogHeader, platform::TextFile::LineEnd::Lf);
    for (const auto &[fact, state] : states.All())
        rewrite.WriteLine(FormatSummaryLine(fact, state), platform::TextFile::LineEnd::Lf);
    rewrite.Commit();
    return true;
}

} // namespace

bool CompactAnswerLog(const std::string &path, std::int64_t limit)
{
    if (ReadOnlyStart() || platform::KindOf(path) != platform::PathKind::Regular)
        return false;
    constexpr char NotCompacted[] = CORE_TEXT("core", "The answer log was not compacted:");
    try {
        if (platform::FileLength(path) <= limit)
            return false;
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound)
            reportLogProblem(NotCompacted, error.Path(), reasonOf(error));
        return false;
    }
    try {
        // Everything below is decided on the file this opens: its owner, and whether
        // a link led to it (only this account's or root's is followed). On a failure
        // the rewrite removes its temporary, and the log keeps its lines.
        platform::FileRewrite rewrite(path, TempFileName);
        // Only the file's owner (or root) rewrites it, so that it keeps its owner;
        // the owner's own sign-in compacts it.
        switch (rewrite.Right()) {
        case platform::RewriteRight::Allowed: break;
        case platform::RewriteRight::NotOwner: return false;
        case platform::RewriteRight::NotWritable:
            reportLogProblem(NotCompacted, path,
                CORE_TEXT("core", "it belongs to another account and this account cannot write it"));
            return false;
        }
        return compact(rewrite, limit);
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound)
            reportLogProblem(NotCompacted, error.Path(), reasonOf(error));
        return false;
    }
}

} // namespace core
