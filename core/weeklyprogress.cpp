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
double medianOf(std::vector<std::int32_t> &times)
{
    if (times.empty())
        return -1;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1)
        return static_cast<double>(*middle);
    // The lower middle one is the largest of those before the upper one.
    const std::int32_t lower = *std::max_element(times.begin(), middle);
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

void WeeklyTally::NewestTwo::Add(const FactAnswer &answer)
{
    if (count < answers.size())
        ++count;
    else if (!answer.After(answers[1]))
        return;
    // Into its place: the newest first.
    std::size_t at = count - 1;
    for (; at > 0 && answer.After(answers[at - 1]); --at)
        answers[at] = answers[at - 1];
    answers[at] = answer;
}

void WeeklyTally::AddLine(std::string_view line)
{
    const std::int64_t unreadableBefore = states_.Unreadable();
    const std::optional<AnswerFacts> answer = states_.AddLine(line);
    checks_.Add(answer);
    // A line taken in (not counted as unreadable) set or changed its fact's state.
    const bool kept = states_.Unreadable() == unreadableBefore;
    if (answer) {
        addAnswer(*answer, kept);
        return;
    }
    // A summary line taken in sets its fact's state as a whole, before every dated
    // answer: the answers of its fact read before it are in it.
    if (!line.empty() && line.front() == '=' && kept) {
        ++summarisedFacts_;
        if (const std::optional<Fact> fact = summaryFact(line)) {
            Summarised &summarised = summaries_[*fact];
            summarised.state = *states_.Of(*fact);
            ++summarised.count;
        }
    }
}

void WeeklyTally::addAnswer(const AnswerFacts &answer, bool kept)
{
    const Day monday = WeekStart(answer.day);
    WeekTally &week = weeks_[monday];
    ++week.answers;
    if (answer.right)
        ++week.right;
    if (week.times.size() < MaxWeekTimes && timesKept_ < MaxKeptTimes) {
        // At most MaxMsDigits digits, so it fits.
        week.times.push_back(static_cast<std::int32_t>(answer.ms));
        ++timesKept_;
    }
    const std::int64_t order = answersRead_++;
    // An answer of a fact whose state is not kept (beyond the facts kept) never
    // makes it fluent, as it makes it no state.
    if (!kept)
        return;
    const auto summarised = summaries_.find(answer.fact);
    const std::uint32_t summary = summarised == summaries_.end() ? 0 : summarised->second.count;
    auto found = week.newest.find(answer.fact);
    if (found == week.newest.end()) {
        if (weekFacts_ >= MaxWeekFacts)
            return;
        ++weekFacts_;
        found = week.newest.emplace(answer.fact, NewestTwo {}).first;
    }
    NewestTwo &newest = found->second;
    if (newest.summary != summary)
        newest = NewestTwo {{}, 0, summary};
    newest.Add(
        {order, static_cast<std::int32_t>(answer.ms), static_cast<std::uint8_t>(answer.day - monday), answer.right});
}

WeeklyProgress WeeklyTally::Result() const
{
    WeeklyProgress progress;
    progress.summarisedFacts = summarisedFacts_;
    progress.unreadable = states_.Unreadable();
    if (weeks_.empty())
        return progress;
    const std::int64_t fluencyMs = states_.FluencyMs();

    // Each fact's state as of the end of the week being worked out, from its
    // summary and then its answers week by week: a week's two newest answers of a
    // fact are all its fluency needs of that week.
    std::map<Fact, FactState> states;
    std::int64_t fluent = 0;
    for (const auto &[fact, summarised] : summaries_) {
        states.emplace(fact, summarised.state);
        fluent += summarised.state.Fluent(fluencyMs) ? 1 : 0;
    }

    const Day first = weeks_.begin()->first;
    const Day last = weeks_.rbegin()->first;
    progress.weeks.reserve(static_cast<std::size_t>((last - first) / DaysInWeek + 1));
    std::vector<std::int32_t> times;
    auto tallied = weeks_.begin();
    // The weeks without answers between two with them are there too, with the facts
    // fluent carried over.
    for (Day monday = first; monday <= last; monday += DaysInWeek) {
        WeekFigures week;
        week.monday = monday;
        if (tallied != weeks_.end() && tallied->first == monday) {
            const WeekTally &tally = tallied->second;
            week.answers = tally.answers;
            week.right = tally.right;
            times = tally.times;
            week.medianMs = medianOf(times);
            for (const auto &[fact, newest] : tally.newest) {
                const auto summarised = summaries_.find(fact);
                if (newest.summary != (summarised == summaries_.end() ? 0 : summarised->second.count))
                    continue;
                FactState &state = states[fact];
                const bool before = state.Fluent(fluencyMs);
                for (std::size_t i = newest.count; i-- > 0;) {
                    const FactAnswer &answer = newest.answers[i];
                    ApplyAnswer(state, monday + answer.weekday, answer.right, answer.ms, fluencyMs);
                }
                fluent += (state.Fluent(fluencyMs) ? 1 : 0) - (before ? 1 : 0);
            }
            ++tallied;
        }
        week.fluentFacts = fluent;
        progress.weeks.push_back(week);
    }

    // Each week shows its last check by date, of one day the later in the log; a
    // check belongs to the week of its last answer.
    std::vector<Day> checkDays(progress.weeks.size(), 0);
    for (const CheckScore &check : checks_.Checks()) {
        const auto index = static_cast<std::size_t>((WeekStart(check.day) - first) / DaysInWeek);
        WeekFigures &week = progress.weeks[index];
        if (week.checkAsked > 0 && check.day < checkDays[index])
            continue;
        checkDays[index] = check.day;
        week.checkRight = std::int64_t(check.right);
        week.checkAsked = std::int64_t(check.asked);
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
