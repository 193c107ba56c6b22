#pragma once

#include <atomic>
#include <cstdint>
#include <set>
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
// The log is read in its order, which is the order the answers were given: an
// answer dated before the week being read (the computer's clock set back, as a
// flat clock battery does) counts in the week being read, so that the weeks only
// go forward. A compacted log's summary lines keep no dates of the answers they
// stand for: their facts count toward the facts fluent from the first week on,
// their answers toward no week.
namespace core {

// The Monday of the week `day` falls in.
Day WeekStart(Day day);

// The figures of one week.
struct WeekFigures {
    Day monday = 0;
    std::int64_t answers = 0;
    std::int64_t right = 0;
    std::int64_t fluentFacts = 0; // after the week's last answer
    // Of all the week's answers, right or wrong; of an even count, the mean of the
    // two middle ones. -1 in a week without answers.
    double medianMs = -1;
    // The week's last Timed Check: right of asked; asked 0 when there was none.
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

// Past this many answers in one week the median is taken over the first ones, so
// that a hostile log cannot fill the memory; a pupil gives far fewer.
inline constexpr std::size_t MaxWeekTimes = 200'000;

// Takes a log line by line. Each answer changes the state of one fact, so the
// count of fluent facts is kept up to date from that fact alone.
class WeeklyTally {
public:
    explicit WeeklyTally(std::int64_t fluencyMs = DefaultFluencyMs);

    void AddLine(std::string_view line);
    // The weeks read so far, the week under way included.
    WeeklyProgress Result() const;

private:
    void noteFluency(const Fact &fact);
    void startWeek(Day monday);
    void closeWeek();

    FactStates states_;
    CheckScores checks_;
    std::set<Fact> fluent_;
    WeeklyProgress progress_;
    WeekFigures week_;                // the week under way
    bool inWeek_ = false;             // whether there is one
    std::vector<std::int64_t> times_; // of the week under way, at most MaxWeekTimes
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
