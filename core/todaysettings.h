#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a teacher sets for Today's Practice, per class (the class facts file) and
// per pupil (the pupil's settings file): how long a session lasts, how many new
// facts a day it brings in, and whether it opens by itself after sign-in. A pupil's
// own value wins over the class's, the class's over the default.
namespace core {

// A session lasts a number of minutes or a number of answers.
struct SessionLength {
    int minutes = 5;
    int answers = 0; // more than 0: that many answers, not minutes

    bool operator==(const SessionLength &) const = default;
};

inline constexpr std::array<int, 3> SessionMinutesChoices {3, 5, 10};
inline constexpr int MinSessionAnswers = 10;
inline constexpr int MaxSessionAnswers = 200;
inline constexpr int DefaultNewFactsADay = 4;
inline constexpr int MaxNewFactsADay = 8;

// As the files write it: "5" (minutes) or "40 answers".
std::string SessionLengthText(const SessionLength &length);
std::optional<SessionLength> ParseSessionLength(std::string_view text);
// 0 to MaxNewFactsADay, written as plain digits.
std::optional<int> ParseNewFactsADay(std::string_view text);

// Each setting left unset takes the value of the next level.
struct TodayChoices {
    std::optional<SessionLength> length;
    std::optional<int> newFactsADay;
    std::optional<bool> openAtSignIn;

    bool operator==(const TodayChoices &) const = default;
};

struct TodaySettings {
    SessionLength length;
    int newFactsADay = DefaultNewFactsADay;
    bool openAtSignIn = false; // off, so that the documented start is unchanged

    bool operator==(const TodaySettings &) const = default;
};

// The pupil's choice, else the class's, else the default.
TodaySettings ResolveTodaySettings(const TodayChoices &classChoices, const TodayChoices &pupilChoices);

// The fluency time a typing check gives: the recall allowance plus the median time
// the pupil took to enter an answer, within FluencyFromTypingMin..Max. None
// without a measurement.
inline constexpr std::int64_t RecallAllowanceMs = 2000;
inline constexpr std::int64_t FluencyFromTypingMinMs = 2000;
inline constexpr std::int64_t FluencyFromTypingMaxMs = 8000;
std::optional<std::int64_t> FluencyMsFromTyping(const std::vector<std::int64_t> &entryMs);

} // namespace core
