#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "classfacts.h"
#include "factstate.h"
#include "questionengine.h"
#include "texts.h"
#include "todaysettings.h"

// Today's Practice: one session a day that picks the questions itself.
//   1. The facts due for review, most overdue first (as Review Due Facts asks them).
//   2. New facts by incremental rehearsal. A fact not yet met is asked first (as
//      incremental rehearsal sorts known from unknown facts before it teaches):
//      answered right within the fluency time it is known already and joins the
//      known facts. Otherwise it is a new fact, at most N a day: shown with its
//      answer (a step the window displays, "7 x 8 = 56"; the answer typed then is
//      logged as `shown`), then asked, then asked again after 1, 2, 4 and 8 other
//      questions. New facts come about one to eight known ones (fewer
//      while the pupil knows fewer). A new fact brings its family: its turnaround at
//      once, and, once both are known (fluent, and fast on a later day too), its
//      two division facts (in a class with division).
//   3. Known facts to fill the time: right but slow (or last missed) ones first,
//      then fluent ones, the least lately asked first. These are also the known
//      facts the new ones are asked among.
// The session ends after its minutes or its number of answers.
namespace core {

// The class's order of new facts by table, when the class facts file gives none.
inline constexpr std::array<int, 12> DefaultTableOrder {1, 10, 2, 5, 11, 3, 9, 4, 6, 8, 7, 12};

// The facts Today's Practice works on without a class facts file: tables 1 to 12,
// with their division facts.
ClassFacts DefaultTodayFacts();

// The families' first facts in the order they come in: table by table in the
// class's order (its tables not in the order after them, smallest first), each
// table's facts by the other factor, the smaller factor written first (3 x 7 in the
// table of 7); a fact already brought in by an earlier table is left out.
std::vector<Fact> NewFactOrder(const ClassFacts &facts);

// A fact's family: a times fact with its turnaround ("7x8", "8x7"); the division
// facts of a times pair ("56:7", "56:8"). A square has one of each.
std::vector<Fact> TimesFamily(const Fact &fact);
std::vector<Fact> DivisionFamily(const Fact &timesFact);

enum class TodayStep {
    Due,       // due for review
    Probe,     // a fact not yet met, asked to see whether the pupil knows it already
    Shown,     // a new fact, its answer on screen
    FirstAsk,  // the new fact just shown, asked
    Rehearsal, // a new fact asked again after its gap
    Practice,  // a known fact: slow ones made fast, then fluent ones
};

struct TodayQuestion {
    Fact fact;
    TodayStep step = TodayStep::Practice;

    bool operator==(const TodayQuestion &) const = default;
};

// What the session's end tells the pupil.
struct TodaySummary {
    int newFacts = 0;     // facts first shown today
    int becameFluent = 0; // fluent now, not at the session's start
    int dueTomorrow = 0;  // facts due for review tomorrow (and overdue ones)
};

// The days in a row, up to `today`, on which the pupil answered (any practice):
// 0 when `today` is not among them.
int DaysInARow(const std::set<Day> &daysPractised, Day today);

// The text of the shown step: the fact and its answer, "7 x 8 = 56".
std::string ShownText(const Fact &fact);

class TodayPractice : public FactSource {
public:
    static constexpr char Title[] = CORE_TEXT("core", "Today's Practice");
    // The other questions between a new fact's asks.
    static constexpr std::array<int, 4> RehearsalGaps {1, 2, 4, 8};
    // Known questions per new fact, once the pupil knows that many.
    static constexpr int KnownPerNew = 8;
    // New facts still in their rehearsal at once, at most.
    static constexpr std::size_t MaxLearning = 3;

    TodayPractice();

    // The monotonic clock in milliseconds that times the session; steady_clock by
    // default. The simulator and the tests give their own.
    void SetClock(std::function<std::int64_t()> monotonicMs);

    // Plans the session of `today` from the pupil's fact states (which its answers
    // then update) and the class's facts (null: DefaultTodayFacts()).
    void Start(FactStates states, Day today, const TodaySettings &settings, const ClassFacts *facts = nullptr);
    void Stop();

    std::optional<Fact> NextFact() override;
    void Tested(const Fact &fact, bool right) override;
    void Answered(const LoggedAnswer &answer) override;
    std::string Sign() const override { return CORE_TEXT("core", "Today's Practice"); }
    // `shown` while the fact on screen shows its answer, `today` otherwise.
    PracticeKind LogKind() const override;

    // The question on screen, with its step (the window shows the answer of a
    // Shown one).
    const std::optional<TodayQuestion> &Current() const { return current_; }
    bool Finished() const;
    // How far the session is, 0 to 1: by time or by answers.
    double Progress() const;
    std::int64_t Answers() const { return answers_; }
    TodaySummary Summary() const;
    const FactStates &States() const { return states_; }
    // New families begun (shown) today, this session and earlier ones of the day.
    int NewToday() const { return newToday_; }

private:
    struct Learning {
        Fact fact;
        std::size_t gap = 0;    // index into RehearsalGaps of the gap it waits out
        std::int64_t dueAt = 0; // the question index at which it is asked again
    };

    struct NewFamily {
        std::vector<Fact> unmet;             // its members not met yet, the first shown first
        std::optional<std::size_t> division; // where it is in divisionQueue_, for a division family
        std::size_t nextOrder = 0;           // where the search in newOrder_ goes on after it
    };

    bool Unmet(const Fact &fact) const;
    bool Busy(const Fact &fact) const;
    int KnownCount() const;
    std::optional<Fact> DueRehearsal() const;
    std::optional<NewFamily> FindNew() const;
    std::optional<Fact> NextMember() const;
    bool MayIntroduce() const;
    std::optional<Fact> Introduce();
    std::optional<Fact> Filler() const;
    void QueueDivisionFamilies();
    TodayQuestion Ask(const Fact &fact, TodayStep step);

    FactStates states_;
    Day today_ = 0;
    TodaySettings settings_;
    ClassFacts facts_;
    std::function<std::int64_t()> clock_;
    std::int64_t startMs_ = 0;
    bool running_ = false;

    std::deque<Fact> due_;
    std::vector<Fact> newOrder_;
    std::size_t nextNew_ = 0;        // where the search for the next new family goes on
    std::deque<Fact> familyQueue_;   // members of a family begun, still to be shown
    std::deque<Fact> divisionQueue_; // division families whose times facts became fluent
    std::vector<Learning> learning_;
    std::optional<Fact> toShow_;   // a probed fact the pupil did not know, shown next
    std::optional<Fact> firstAsk_; // the fact just shown, asked next
    std::optional<TodayQuestion> current_;
    std::int64_t asked_ = 0;   // questions of this session so far
    std::int64_t answers_ = 0; // answers logged this session
    std::int64_t lastIntroducedAt_ = -1;
    int newToday_ = 0;
    std::map<Fact, std::int64_t> lastAskedAt_;
    std::set<Fact> fluentAtStart_;
};

} // namespace core
