/*
 * Chooses by weighted chance which missed fact a pupil gets next, and leaves out facts that rest.
 * Start creates or refreshes the picker from the tallies, applies the log's rests and draws one
 * fact ahead; NextFact hands that one out first and then draws anew, while Tested feeds answers
 * back into later draws. Once FollowPupil has dropped the picker for another pupil, NextFact gives
 * nothing and Tested does nothing until a Start makes a new one.
 */
#include "missedpractice.h"

#include <algorithm>

#include "platform/runtime/program.h"
#include "platform/runtime/random.h"
#include "texts.h"

namespace core {

MissedPicker::MissedPicker(const MissedTallies &tallies, platform::UniformSource &random)
    : records_(tallies.facts)
    , lastLine_(tallies.lastLine)
    , random_(&random)
{ }

void MissedPicker::Reload(const MissedTallies &tallies)
{
    records_ = tallies.facts;
    lastLine_ = tallies.lastLine;
}

// Only facts in records_ are looked up, so this must follow Reload; a fact the log lacks keeps its
// run and rest. A logged run of 2 carries over, so one more right answer rests the fact.
void MissedPicker::RestFromLog(const FactStates &logged)
{
    for (const auto &[fact, record] : records_) {
        const FactState *state = logged.Of(fact);
        if (!state)
            continue;
        rightInARow_[fact] = int(std::min<std::int64_t>(state->rightInARow, RightInARowToRest));
        if (state->rightInARow >= RightInARowToRest)
            resting_.insert(fact);
        else
            resting_.erase(fact);
    }
}

bool MissedPicker::HasFactsToAsk() const
{
    for (const auto &[fact, record] : records_) {
        if (!Resting(fact))
            return true;
    }
    return false;
}

double MissedPicker::Weight(const Fact &fact) const
{
    const auto found = records_.find(fact);
    if (found == records_.end() || Resting(fact))
        return 0.0;
    const double recency = lastLine_ > 0 ? static_cast<double>(found->second.lastLine) / lastLine_ : 0.0;
    return static_cast<double>(found->second.count) * (1.0 + recency);
}

std::optional<Fact> MissedPicker::Draw()
{
    double total = 0.0;
    for (const auto &[fact, record] : records_)
        total += Weight(fact);
    if (total <= 0.0)
        return std::nullopt;
    random_->Randomize();
    // With weights 3 and 1, a random 0.8 gives target 3.2: past the first sum, 3, so the second
    // fact is taken.
    const double target = static_cast<double>(random_->Next()) * total;
    double sum = 0.0;
    std::optional<Fact> last;
    for (const auto &[fact, record] : records_) {
        const double weight = Weight(fact);
        // Skipping here keeps a resting fact out of `last`, the fallback below.
        if (weight <= 0.0)
            continue;
        sum += weight;
        last = fact;
        if (target < sum)
            return fact;
    }
    return last; // rounding left the target at the very end
}

void MissedPicker::Tested(const Fact &fact, bool right)
{
    if (!right) {
        rightInARow_[fact] = 0;
        FactRecord &record = records_[fact];
        ++record.count;
        // Moving the end along with the miss gives this fact recency 1 and makes the others
        // slightly older, until Reload brings the file's own figures.
        record.lastLine = ++lastLine_;
        return;
    }
    // The lookup comes first so that a right answer to a fact never missed starts no run.
    if (records_.count(fact) != 0 && ++rightInARow_[fact] >= RightInARowToRest)
        resting_.insert(fact);
}

namespace {

void tellAllResting()
{
    platform::MsgBox(CORE_TEXT("core", "Every missed question has been answered right three times in a row."),
        MissedPractice::Title, platform::MsgIcon::Information);
}

} // namespace

MissedPractice::MissedPractice(platform::UniformSource &random)
    : random_(&random)
{ }

MissedPractice::~MissedPractice() = default;

MissedPractice::StartResult MissedPractice::Start(
    const MissedTallies &tallies, const std::string &pupil, const FactStates *logged)
{
    FollowPupil(pupil);
    pending_.reset();
    if (tallies.facts.empty()) {
        platform::MsgBox(
            CORE_TEXT("core", "There are no missed questions to practise."), Title, platform::MsgIcon::Information);
        return StartResult::NoMissed;
    }
    // The file is read afresh each time, for the wrong answers given since; the
    // facts that rest keep resting.
    if (picker_)
        picker_->Reload(tallies);
    else
        picker_ = std::make_unique<MissedPicker>(tallies, *random_);
    if (logged)
        picker_->RestFromLog(*logged);
    pupil_ = pupil;
    // Drawn now, so that the caller learns at once when every fact rests.
    pending_ = picker_->Draw();
    if (!pending_) {
        tellAllResting();
        return StartResult::AllResting;
    }
    return StartResult::Started;
}

void MissedPractice::FollowPupil(const std::string &pupil)
{
    if (picker_ && pupil_ != pupil) {
        picker_.reset();
        pupil_.clear();
        pending_.reset();
    }
}

std::optional<Fact> MissedPractice::NextFact()
{
    if (!picker_) {
        pending_.reset();
        return std::nullopt; // another pupil: the engine's own questions return
    }
    std::optional<Fact> fact = pending_ ? pending_ : picker_->Draw();
    pending_.reset();
    if (!fact)
        tellAllResting();
    return fact;
}

void MissedPractice::Tested(const Fact &fact, bool right)
{
    if (picker_)
        picker_->Tested(fact, right);
}

} // namespace core
