/*
 * Hands out a queue of facts one at a time and adds each answer it is told of to its own fact
 * states. It also words the message for when nothing is due.
 */
#include "reviewpractice.h"

#include "texts.h"
#include <algorithm>

namespace core {

void ReviewPractice::Start(std::vector<Fact> facts, FactStates states)
{
    facts_.assign(facts.begin(), facts.end());
    states_ = std::move(states);
}

void ReviewPractice::Stop()
{
    // Only the queue is emptied; states_ keeps the answers so far for States().
    facts_.clear();
}

std::optional<Fact> ReviewPractice::NextFact()
{
    if (facts_.empty())
        return std::nullopt;
    const Fact next = facts_.front();
    facts_.pop_front();
    return next;
}

void ReviewPractice::Answered(const LoggedAnswer &answer)
{
    states_.Add(answer);
}

std::string NothingDueMessage(const FactStates &states, Day today, const ClassFacts *within)
{
    // A fact only shown (Today's Practice) was not answered.
    const bool anyAnswered = std::any_of(
        states.All().begin(), states.All().end(), [](const auto &entry) { return entry.second.answers > 0; });
    if (!anyAnswered)
        return CORE_TEXT("core", "No fact is due for review: none has been answered yet. Practise a table first.");
    // Only this call is given within; the test above also counts answers to facts outside it.
    const std::optional<Day> next = states.NextDue(today, within);
    if (!next)
        return CORE_TEXT("core", "No fact is due for review today.");
    return "No fact is due for review today. The next one is due on " + DayText(*next) + ".";
}

} // namespace core
