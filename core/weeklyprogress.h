#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answerlog.h"
#include "factstate.h"
#include "timedcheck.h"

// A pupil's progress week by week, from the answer log: for each calendar week
// (Monday to Sunday) the answers given, how many were right, how many facts were
// fluent at the week's end and the median time of the week's answers. A teacher
// sees it as a chart and a table, and takes it to a spreadsheet as CSV.
//
// Each answer counts in the week of its date, whatever the order of the lines:
// a log whose dates go back (the computer's clock put right, or set back as a
// flat clock battery does) gives the same weeks as the same answers in date
// order. Where the order of one fact's answers matters (its two newest decide
// whether it is fluent), they are taken by date, and of one day in the order of
// the log. A compacted log's summary lines keep no dates of the answers they
// stand for: they stand before every dated answer, so their facts count toward
// the facts fluent from the first week on, their answers toward no week.
namespace core {

// The Monday of the week `day` falls in.
Day WeekStart(Day day);

// The figures of one week.
struct WeekFigures {
    Day monday = 0;
    std::int64_t answers = 0;
    std::int64_t right = 0;
    std::int64_t fluentFacts = 0; // by the week's end: each fact's answers dated up to its Sunday
    // Of all the week's answers, right or wrong; of an even count, the mean of the
    // two middle ones. -1 in a week without answers.
    double medianMs = -1;
    // The week's last Timed Check (by date, then order in the log): right of asked;
    // asked 0 when there was none.
    std::int64_t checkRight = 0;
    std::int64_t checkAsked = 0;

    // The share right in hundredths, rounded half up; -1 in a week without answers.
    std::int64_t ShareHundredths() const;
    // The median time in tenths of a second, rounded half up; -1 in a week without answers.
    std::int64_t MedianTenths() const;

    bool operator==(const WeekFigures &) const = default;
};

struct WeeklyProgress {
    // Oldest first, one a week from the first week with answers to the last: a
    // week without answers between two with them is there with no answers and the
    // facts fluent carried over.
    std::vector<WeekFigures> weeks;
    std::int64_t summarisedFacts = 0; // summary lines of a compacted log taken in
    std::int64_t unreadable = 0;      // lines that are neither answers, summaries nor the header

    bool operator==(const WeeklyProgress &) const = default;
};

// Past this many answers in one week the median is taken over the first ones in
// the log, and past MaxKeptTimes in all over those kept, so that a hostile log
// cannot fill the memory; a pupil gives far fewer.
inline constexpr std::size_t MaxWeekTimes = 200'000;
inline constexpr std::size_t MaxKeptTimes = 2'000'000;
// Past this many (week, fact) pairs, a fact's answers in a week it had none in yet
// no longer change whether it is fluent (they still count as answers): the same
// bound on a hostile log's hold on the memory.
inline constexpr std::size_t MaxWeekFacts = 250'000;

// Takes a log line by line, in any order of dates: each week gathers its own
// figures and, of each fact answered in it, the fact's two newest answers of the
// week, from which the facts fluent at each week's end are worked out at the end.
class WeeklyTally {
public:
    explicit WeeklyTally(std::int64_t fluencyMs = DefaultFluencyMs);

    void AddLine(std::string_view line);
    // The weeks read so far.
    WeeklyProgress Result() const;

private:
    // One answer of a fact, as its fluency needs it.
    struct FactAnswer {
        std::int64_t order = 0; // its place among the log's answers
        std::int32_t ms = 0;
        std::uint8_t weekday = 0; // days after the week's Monday
        bool right = false;

        // Answered after `other`: a later day, or of one day later in the log.
        bool After(const FactAnswer &other) const
        {
            return weekday != other.weekday ? weekday > other.weekday : order > other.order;
        }
    };
    // A fact's two newest answers of one week, the newest first.
    struct NewestTwo {
        std::array<FactAnswer, 2> answers {};
        std::uint8_t count = 0;
        // Which of the fact's summary lines it follows (0: none); one that a later
        // summary line replaced no longer counts.
        std::uint32_t summary = 0;

        void Add(const FactAnswer &answer);
    };
    struct WeekTally {
        std::int64_t answers = 0;
        std::int64_t right = 0;
        std::vector<std::int32_t> times; // the first ones in the log, at most MaxWeekTimes
        std::map<Fact, NewestTwo> newest;
    };
    // A fact's state as its newest summary line gives it, and how many it had.
    struct Summarised {
        FactState state;
        std::uint32_t count = 0;
    };

    void addAnswer(const AnswerFacts &answer, bool kept);

    FactStates states_;
    CheckScores checks_;
    std::map<Day, WeekTally> weeks_; // by Monday
    std::map<Fact, Summarised> summaries_;
    std::int64_t summarisedFacts_ = 0;
    std::int64_t answersRead_ = 0;
    std::size_t timesKept_ = 0;
    std::size_t weekFacts_ = 0;
};

// The progress the lines of a log record (the header, answers, summaries).
WeeklyProgress WeeklyProgressOf(const std::vector<std::string> &lines, std::int64_t fluencyMs = DefaultFluencyMs);

// What reading a log gave.
struct WeeklyProgressRead {
    WeeklyProgress progress;
    bool found = false; // the log is there
    std::string error;  // why it could not be read to its end; empty when it could
};
// Reads a whole log as ReadFactStatesQuietly does (a missing file, or no path,
// reads as no answers; nothing is shown, so that it may run on any thread); once
// *cancel is set it stops with what it has read.
WeeklyProgressRead ReadWeeklyProgress(
    const std::string &logPath, std::int64_t fluencyMs, const std::atomic<bool> *cancel = nullptr);

// The weeks as CSV records, a header record first: the Monday as "2026-12-14",
// the share right as "0.85", the median time in seconds as "2.3" (written the same
// in every locale, so that a spreadsheet anywhere reads them); a week without
// answers has no share and no time.
std::vector<std::vector<std::string>> WeeklyProgressCsv(const WeeklyProgress &progress);

// "0.85" for 85 hundredths, "2.3" for 23 tenths; empty for -1.
std::string HundredthsText(std::int64_t hundredths);
std::string TenthsText(std::int64_t tenths);

} // namespace core
