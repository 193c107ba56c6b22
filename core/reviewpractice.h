#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "factstate.h"
#include "questionengine.h"
#include "texts.h"

namespace core {

// Review Due Facts as a practice mode: asks the given facts once each, in order
// (the due ones most overdue first, or the weakest when none is due). Each answer
// updates the pupil's fact states by itself, so the figures after a review never
// need the log read again.
class ReviewPractice : public FactSource {
public:
    static constexpr char Title[] = CORE_TEXT("core", "Review Due Facts");
    // How many of the weakest facts are offered when none is due.
    static constexpr std::size_t WeakestOffered = 10;

    // The facts to ask and the pupil's states, which the answers then update.
    void Start(std::vector<Fact> facts, FactStates states);
    void Stop();

    std::optional<Fact> NextFact() override;
    void Tested(const Fact &, bool) override { }
    void Answered(const LoggedAnswer &answer) override;
    std::string Sign() const override { return CORE_TEXT("core", "Reviewing due facts"); }
    PracticeKind LogKind() const override { return PracticeKind::Review; }

    const FactStates &States() const { return states_; }
    std::size_t Left() const { return facts_.size(); }

private:
    std::deque<Fact> facts_;
    FactStates states_;
};

// What Review Due Facts says when nothing is due: when the next fact is due, or
// that no fact was answered yet; with `within`, of the class's facts.
std::string NothingDueMessage(const FactStates &states, Day today, const ClassFacts *within = nullptr);

} // namespace core
