#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answerlog.h"
#include "classfacts.h"
#include "missedfacts.h"

// Each fact's state as computed from a pupil's answer log: how often and how well
// it was answered, whether it is known by heart (fluent), and when it is next due
// for review. Computed answer by answer, so that one more answer updates one fact
// and never needs the log read again.
namespace core {

// The default fluency time: a right answer within it counts as known by heart.
inline constexpr std::int64_t DefaultFluencyMs = 3000;
// The review boxes' intervals in days: box 1 is due the next day, box 5 in 30 days.
inline constexpr std::array<int, 5> BoxIntervals {1, 3, 7, 14, 30};
inline constexpr int TopBox = 5;
// Boxes from which a fact counts as known for the long term.
inline constexpr int LongTermBox = 4;
// How many of the newest right answers the median time is taken over.
inline constexpr std::size_t RecentRightKept = 5;

// The times of a fact's newest right answers, oldest first, at most
// RecentRightKept: held in place, so that a fact's state takes no memory of its
// own (a class overview reads tens of thousands of them).
class RecentTimes {
public:
    RecentTimes() = default;
    RecentTimes(std::initializer_list<std::int64_t> times)
    {
        for (const std::int64_t ms : times)
            Push(ms);
    }

    // Adds the newest; once RecentRightKept are kept, the oldest drops out.
    void Push(std::int64_t ms);
    void Clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::int64_t operator[](std::size_t i) const { return times_[i]; }
    const std::int64_t *begin() const { return times_.data(); }
    const std::int64_t *end() const { return times_.data() + count_; }

    bool operator==(const RecentTimes &other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<std::int64_t, RecentRightKept> times_ {};
    std::size_t count_ = 0;
};

// Earlier than every day: stands for none where days are compared.
inline constexpr Day NoDay = std::numeric_limits<Day>::min();

struct FactState {
    std::int64_t answers = 0;
    std::int64_t right = 0;
    std::int64_t rightInARow = 0; // the run of right answers up to the newest one
    // The two newest answers by date (newest first; of one day, the later given):
    // whether right and how long; -1 ms for none.
    std::array<bool, 2> lastRight {false, false};
    std::array<std::int64_t, 2> lastMs {-1, -1};
    RecentTimes recentRightMs;
    int box = 0;           // 0: never answered; 1 to TopBox
    Day lastStep = -1;     // the day of the last box step (up, or back to box 1)
    Day due = -1;          // the day the fact is next due for review
    Day lastAnswered = -1; // the latest date it was answered on
    Day lastMissed = -1;   // the latest date it was answered wrong on
    Day introduced = -1;   // the day its answer was first shown (Today's Practice); -1: never shown

    // Answers right, as a share of all (0 with no answer).
    double ShareRight() const;
    // The median of recentRightMs; -1 with none.
    std::int64_t MedianRightMs() const;
    // The two newest answers both right, each within the fluency time.
    bool Fluent(std::int64_t fluencyMs) const;
    bool LongTerm() const { return box >= LongTermBox; }

    // What the newest answers and the box are worked out from, so that answers
    // whose dates go back (a clock put right) leave the state that the same answers
    // in date order leave. A summary line keeps none of it: the answers it stands
    // for come before every answer after it, whatever their dates.
    struct History {
        std::array<Day, 2> lastDays {NoDay, NoDay}; // the days of the two newest answers
        // The box, last step and due day a summary line gave; box 0 for none.
        int summaryBox = 0;
        Day summaryStep = NoDay;
        Day summaryDue = NoDay;
        // Of the answers since the summary (or all): the first day, the last day
        // answered wrong, and the latest days answered right within the fluency
        // time, newest first, no day twice.
        Day first = NoDay;
        Day lastWrong = NoDay;
        std::array<Day, TopBox - 1> quick {NoDay, NoDay, NoDay, NoDay};
    };
    History history;

    // Every field but the history: a state read from a summary line is the state
    // of the answers it stands for.
    bool operator==(const FactState &other) const;
};

// The rule for one answer: the counts, the newest answers and the box. A right
// answer within the fluency time on a day after the fact's last step moves it one
// box up (a fact with no box goes to box 1), due after that box's interval; a
// wrong answer puts it back in box 1, due the next day; a right but slow answer
// keeps its box and due date (a fact with no box goes to box 1, due the next day).
// The newest answers, the box and the days are those of the fact's answers taken
// in date order (of one day, in the order given), whatever order they come in; the
// counts, the run of right answers and the recent right times follow the order
// given.
void ApplyAnswer(FactState &state, Day day, bool right, std::int64_t ms, std::int64_t fluencyMs);
// The rule for an answer typed while the fact's answer stood on screen (logged as
// `shown`): it was copied, not recalled, so it only notes the day the fact was
// first shown; counts, times and box stay as they were.
void ApplyShown(FactState &state, Day day);
// Whether the fact was ever answered or shown: a fact not yet met has no state,
// or none of either.
inline bool Met(const FactState *state)
{
    return state && (state->answers > 0 || state->introduced >= 0);
}

class FactStates {
public:
    explicit FactStates(std::int64_t fluencyMs = DefaultFluencyMs);

