#include "timedcheck.h"

#include <algorithm>
#include <utility>

#include "missedfile.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/fileopen.h"
#include "platform/runtime/random.h"
#include "sharedstate.h"
#include "startup.h"

namespace core {

namespace {

constexpr std::int32_t HardTables[] = {6, 7, 8, 9, 12};

bool hardTable(std::int32_t table)
{
    return std::find(std::begin(HardTables), std::end(HardTables), table) != std::end(HardTables);
}

// Moves `count` facts drawn at random from `pool` (without putting any back) to
// the end of `out`.
void drawInto(std::vector<Fact> &pool, std::size_t count, platform::UniformSource &random, std::vector<Fact> &out)
{
    for (std::size_t i = 0; i < count && !pool.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(platform::RandomDraw(random.Next(), int(pool.size())) - 1);
        out.push_back(pool[pick]);
        pool[pick] = pool.back();
        pool.pop_back();
    }
}

} // namespace

bool InHardTables(const Fact &fact)
{
    return fact.kind == FactKind::Times && (hardTable(fact.first) || hardTable(fact.second));
}

std::vector<Fact> DrawCheck(platform::UniformSource &random)
{
    // Each fact once, smaller factor first: 66 of them, 45 in the hard tables.
    std::vector<Fact> hard;
    std::vector<Fact> others;
    for (std::int32_t a = CheckLowestTable; a <= CheckHighestTable; ++a) {
        for (std::int32_t b = a; b <= CheckHighestTable; ++b)
            (InHardTables(Fact::Times(a, b)) ? hard : others).push_back(Fact::Times(a, b));
    }
    std::vector<Fact> drawn;
    drawn.reserve(CheckQuestionCount);
    drawInto(hard, CheckHardMinimum, random, drawn);
    // The rest from every fact not drawn yet, so that the hard tables may have more
    // than their minimum, as often as chance gives them.
    others.insert(others.end(), hard.begin(), hard.end());
    drawInto(others, CheckQuestionCount - drawn.size(), random, drawn);

    // The hard ones were drawn first: a shuffle spreads them over the check.
    for (std::size_t i = drawn.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(platform::RandomDraw(random.Next(), int(i)) - 1);
        std::swap(drawn[i - 1], drawn[j]);
    }
    for (Fact &fact : drawn) {
        if (random.Next() < 0.5f)
            std::swap(fact.first, fact.second);
    }
    return drawn;
}

TimedCheck::TimedCheck(std::vector<Fact> facts, std::int64_t limitMs)
    : facts_(std::move(facts))
    , limitMs_(std::max<std::int64_t>(0, limitMs))
    , wallClock_(LocalTimeNow)
{ }

void TimedCheck::SetWallClock(std::function<std::string()> localTime)
{
    wallClock_ = std::move(localTime);
}

void TimedCheck::Start(std::int64_t nowMs)
{
    if (phase_ != CheckPhase::NotStarted)
        return;
    now_ = nowMs;
    if (facts_.empty()) {
        phase_ = CheckPhase::Done;
        return;
    }
    phase_ = CheckPhase::Pause;
    pauseUntil_ = nowMs + CheckPauseMs;
}

void TimedCheck::Tick(std::int64_t nowMs)
{
    if (!Running() || heldAt_)
        return;
    now_ = nowMs;
    if (phase_ == CheckPhase::Pause) {
        if (nowMs >= pauseUntil_) {
            phase_ = CheckPhase::Question;
            shownAt_ = nowMs;
        }
    } else if (limitMs_ > 0 && nowMs - shownAt_ >= limitMs_) {
        endQuestion({}, false, false, limitMs_, nowMs);
    }
}

bool TimedCheck::Answer(const std::string &typed, std::int64_t nowMs)
{
    if (phase_ != CheckPhase::Question || heldAt_)
        return false;
    now_ = nowMs;
    const std::int64_t elapsed = std::max<std::int64_t>(0, nowMs - shownAt_);
    if (limitMs_ > 0 && elapsed >= limitMs_) {
        // Enter came too late: the time was up before it, whatever was typed.
        endQuestion({}, false, false, limitMs_, nowMs);
        return true;
    }
    if (platform::Trim(typed).empty()) {
        if (limitMs_ > 0)
            return false;
        endQuestion({}, false, false, elapsed, nowMs);
        return true;
    }
    const Fact &fact = facts_[results_.size()];
    // Read as the practice reads a times answer, so a check and a practice agree.
    const bool right = platform::Val(typed) == double(fact.first) * double(fact.second);
    endQuestion(typed, true, right, elapsed, nowMs);
    return true;
}

void TimedCheck::endQuestion(const std::string &typed, bool answered, bool right, std::int64_t ms, std::int64_t nowMs)
{
    results_.push_back({facts_[results_.size()], typed, answered, right, ms, wallClock_()});
    if (results_.size() == facts_.size()) {
        phase_ = CheckPhase::Done;
        return;
    }
    phase_ = CheckPhase::Pause;
    pauseUntil_ = nowMs + CheckPauseMs;
}

void TimedCheck::Hold(std::int64_t nowMs)
{
    if (Running() && !heldAt_)
        heldAt_ = nowMs;
}

void TimedCheck::Resume(std::int64_t nowMs)
{
    if (!heldAt_)
        return;
    const std::int64_t held = std::max<std::int64_t>(0, nowMs - *heldAt_);
    heldAt_.reset();
    shownAt_ += held;
    pauseUntil_ += held;
    now_ = nowMs;
}

void TimedCheck::Stop()
{
    heldAt_.reset();
    if (phase_ != CheckPhase::Done)
        phase_ = CheckPhase::Stopped;
}

std::optional<Fact> TimedCheck::Current() const
{
    if (phase_ != CheckPhase::Question)
        return std::nullopt;
    return facts_[results_.size()];
}

std::int64_t TimedCheck::RemainingMs() const
{
    if (limitMs_ == 0 || !Running())
        return 0;
    if (phase_ == CheckPhase::Pause)
        return limitMs_;
    const std::int64_t shownFor = (heldAt_ ? *heldAt_ : now_) - shownAt_;
    return std::clamp<std::int64_t>(limitMs_ - shownFor, 0, limitMs_);
}

std::optional<std::size_t> TimedCheck::Score() const
{
    if (phase_ != CheckPhase::Done)
        return std::nullopt;
    return std::size_t(std::count_if(results_.begin(), results_.end(), [](const CheckResult &r) { return r.right; }));
}

std::vector<Fact> TimedCheck::Missed() const
{
    std::vector<Fact> missed;
    for (const CheckResult &result : results_) {
        if (!result.right)
            missed.push_back(result.fact);
    }
    return missed;
}

bool TimedCheck::Write()
{
    if (phase_ != CheckPhase::Done || written_ || ReadOnlyStart() || State().UserFilePath.empty())
        return false;
    written_ = true;
    const std::string logPath = UserAnswerLogPath();
    // After a failed line (told to the user once) the log is left alone, so a full
    // disk gives one message, not one for each question.
    bool logging = true;
    // All the check's lines together wait at most one bound for a file another
    // program holds locked.
    const platform::LockWaitScope wholeCheck;
    for (const CheckResult &result : results_) {
        const std::string expected = result.fact.ExpectedAnswer();
        // The same line a wrong answer in practice writes; no answer leaves the
        // brackets empty.
        if (!result.right)
            AppendMissedLine(FormatMissedLine(platform::PlainText(std::int64_t {result.fact.first}), " x ",
                platform::PlainText(std::int64_t {result.fact.second}), expected, result.typed));
        LoggedAnswer answer;
        answer.when = result.when;
        answer.day = ParseDayText(std::string_view(answer.when).substr(0, 10)).value_or(TodayLocal());
        answer.kind = PracticeKind::Check;
        answer.fact = result.fact;
        answer.expected = expected;
        answer.typed = result.typed;
        answer.right = result.right;
        answer.ms = result.ms;
        if (logging)
            logging = AppendAnswerLine(logPath, FormatAnswerLine(answer));
    }
    return true;
}

void CheckScores::Add(const std::optional<AnswerFacts> &answerOrNone)
{
    if (!answerOrNone || answerOrNone->kind != PracticeKind::Check) {
        closeRun();
        return;
    }
    // The latest date of the run: the same as its last line's, unless the clock was
    // put back during the check.
    open_.day = open_.asked == 0 ? answerOrNone->day : std::max(open_.day, answerOrNone->day);
    ++open_.asked;
    if (answerOrNone->right)
        ++open_.right;
    if (open_.asked == CheckQuestionCount)
        closeRun();
}

void CheckScores::closeRun()
{
    if (open_.asked > 0)
        checks_.push_back(open_);
    open_ = {};
}

std::vector<CheckScore> CheckScores::Checks() const
{
    std::vector<CheckScore> all = checks_;
    if (open_.asked > 0)
        all.push_back(open_);
    return all;
}

std::optional<CheckScore> CheckScores::Last() const
{
    // By date, not by place in the log: a log whose dates go back (a clock put
    // right) may hold a later check before an earlier one.
    std::optional<CheckScore> last;
    for (const CheckScore &check : checks_) {
        if (!last || check.day >= last->day)
            last = check;
    }
    if (open_.asked > 0 && (!last || open_.day >= last->day))
        last = open_;
    return last;
}

} // namespace core
