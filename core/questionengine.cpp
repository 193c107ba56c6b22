/*
 * Puts practice questions on a display and tests what the pupil types. NextQuestion takes a fact
 * from the current source, or lets AskTimes or AskDivision build one from the table, the level and
 * random draws. Asking stores the expected answer in question_ and ends in questionShown, which
 * starts the timing that logAnswer reads after CheckAnswer has compared and counted. DivisionMode
 * in the shared state decides which panel is read, so it must match the question on screen.
 */
#include "questionengine.h"

#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>

#include "missedfile.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/fileopen.h"
#include "platform/runtime/random.h"
#include "startup.h"
#include "texts.h"

namespace core {

namespace {

struct Level {
    std::int16_t bound;
    const char *caption;
};
// Indexed by LevelIndex, so the rows must stay in that enum's order; the assertion below checks
// only their number.
constexpr Level Levels[] = {
    {5, CORE_TEXT("core", "Easy :  1 To 5")},
    {10, CORE_TEXT("core", "Medium :  1 To 10")},
    {20, CORE_TEXT("core", "Hard :  1 To 20")},
    {100, CORE_TEXT("core", "Master :  1 To 100")},
};
static_assert(std::size(Levels) == LevelCount);
constexpr int TableCount = 20;

void increment(std::int32_t &count)
{
    if (count < std::numeric_limits<std::int32_t>::max())
        ++count;
}

} // namespace

std::int16_t LevelBound(int levelIndex)
{
    return levelIndex >= 0 && levelIndex < LevelCount ? Levels[levelIndex].bound : 0;
}

const char *LevelCaption(int levelIndex)
{
    return levelIndex >= 0 && levelIndex < LevelCount ? Levels[levelIndex].caption : "";
}

std::string PercentText(std::int32_t right, std::int32_t wrong)
{
    // The fraction is formed in single precision, as the "##.00%" display has always
    // shown it: 7 right of 160 is 0.04374999... and shows "4.37%". The sum is taken
    // in whole numbers wide enough for any counts. The single-precision fraction
    // times 10000 is exact in double precision, so the rounding of the hundredths
    // (half away from zero: 1 of 32 is "3.13%") sees the fraction's true value.
    const std::int64_t total = std::int64_t {right} + wrong;
    if (total <= 0)
        return ".00%";
    const float fraction = static_cast<float>(right) / static_cast<float>(total);
    // For 1 of 32 the fraction 0.03125 becomes 312.5, plus 0.5 is 313, so whole is 3 and cents 13.
    const auto hundredths = static_cast<std::int64_t>(std::floor(double {fraction} * 10000.0 + 0.5));
    const std::int64_t whole = hundredths / 100;
    const std::int64_t cents = hundredths % 100;
    // A whole part of 0 is left out: 1 of 200 gives ".50%".
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    text += '%';
    return text;
}

// Keeps references to state and display, so both must outlive the engine. The default clock is
// monotonic, so changing the system time does not distort answer times.
QuestionEngine::QuestionEngine(SharedState &state, QuestionDisplay &display)
    : state_(state)
    , display_(display)
    , random_(&platform::ProgramRandom())
    , clock_([] {
        return std::int64_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    })
{ }

void QuestionEngine::SetRandomSource(platform::UniformSource &source)
{
    random_ = &source;
}

PracticeSet QuestionEngine::CurrentSet() const
{
    return state_.DivisionMode == True ? PracticeSet::Division : PracticeSet::Times;
}

int QuestionEngine::Draw(int bound)
{
    return platform::RandomDraw(random_->Next(), bound);
}

void QuestionEngine::SelectTimesPractice()
{
    endSource(false);
    state_.DivisionMode = False;
}

void QuestionEngine::SelectDivisionPractice()
{
    endSource(false);
    state_.DivisionMode = True;
}

// Puts back what AskFrom saved in interrupted_. Callers pass false for restoreKind when they set
// the panel themselves. Without a source it does nothing, so an old interrupted_ never overwrites
// a newer pick.
void QuestionEngine::endSource(bool restoreKind)
{
    if (!source_)
        return;
    source_ = nullptr;
    askedFact_.reset();
    state_.RandomMode = interrupted_.randomMode;
    question_.TableNumber = interrupted_.tableNumber;
    picked_ = interrupted_.picked;
    if (restoreKind)
        state_.DivisionMode = interrupted_.divisionMode;
}

void QuestionEngine::ForgetPick()
{
    // This comes first because endSource restores picked_ from the interrupted practice and would
    // undo the reset.
    endSource(true);
    picked_ = false;
}

void QuestionEngine::ResetLevel()
{
    state_.MaxNumber = Levels[EasyLevel].bound;
}

void QuestionEngine::SelectLevel(int levelIndex)
{
    if (levelIndex >= 0 && levelIndex < LevelCount)
        state_.MaxNumber = Levels[levelIndex].bound;
}

// List index 0 is table 1 and 19 is table 20; other indexes change nothing. DivisionMode stays, so
// the table is asked on the current panel.
void QuestionEngine::SelectTable(int listIndex)
{
    if (listIndex < 0 || listIndex >= TableCount)
        return;
    // Dropped without endSource: the pick replaces the interrupted practice, so nothing is to be
    // restored.
    source_ = nullptr;
    picked_ = true;
    state_.RandomMode = False;
    question_.TableNumber = static_cast<std::int16_t>(listIndex + 1);
}

void QuestionEngine::StartRandomTimes()
{
    source_ = nullptr;
    picked_ = true;
    state_.RandomMode = True;
    state_.DivisionMode = False;
}

// TableNumber is kept from the last table pick and matters here: AskDivision uses it as the bound
// for the divisor.
void QuestionEngine::StartRandomDivision()
{
    source_ = nullptr;
    picked_ = true;
    state_.RandomMode = True;
    state_.DivisionMode = True;
}

bool QuestionEngine::NextQuestion()
{
    askedFact_.reset();
    if (source_) {
        if (const std::optional<Fact> fact = source_->NextFact()) {
            AskFact(*fact);
            return true;
        }
        // The modes are back before the code below reads them, so the interrupted practice goes on
        // within this same call.
        endSource(true);
        // The mode interrupted no practice of this pupil's: it asks nothing now,
        // neither a table 0 question nor the table of the pupil before.
        if (!picked_)
            return false;
    }
    display_.SetText(PracticeSet::Times, DisplayField::Verdict, {});
    // Table 0 is no table: before any pick there is nothing to ask.
    if (state_.RandomMode != True && question_.TableNumber == 0)
        return false;
    if (state_.DivisionMode == True)
        AskDivision();
    else
        AskTimes();
    return true;
}

void QuestionEngine::AskTimes()
{
    constexpr PracticeSet set = PracticeSet::Times;
    display_.SetText(set, DisplayField::AnswerBox, {});
    random_->Randomize();
    const int first = state_.RandomMode == True ? Draw(state_.MaxNumber) : question_.TableNumber;
    display_.SetText(set, DisplayField::FirstOperand, platform::StrText(std::int64_t {first}));
    const int second = Draw(state_.MaxNumber);
    display_.SetText(set, DisplayField::SecondOperand, platform::StrText(std::int64_t {second}));
    display_.SetText(set, DisplayField::CorrectAnswer, {});
    // The product comes from the texts read back from the display, so Text must return what
    // SetText stored: "7" and "3" give 21.
    question_.AnswerNumber = platform::Val(display_.Text(set, DisplayField::FirstOperand))
        * platform::Val(display_.Text(set, DisplayField::SecondOperand));
    questionShown(Fact::Times(first, second));
    display_.FocusAnswerBox(set);
}

void QuestionEngine::AskDivision()
{
    constexpr PracticeSet set = PracticeSet::Division;
    display_.SetText(set, DisplayField::AnswerBox, {});
    random_->Randomize();
    question_.Divisor = state_.RandomMode == True ? Draw(question_.TableNumber) : question_.TableNumber;
    question_.Dividend = Draw(state_.MaxNumber);
    // Table 7 with 3 drawn would ask 3 / 7, whose whole quotient is 0; the divisor becomes 3 and
    // the dividend 7, so the question is 7 / 3.
    if (question_.Divisor > question_.Dividend) {
        question_.Divisor = question_.Dividend;
        question_.Dividend = question_.TableNumber;
    }
    // Random division before any table was picked draws its divisor below 1; it
    // divides by 1 then, instead of by zero. (A table question needs a table.)
    if (question_.Divisor < 1)
        question_.Divisor = 1;
    display_.SetText(set, DisplayField::FirstOperand, platform::StrText(std::int64_t {question_.Divisor}));
    display_.SetText(set, DisplayField::SecondOperand, platform::StrText(std::int64_t {question_.Dividend}));
    display_.SetText(set, DisplayField::CorrectAnswer, {});

    question_.Quotient = question_.Dividend / question_.Divisor;
    question_.AnswerText = Fact::Division(question_.Dividend, question_.Divisor).ExpectedAnswer();
    questionShown(Fact::Division(question_.Dividend, question_.Divisor));
    display_.FocusAnswerBox(set);
}

// The source is not owned and must live until it ends or is replaced. Setting one asks nothing
// yet; NextQuestion does.
void QuestionEngine::AskFrom(FactSource *source)
{
    if (!source) {
        endSource(true);
        return;
    }
    // Saved only when no source is active: when one source replaces another, the state may hold
    // the first one's panel kind, and the original practice must be what returns.
    if (!source_)
        interrupted_ = {state_.RandomMode, state_.DivisionMode, question_.TableNumber, picked_};
    source_ = source;
}

void QuestionEngine::AskFact(const Fact &fact)
{
    display_.SetText(PracticeSet::Times, DisplayField::Verdict, {});
    const bool times = fact.kind == FactKind::Times;
    const PracticeSet set = times ? PracticeSet::Times : PracticeSet::Division;
    // CheckAnswer finds the panel to read through DivisionMode, so it has to follow the fact.
    state_.DivisionMode = times ? False : True;
    display_.SetText(set, DisplayField::AnswerBox, {});
    random_->Randomize();
    if (times) {
        display_.SetText(set, DisplayField::FirstOperand, platform::StrText(std::int64_t {fact.first}));
        display_.SetText(set, DisplayField::SecondOperand, platform::StrText(std::int64_t {fact.second}));
        question_.AnswerNumber = double(fact.first) * double(fact.second);
    } else {
        // A divisor below 1 becomes 1, or the whole-number division below could divide by zero.
        question_.Divisor = fact.second < 1 ? 1 : fact.second;
        question_.Dividend = fact.first;
        question_.Quotient = question_.Dividend / question_.Divisor;
        question_.AnswerText = Fact::Division(question_.Dividend, question_.Divisor).ExpectedAnswer();
        display_.SetText(set, DisplayField::FirstOperand, platform::StrText(std::int64_t {question_.Divisor}));
        display_.SetText(set, DisplayField::SecondOperand, platform::StrText(std::int64_t {question_.Dividend}));
    }
    display_.SetText(set, DisplayField::CorrectAnswer, {});
    // askedFact_ keeps the fact as it was given, while the shown fact has the adjusted divisor;
    // logAnswer reports to the source only when they are equal.
    askedFact_ = fact;
    questionShown(times ? fact : Fact::Division(question_.Dividend, question_.Divisor));
    display_.FocusAnswerBox(set);
}

// The function must not be empty, as questionShown and logAnswer call it unchecked.
void QuestionEngine::SetClock(std::function<std::int64_t()> monotonicMs)
{
    clock_ = std::move(monotonicMs);
}

void QuestionEngine::SetWallClock(std::function<std::string()> localTime)
{
    wallClock_ = std::move(localTime);
}

void QuestionEngine::questionShown(const Fact &fact)
{
    shownFact_ = fact;
    shownAt_ = clock_();
}

// One line of the pupil's answer log for every tested answer, whatever the kind
// of practice; the missed-questions file is written as before, apart from it.
void QuestionEngine::logAnswer(const std::string &typed, bool right)
{
    if (!shownFact_)
        return;
    LoggedAnswer answer;
    answer.when = wallClock_ ? wallClock_() : LocalTimeNow();
    // The day comes from the stamp's first ten characters, so both agree; today is used when they
    // are no date.
    answer.day = ParseDayText(std::string_view(answer.when).substr(0, 10)).value_or(TodayLocal());
    // The source is asked first because RandomMode still holds the interrupted practice's value
    // while a source asks.
    answer.kind = source_ ? source_->LogKind() : state_.RandomMode == True ? PracticeKind::Random : PracticeKind::Table;
    answer.fact = *shownFact_;
    answer.expected = shownFact_->ExpectedAnswer();
    answer.typed = typed;
    answer.right = right;
    answer.ms = std::max<std::int64_t>(0, clock_() - shownAt_);
    const std::string path = UserAnswerLogPath();
    if (!path.empty() && !ReadOnlyStart())
        AppendAnswerLine(path, FormatAnswerLine(answer));
    if (source_ && askedFact_ && *askedFact_ == answer.fact)
        source_->Answered(answer);
}

CheckOutcome QuestionEngine::CheckAnswer()
{
    const PracticeSet set = CurrentSet();
    const std::string typed = display_.Text(set, DisplayField::AnswerBox);
    if (platform::Trim(typed).empty())
        return CheckOutcome::Blank;

    const bool times = set == PracticeSet::Times;
    // Times answers are compared by value, division answers as exact text, untrimmed, so a stray
    // space makes one wrong.
    const bool right = times ? platform::Val(typed) == question_.AnswerNumber : typed == question_.AnswerText;

    display_.SetText(set, DisplayField::Verdict,
        right ? CORE_TEXT("core", "Correct Answer") : CORE_TEXT("core", "Incorrect Answer"));
    display_.SetVerdictColor(set, right ? RightColor : WrongColor);
    display_.SetText(
        set, DisplayField::CorrectAnswer, times ? platform::StrText(question_.AnswerNumber) : question_.AnswerText);
    // The answer's lines together wait at most one bound for a file another
    // program holds locked.
    const platform::LockWaitScope oneAnswer;
    if (right) {
        increment(question_.RightCount);
        display_.SetStatText(StatField::RightCount, platform::StrText(std::int64_t {question_.RightCount}));
    } else {
        increment(question_.WrongCount);
        display_.SetStatText(StatField::WrongCount, platform::StrText(std::int64_t {question_.WrongCount}));
        // The operands go in panel order, divisor first, so a missed 7 / 3 is passed as 3, then 7.
        AppendMissedLine(FormatMissedLine(display_.Text(set, DisplayField::FirstOperand), times ? " x " : " / ",
            display_.Text(set, DisplayField::SecondOperand),
            times ? platform::PlainText(question_.AnswerNumber) : question_.AnswerText, typed));
    }
    display_.SetStatText(StatField::Percent, PercentText(question_.RightCount, question_.WrongCount));
    // Has to run before askedFact_ is cleared below, since logAnswer needs it to tell the source.
    logAnswer(typed, right);
    if (source_ && askedFact_) {
        // Copied and cleared before the call, so a source that asks a new fact from Tested does
        // not lose it. Testing the same question again still counts and logs, but reaches no
        // source.
        const Fact fact = *askedFact_;
        askedFact_.reset();
        source_->Tested(fact, right);
    }
    return right ? CheckOutcome::Right : CheckOutcome::Wrong;
}

void QuestionEngine::AwaitNextKey()
{
    question_.AwaitNext = True;
}

bool QuestionEngine::TakeAwaitedKey()
{
    if (question_.AwaitNext != True)
        return false;
    // Cleared on reading, so one Enter asks for one next question.
    question_.AwaitNext = False;
    return true;
}

void QuestionEngine::ClearStats()
{
    display_.SetStatText(StatField::RightCount, {});
    display_.SetStatText(StatField::WrongCount, {});
    display_.SetStatText(StatField::Percent, {});
    question_.RightCount = 0;
    question_.WrongCount = 0;
}

} // namespace core
