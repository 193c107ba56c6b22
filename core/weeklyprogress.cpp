#include "weeklyprogress.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/linereader.h"
#include "texts.h"

namespace core {

namespace {

constexpr Day DaysInWeek = 7;
// 1970-01-01, day 0, was a Thursday: three days after a Monday.
constexpr Day MondayOffset = 3;
// Stands for a line too long to be a log line, as ReadFactStatesQuietly has it.
constexpr std::string_view NoLogLine = "";

// The median of the times, which it reorders; -1 with none.
double medianOf(std::vector<std::int64_t> &times)
{
    if (times.empty())
        return -1;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1)
        return static_cast<double>(*middle);
    // The lower middle one is the largest of those before the upper one.
    const std::int64_t lower = *std::max_element(times.begin(), middle);
    return (static_cast<double>(lower) + static_cast<double>(*middle)) / 2;
}

// `value` divided by `divisor`, rounded half up; both non-negative.
std::int64_t roundedQuotient(std::int64_t value, std::int64_t divisor)
{
    return (2 * value + divisor) / (2 * divisor);
}

// "0.85" for 85 with two places, "2.3" for 23 with one: integer arithmetic, so
// that no locale's decimal comma gets in.
std::string fixedPointText(std::int64_t units, int places)
{
    if (units < 0)
        return {};
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
    return std::to_string(units / scale) + "." + fraction;
}

// The fact a summary line names, between its first two tabs.
std::optional<Fact> summaryFact(std::string_view line)
{
    const std::size_t start = line.find('\t');
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = line.find('\t', start + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return ParseFactKey(line.substr(start + 1, end - start - 1));
}

} // namespace

Day WeekStart(Day day)
{
    // Floored, so that days before 1970 fall in their own weeks too.
    const Day shifted = day + MondayOffset;
    const Day intoWeek = ((shifted % DaysInWeek) + DaysInWeek) % DaysInWeek;
    return day - intoWeek;
}

std::int64_t WeekFigures::ShareHundredths() const
{
    return answers > 0 ? roundedQuotient(100 * right, answers) : -1;
}

std::int64_t WeekFigures::MedianTenths() const
{
    if (medianMs < 0)
        return -1;
    // Twice the median is a whole number of milliseconds: rounded from that, the
    // half of an even count's mean is not rounded twice.
    return roundedQuotient(std::llround(2 * medianMs), 200);
}

WeeklyTally::WeeklyTally(std::int64_t fluencyMs)
    : states_(fluencyMs)
{ }

void WeeklyTally::noteFluency(const Fact &fact)
{
    const FactState *state = states_.Of(fact);
    if (state && state->Fluent(states_.FluencyMs()))
        fluent_.insert(fact);
    else
        fluent_.erase(fact);
}

void WeeklyTally::startWeek(Day monday)
{
    week_ = WeekFigures {};
    week_.monday = monday;
    week_.fluentFacts = static_cast<std::int64_t>(fluent_.size());
    times_.clear();
    inWeek_ = true;
}

void WeeklyTally::closeWeek()
{
    week_.medianMs = medianOf(times_);
    progress_.weeks.push_back(week_);
}

void WeeklyTally::AddLine(std::string_view line)
{
    const std::int64_t unreadableBefore = states_.Unreadable();
    const std::optional<AnswerFacts> answer = states_.AddLine(line);
    checks_.Add(answer);
    if (!answer) {
        // A summary line taken in sets its fact's state as a whole.
        if (!line.empty() && line.front() == '=' && states_.Unreadable() == unreadableBefore) {
            ++progress_.summarisedFacts;
            if (const std::optional<Fact> fact = summaryFact(line))
                noteFluency(*fact);
        }
        return;
    }
    const Day monday = WeekStart(answer->day);
    if (!inWeek_) {
        startWeek(monday);
    } else if (monday > week_.monday) {
        closeWeek();
        // The weeks without answers between, each with the facts fluent as they were.
        for (Day empty = week_.monday + DaysInWeek; empty < monday; empty += DaysInWeek) {
            WeekFigures gap;
            gap.monday = empty;
            gap.fluentFacts = week_.fluentFacts;
            progress_.weeks.push_back(gap);
        }
        startWeek(monday);
    }
    ++week_.answers;
    if (answer->right)
        ++week_.right;
    if (times_.size() < MaxWeekTimes)
        times_.push_back(answer->ms);
    noteFluency(answer->fact);
    week_.fluentFacts = static_cast<std::int64_t>(fluent_.size());
}

WeeklyProgress WeeklyTally::Result() const
{
    WeeklyProgress progress = progress_;
    progress.unreadable = states_.Unreadable();
    if (inWeek_) {
        std::vector<std::int64_t> times = times_;
        WeekFigures week = week_;
        week.medianMs = medianOf(times);
        progress.weeks.push_back(week);
    }
    // Each week shows its last check; a check belongs to the week of its last answer.
    for (const CheckScore &check : checks_.Checks()) {
        const Day monday = WeekStart(check.day);
        for (WeekFigures &week : progress.weeks) {
            if (week.monday == monday) {
                week.checkRight = std::int64_t(check.right);
                week.checkAsked = std::int64_t(check.asked);
            }
        }
    }
    return progress;
}

WeeklyProgress WeeklyProgressOf(const std::vector<std::string> &lines, std::int64_t fluencyMs)
{
    WeeklyTally tally(fluencyMs);
    for (const std::string &line : lines)
        tally.AddLine(line);
    return tally.Result();
}

WeeklyProgressRead ReadWeeklyProgress(
    const std::string &logPath, std::int64_t fluencyMs, const std::atomic<bool> *cancel)
{
    WeeklyProgressRead result;
    if (logPath.empty())
        return result;
    platform::LineReader reader;
    try {
        reader.Open(logPath);
    } catch (const platform::FileError &error) {
        if (error.Number() != platform::ErrFileNotFound) {
            result.found = true;
            result.error = error.Reason().empty() ? error.Description() : error.Reason();
        }
        return result;
    }
    result.found = true;
    WeeklyTally tally(fluencyMs);
    std::string line;
    try {
        while (!(cancel && cancel->load(std::memory_order_relaxed))) {
            const platform::LineReader::Read read = reader.Next(&line, MaxFactLineLength);
            if (read == platform::LineReader::Read::End)
                break;
            tally.AddLine(read == platform::LineReader::Read::Line ? std::string_view(line) : NoLogLine);
        }
    } catch (const platform::FileError &) {
        result.error = CORE_TEXT("core", "the file could not be read to its end");
    }
    result.progress = tally.Result();
    return result;
}

std::string HundredthsText(std::int64_t hundredths)
{
    return fixedPointText(hundredths, 2);
}

std::string TenthsText(std::int64_t tenths)
{
    return fixedPointText(tenths, 1);
}

std::vector<std::vector<std::string>> WeeklyProgressCsv(const WeeklyProgress &progress)
{
    std::vector<std::vector<std::string>> records;
    records.reserve(progress.weeks.size() + 1);
    records.push_back({"Week starting", "Answers", "Right", "Share right", "Facts fluent", "Median answer time (s)",
        "Timed Check right", "Timed Check asked"});
    for (const WeekFigures &week : progress.weeks) {
        const bool checked = week.checkAsked > 0;
        records.push_back({DayText(week.monday), std::to_string(week.answers), std::to_string(week.right),
            HundredthsText(week.ShareHundredths()), std::to_string(week.fluentFacts), TenthsText(week.MedianTenths()),
            checked ? std::to_string(week.checkRight) : std::string(),
            checked ? std::to_string(week.checkAsked) : std::string()});
    }
    return records;
}

} // namespace core
