#pragma once

#include <cstdint>
#include <string>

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
// onto its controls; tests use StringDisplay.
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

// A display made of plain strings.
class StringDisplay : public QuestionDisplay {
public:
    std::string Text(PracticeSet set, DisplayField field) const override;
    void SetText(PracticeSet set, DisplayField field, const std::string &text) override;
    void SetVerdictColor(PracticeSet set, std::uint32_t bgr) override;
    void SetStatText(StatField field, const std::string &text) override;
    void FocusAnswerBox(PracticeSet set) override;

    std::string StatText(StatField field) const;
    std::uint32_t VerdictColor(PracticeSet set) const;
    // The set whose answer box last received the focus, if any.
    bool HasFocusRequest() const { return focusRequested_; }
    PracticeSet LastFocus() const { return lastFocus_; }

private:
    std::string texts_[2][5];
    std::string stats_[3];
    std::uint32_t colors_[2] = {0, 0};
    bool focusRequested_ = false;
    PracticeSet lastFocus_ = PracticeSet::Times;
};

inline constexpr std::uint32_t RightColor = 0x0000C000; // green 192
inline constexpr std::uint32_t WrongColor = 0x000000C0; // red 192

enum class CheckOutcome { Blank, Right, Wrong };

// The drill: asks questions, tests answers, keeps the counts.
class QuestionEngine {
public:
    QuestionEngine(SharedState &state, QuestionDisplay &display);

    // The generator that is reseeded before each question and drawn from; the
    // program's own by default. Tests script the draws through it.
    void SetRandomSource(platform::UniformSource &source);

    void SelectLevel(int levelIndex);      // 0..3
    void SelectTable(int listIndex);       // 0..19
    void StartRandomTimes();
    void StartRandomDivision();
    void NextQuestion();
    CheckOutcome CheckAnswer();
    void ClearStats();

    // Question state (owned by the main window through this engine). Each mode
    // keeps the expected answer of the question its own panel shows.
    std::int32_t Quotient = 0;
    double AnswerNumber = 0;     // times: the expected product
    std::string AnswerText;      // division: the expected answer text
    std::int32_t Divisor = 0;
    std::int32_t Dividend = 0;
    Flag AwaitNext = False;
    std::int16_t TableNumber = 0;
    std::int32_t RightCount = 0; // wider than 16 bits so long sessions never overflow
    std::int32_t WrongCount = 0;

private:
    PracticeSet CurrentSet() const;
    int Draw(int bound);
    void AskTimes();
    void AskDivision();

    SharedState &state_;
    QuestionDisplay &display_;
    platform::UniformSource *random_;
};

// MaxNumber of a difficulty level index 0..3; the captions of the levels.
std::int16_t LevelBound(int levelIndex);
const char *LevelCaption(int levelIndex);

// right / (right + wrong) in the "##.00%" format: "100.00%", "33.33%", ".00%".
std::string PercentText(std::int32_t right, std::int32_t wrong);

} // namespace core