    // One answer, as the log records it (a `shown` one by ApplyShown).
    void Add(const LoggedAnswer &answer);
    // One line of the log: an answer line or a summary line; others are counted
    // as unreadable (the header is not). Gives the answer an answer line recorded,
    // so that a reader of the log's other figures parses each line once.
    std::optional<AnswerFacts> AddLine(std::string_view line);

    const FactState *Of(const Fact &fact) const;
    const std::map<Fact, FactState> &All() const { return states_; }
    std::int64_t FluencyMs() const { return fluencyMs_; }
    std::int64_t Unreadable() const { return unreadable_; }

    // The facts due on `today` (due day on or before it), most overdue first; of
    // equal due days, the one answered longest ago first. With `within`, only the
    // class's facts (here and below).
    std::vector<Fact> Due(Day today, const ClassFacts *within = nullptr) const;
    // The earliest due day after `today`, if any fact has one.
    std::optional<Day> NextDue(Day today, const ClassFacts *within = nullptr) const;
    // The facts to offer when none is due: the slowest (by median right time) and
    // the most missed (lowest share right), at most `howMany`, worst first.
    std::vector<Fact> Weakest(std::size_t howMany, const ClassFacts *within = nullptr) const;

    bool operator==(const FactStates &other) const { return states_ == other.states_; }

private:
    // The fact's state, made when it is new; null for a fact beyond the grids once
    // MaxOutsideFacts of them are kept.
    FactState *StateFor(const Fact &fact);
    void Apply(const Fact &fact, PracticeKind kind, Day day, bool right, std::int64_t ms);

    // Where the states of the grids' facts are in states_, noted as they are
    // found, so that a long log is read without a search of the map per answer.
    // A copy or a move starts empty (and empties the moved-from one): the states
    // it pointed at are another map's.
    struct GridIndex {
        std::array<FactState *, 2 * GridSize * GridSize> at {};
        GridIndex() = default;
        GridIndex(const GridIndex &) { }
        GridIndex(GridIndex &&other) noexcept { other.at.fill(nullptr); }
        GridIndex &operator=(const GridIndex &)
        {
            at.fill(nullptr);
            return *this;
        }
        GridIndex &operator=(GridIndex &&other) noexcept
        {
            at.fill(nullptr);
            other.at.fill(nullptr);
            return *this;
        }
    };

    std::int64_t fluencyMs_;
    std::map<Fact, FactState> states_;
    std::int64_t unreadable_ = 0;
    std::int64_t outsideKept_ = 0;
    GridIndex grid_;
};

// A summary line: "=", the fact key, then the state's fields, tab-separated (days
// as "2026-12-15", "-" for none). Parsed back to the same state. The day a fact
// was introduced is a sixteenth field, written only for a fact that was shown, so
// that the summary of a fact never shown is the fifteen fields it always was; a
// fact only shown, never answered, has no answer's fields to hold (counts 0, box 0,
// times -1, days "-").
std::string FormatSummaryLine(const Fact &fact, const FactState &state);
std::optional<std::pair<Fact, FactState>> ParseSummaryLine(std::string_view line);

// What reading a log gave.
struct FactStatesRead {
    FactStates states {DefaultFluencyMs};
    bool found = false; // the log is there
    std::string error;  // why it could not be read to its end; empty when it could
};
// Reads a whole log line by line (a missing file, or no path, reads as no
// answers) and shows nothing, so that it may run on any thread; once *cancel is
// set it stops with what it has read.
FactStatesRead ReadFactStatesQuietly(
    const std::string &logPath, const std::atomic<bool> *cancel = nullptr, std::int64_t fluencyMs = DefaultFluencyMs);
// The same, an unreadable file reported to the user as the missed-questions file
// is; gives what was read.
FactStates ReadFactStates(const std::string &logPath, std::int64_t fluencyMs = DefaultFluencyMs);

// Rewrites the log at `path` as its header, one summary line per fact, nothing
// else, when it is larger than `limit`: crash-safe as the halving of the
// missed-questions file (the log holds its old lines or all of its new ones), with
// the same refusals. The states read from it before and after are the same.
// Returns whether it was compacted.
bool CompactAnswerLog(const std::string &path, std::int64_t limit = AnswerLogCompactSize);

} // namespace core
