#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "answerlog.h"
#include "missedfacts.h"

namespace platform {
class UniformSource;
}

// The Timed Check, as schools run it at the end of a year: 25 times questions
// from the tables 2 to 12, no fact twice (7 x 8 and 8 x 7 are one fact), at least
// 13 of them from the harder tables 6, 7, 8, 9 and 12. Each question is shown with
// a countdown; the pupil types an answer and presses Enter, or the time runs out
// (no answer). A pause comes before each question. Nothing tells right or wrong
// until the end, which gives the score and every answer.
//
// How a check moves: Start enters the pause before the first question; Tick shows
// the question once the pause is over and ends it when its time is up; Answer ends
// it with the typed answer; after the last question the check is Done. Stop ends it
// unscored. The times are given by the caller (milliseconds of a monotonic clock),
// so a test drives a whole check without waiting.
namespace core {

inline constexpr std::size_t CheckQuestionCount = 25;
inline constexpr std::size_t CheckHardMinimum = 13;
inline constexpr std::int32_t CheckLowestTable = 2;
inline constexpr std::int32_t CheckHighestTable = 12;
inline constexpr std::int64_t CheckDefaultLimitMs = 6000;
inline constexpr std::int64_t CheckPauseMs = 3000;

// Whether a fact belongs to the tables of 6, 7, 8, 9 or 12: either factor is one of them.
bool InHardTables(const Fact &fact);

// The 25 questions of a check, in the order they are asked: CheckHardMinimum of
// them from the hard tables, the rest from all the others left, each fact with its
// factors in a random order.
std::vector<Fact> DrawCheck(platform::UniformSource &random);

enum class CheckPhase { NotStarted, Pause, Question, Done, Stopped };

// One question of a check as it was answered.
struct CheckResult {
    Fact fact;
    std::string typed;     // empty when the time ran out
    bool answered = false; // false: no answer (the time ran out)
    bool right = false;
    std::int64_t ms = 0; // from the question being shown to Enter; the limit when the time ran out
    std::string when;    // local date and time of the answer, as the answer log writes it

    bool operator==(const CheckResult &) const = default;
};

class TimedCheck {
public:
    // `limitMs` is the time for each question; 0 sets no limit.
    explicit TimedCheck(std::vector<Fact> facts, std::int64_t limitMs = CheckDefaultLimitMs);

    // The local time each answer is stamped with; LocalTimeNow by default.
    void SetWallClock(std::function<std::string()> localTime);

    void Start(std::int64_t nowMs);
    // Moves on by the time: at most one step a call (a question shown, or ended by
    // its time), each step counted from `nowMs`, so a clock that jumps (a machine
    // woken from sleep) costs the pupil one question, not the rest of the check.
    void Tick(std::int64_t nowMs);
    // Enter with the typed text. Taken only while a question is shown and its time
    // is not up: at the limit exactly the question counts as no answer. A blank
    // answer is passed over while there is a limit (the time still ends the
    // question); with no limit it leaves the question unanswered, so a pupil who
    // does not know one can go on. Returns whether the Enter ended the question.
    bool Answer(const std::string &typed, std::int64_t nowMs);
    // Escape asked whether to stop: the clock is held while the pupil decides, and
    // Resume gives back the time the question had left.
    void Hold(std::int64_t nowMs);
    void Resume(std::int64_t nowMs);
    // Ends the check unscored; a Done check stays Done.
    void Stop();

    CheckPhase Phase() const { return phase_; }
    bool Running() const { return phase_ == CheckPhase::Pause || phase_ == CheckPhase::Question; }
    std::int64_t LimitMs() const { return limitMs_; }
    const std::vector<Fact> &Facts() const { return facts_; }
    // The question on screen (or coming after the pause): its index from 0.
    std::size_t Index() const { return results_.size(); }
    // The fact on screen; none outside the Question phase.
    std::optional<Fact> Current() const;
    // The countdown as of the last time given: what is left of the question's
    // time; the whole limit in the pause, 0 with no limit or outside a check.
    std::int64_t RemainingMs() const;

    const std::vector<CheckResult> &Results() const { return results_; }
    // Right answers; a check that is not Done has no score.
    std::optional<std::size_t> Score() const;
    // The facts answered wrong or not at all, in the order asked.
    std::vector<Fact> Missed() const;

    // Writes a Done check, once: every answer to the signed-in pupil's answer log
    // (kind check) and the wrong and unanswered ones to the missed-questions file,
    // as the practice writes a wrong answer. Nothing in a read-only start, with
    // nobody signed in, or for a check that was stopped or is still running.
    // Returns whether the lines were written.
    bool Write();

private:
    void endQuestion(const std::string &typed, bool answered, bool right, std::int64_t ms, std::int64_t nowMs);

    std::vector<Fact> facts_;
    std::int64_t limitMs_;
    std::function<std::string()> wallClock_;
    CheckPhase phase_ = CheckPhase::NotStarted;
    std::vector<CheckResult> results_;
    std::int64_t shownAt_ = 0;    // when the question on screen was shown
    std::int64_t pauseUntil_ = 0; // when the pause ends
    std::int64_t now_ = 0;        // the last time given
    std::optional<std::int64_t> heldAt_;
    bool written_ = false;
};

// One check found in an answer log.
struct CheckScore {
    Day day = 0; // the day of its last answer: the latest date of its answers
    std::size_t right = 0;
    std::size_t asked = 0;

    bool operator==(const CheckScore &) const = default;
};

// The check scores of an answer log read line by line: each line's answer, or
// none for a line that records none, is given to Add in the order of the log. A
// check is a run of consecutive check answers; any other line ends a run. A run of
// CheckQuestionCount is one check, a longer one is cut into checks of that many (two
// checks taken one after the other), and what is left at the end of a run is a
// check of that many questions.
class CheckScores {
public:
    void Add(const std::optional<AnswerFacts> &answerOrNone);
    // Every check in the order of the log, a run still open at the end included.
    std::vector<CheckScore> Checks() const;
    // The last check by date, of one day the later in the log; none when the log
    // holds no check answer.
    std::optional<CheckScore> Last() const;

private:
    void closeRun();

    std::vector<CheckScore> checks_;
    CheckScore open_; // the run being read; asked 0 when there is none
};

} // namespace core
