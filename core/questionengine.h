#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "answerlog.h"
#include "missedfacts.h"
#include "sharedstate.h"

namespace platform {
class UniformSource;
}

namespace core {

// Which of the two sets of question texts is meant.
enum class PracticeSet { Times, Division };

enum class DisplayField { FirstOperand, SecondOperand, AnswerBox, Verdict, CorrectAnswer };
enum class StatField { RightCount, WrongCount, Percent };

// The texts through which the engine shows a question. The main window maps them
// onto its controls; the core tests use a display made of plain strings.
class QuestionDisplay {
public:
    virtual ~QuestionDisplay() = default;
    virtual std::string Text(PracticeSet set, DisplayField field) const = 0;
    virtual void SetText(PracticeSet set, DisplayField field, const std::string &text) = 0;
    // Colour as 0x00BBGGRR, the way the layouts write colours.
    virtual void SetVerdictColor(PracticeSet set, std::uint32_t bgr) = 0;
    virtual void SetStatText(StatField field, const std::string &text) = 0;
    // Puts the keyboard focus in that set's answer box.
    virtual void FocusAnswerBox(PracticeSet set) = 0;
};

inline constexpr std::uint32_t RightColor = 0x0000C000; // green 192
inline constexpr std::uint32_t WrongColor = 0x000000C0; // red 192

enum class CheckOutcome { Blank, Right, Wrong };

// Supplies the facts to ask in place of table or random questions.
class FactSource {
public:
    virtual ~FactSource() = default;
    // The next fact; none ends the asking from this source.
    virtual std::optional<Fact> NextFact() = 0;
    // The first test of each fact asked from this source.
    virtual void Tested(const Fact &fact, bool right) = 0;
    // What the window shows, and says with the first question, while this source
    // asks ("Practising missed questions"); empty for no sign.
    virtual std::string Sign() const { return {}; }
    // The kind of practice its answers are logged as.
    virtual PracticeKind LogKind() const { return PracticeKind::Missed; }
    // Every tested answer to a fact asked from this source, as it is logged.
    virtual void Answered(const LoggedAnswer &) { }
};

// The state of the question on screen and of the session's counts. The main
// window holds it through the engine; only the engine's calls change it.
struct QuestionState {
    std::int32_t Quotient = 0;
    double AnswerNumber = 0; // times: the expected product
    std::string AnswerText;  // division: the expected answer text
    std::int32_t Divisor = 0;
    std::int32_t Dividend = 0;
    Flag AwaitNext = False; // an answer was tested by Enter; the next key asks again
    std::int16_t TableNumber = 0;
    std::int32_t RightCount = 0; // wider than 16 bits so long sessions never overflow
    std::int32_t WrongCount = 0;
};

// The drill: asks questions, tests answers, keeps the counts. Each mode keeps the
// expected answer of the question its own panel shows.
class QuestionEngine {
public:
    QuestionEngine(SharedState &state, QuestionDisplay &display);

    // The generator that is reseeded before each question and drawn from; the
    // program's own by default. Tests script the draws through it.
    void SetRandomSource(platform::UniformSource &source);
    // The monotonic clock, in milliseconds, that times each answer from its
    // question being shown to its check; steady_clock by default.
    void SetClock(std::function<std::int64_t()> monotonicMs);
    // The local time each answer is stamped with; LocalTimeNow by default.
    void SetWallClock(std::function<std::string()> localTime);

    // Practice mode and level.
    // The Practice menu's panel switches, a table pick and the random picks each
    // end the asking from a fact source.
    void SelectTimesPractice();       // DivisionMode off; random operands stay as they are
    void SelectDivisionPractice();    // DivisionMode on
    void SelectLevel(int levelIndex); // 0..3
    void ResetLevel();                // the Easy level, as at load and for a new pupil
    void SelectTable(int listIndex);  // 0..19
    void StartRandomTimes();
    void StartRandomDivision();

    // Asks the next question; false when there is none to ask: no table or random
    // practice was ever picked (there is no table 0 question), or a practice mode
    // ran out and had interrupted no practice of this pupil's (the table of the
    // pupil before is not taken up).
    bool NextQuestion();
    CheckOutcome CheckAnswer();

    // Asks the given fact on its own panel (DivisionMode follows the fact), as
    // NextQuestion asks one: the same texts, tests, counts and missed lines.
    void AskFact(const Fact &fact);
    // While a source is set, NextQuestion asks its facts. When the source runs out
    // or null is given, the practice it interrupted returns exactly as it was (the
    // table, random practice or none, and the panel's kind); a table or random
    // pick, or a Practice menu switch, ends the source for its own practice.
    void AskFrom(FactSource *source);
    // A new pupil: a practice mode ends, and nothing is picked yet, so a mode that
    // runs out takes up no earlier pupil's table.
    void ForgetPick();
    FactSource *Source() const { return source_; }
    void ClearStats();

    // The flow after Enter in an answer box: the tested question stays on screen
    // until the next key, which asks the next one.
    void AwaitNextKey();
    // True once for the key that follows AwaitNextKey; the wait is then over.
    bool TakeAwaitedKey();

    const QuestionState &Question() const { return question_; }
    bool InDivisionPractice() const { return state_.DivisionMode == True; }

private:
    PracticeSet CurrentSet() const;
    int Draw(int bound);
    void AskTimes();
    void AskDivision();
    void questionShown(const Fact &fact);
    void logAnswer(const std::string &typed, bool right);

    SharedState &state_;
    QuestionDisplay &display_;
    platform::UniformSource *random_;
    QuestionState question_;
    // The practice a source interrupted, put back when it ends.
    struct Interrupted {
        Flag randomMode = False;
        Flag divisionMode = False;
        std::int16_t tableNumber = 0;
        bool picked = false;
    };
    void endSource(bool restoreKind);

    FactSource *source_ = nullptr;
    Interrupted interrupted_;
    bool picked_ = false;           // a table or random practice was picked for this pupil
    std::optional<Fact> askedFact_; // the fact on screen, until its first test
    std::optional<Fact> shownFact_; // the fact on screen, for the answer log
    std::int64_t shownAt_ = 0;      // when it was shown, by clock_
    std::function<std::int64_t()> clock_;
    std::function<std::string()> wallClock_;
};

// The difficulty levels, by the index of their option.
enum LevelIndex : int { EasyLevel = 0, MediumLevel, HardLevel, MasterLevel, LevelCount };

// MaxNumber of a difficulty level index 0..3; the captions of the levels.
std::int16_t LevelBound(int levelIndex);
const char *LevelCaption(int levelIndex);

// right / (right + wrong) in the "##.00%" format: "100.00%", "33.33%", ".00%".
std::string PercentText(std::int32_t right, std::int32_t wrong);

} // namespace core
