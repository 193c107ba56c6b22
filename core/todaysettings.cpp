/*
 * Turns the session settings between their stored text and values, merges the class's and pupil's
 * choices, and derives a fluency time from typing times. The parsers return nullopt for text they
 * refuse, which can leave a choice unset, and the merge fills each unset choice from the next
 * level.
 */
#include "todaysettings.h"

#include <algorithm>

#include "answerlog.h"

namespace core {

namespace {

constexpr std::string_view AnswersSuffix = " answers";

} // namespace

std::string SessionLengthText(const SessionLength &length)
{
    if (length.answers > 0)
        return std::to_string(length.answers) + std::string(AnswersSuffix);
    return std::to_string(length.minutes);
}

std::optional<SessionLength> ParseSessionLength(std::string_view text)
{
    std::int64_t number = 0;
    // The strict comparison needs at least one character before the suffix; the suffix alone is
    // tried as minutes.
    if (text.size() > AnswersSuffix.size() && text.substr(text.size() - AnswersSuffix.size()) == AnswersSuffix) {
        if (!ParsePlainNumber(text.substr(0, text.size() - AnswersSuffix.size()), 3, number)
            || number < MinSessionAnswers || number > MaxSessionAnswers)
            return std::nullopt;
        // Minutes keep their default, so "40 answers" gives {5, 40}; the positive answers count
        // decides.
        return SessionLength {SessionLength {}.minutes, int(number)};
    }
    if (!ParsePlainNumber(text, 2, number)
        || std::find(SessionMinutesChoices.begin(), SessionMinutesChoices.end(), number) == SessionMinutesChoices.end())
        return std::nullopt;
    return SessionLength {int(number), 0};
}

std::optional<int> ParseNewFactsADay(std::string_view text)
{
    std::int64_t number = 0;
    if (!ParsePlainNumber(text, 1, number) || number > MaxNewFactsADay)
        return std::nullopt;
    return int(number);
}

TodaySettings ResolveTodaySettings(const TodayChoices &classChoices, const TodayChoices &pupilChoices)
{
    TodaySettings settings;
    // The length is taken whole, so one level's minutes never mix with another's answers.
    settings.length = pupilChoices.length.value_or(classChoices.length.value_or(settings.length));
    settings.newFactsADay
        = pupilChoices.newFactsADay.value_or(classChoices.newFactsADay.value_or(settings.newFactsADay));
    // A pupil's explicit false still wins over the class's true.
    settings.openAtSignIn
        = pupilChoices.openAtSignIn.value_or(classChoices.openAtSignIn.value_or(settings.openAtSignIn));
    return settings;
}

std::optional<std::int64_t> FluencyMsFromTyping(const std::vector<std::int64_t> &entryMs)
{
    std::vector<std::int64_t> times;
    for (const std::int64_t ms : entryMs) {
        if (ms >= 0)
            times.push_back(ms);
    }
    if (times.empty())
        return std::nullopt;
    // The median, so that one slip or pause does not set the pupil's time; of an
    // even count the lower middle one, a time that was taken.
    const auto middle = times.begin() + std::ptrdiff_t((times.size() - 1) / 2);
    // For 900, 1500, 1100 and 3000 the index is 1, giving 1100 and a result of 3100.
    std::nth_element(times.begin(), middle, times.end());
    // With negatives dropped, the sum starts at 2000, so only the upper bound changes it: 7000
    // gives 8000.
    return std::clamp(RecallAllowanceMs + *middle, FluencyFromTypingMinMs, FluencyFromTypingMaxMs);
}

} // namespace core
