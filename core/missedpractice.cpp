#include "missedpractice.h"

#include "platform/runtime/random.h"

namespace core {

MissedPicker::MissedPicker(const MissedTallies &tallies, platform::UniformSource &random)
    : records_(tallies.facts), lastLine_(tallies.lastLine), random_(&random)
{
}

void MissedPicker::Reload(const MissedTallies &tallies)
{
    records_ = tallies.facts;
    lastLine_ = tallies.lastLine;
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
    const double target = static_cast<double>(random_->Next()) * total;
    double sum = 0.0;
    std::optional<Fact> last;
    for (const auto &[fact, record] : records_) {
        const double weight = Weight(fact);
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
        record.lastLine = ++lastLine_;
        return;
    }
    if (records_.count(fact) != 0 && ++rightInARow_[fact] >= RightInARowToRest)
        resting_.insert(fact);
}

} // namespace core
