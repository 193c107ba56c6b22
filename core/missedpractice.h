#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "factstate.h"
#include "missedfacts.h"
#include "questionengine.h"
#include "texts.h"

namespace platform {
class UniformSource;
}

namespace core {

// Picks which of a pupil's missed facts to ask next. A fact's weight grows with
// how often it was missed and with how recently: count x (1 + newest line / last
// line of the file), so of two facts missed equally often the later one comes up
// up to twice as often. A fact answered right three times in a row here rests:
// it is not asked again for as long as this picker lives, which the window keeps
// for the run and replaces when another pupil signs in. A wrong answer counts as
// one more miss, the newest.
class MissedPicker {
public:
    static constexpr int RightInARowToRest = 3;

    MissedPicker(const MissedTallies &tallies, platform::UniformSource &random);

    // The next fact, drawn by weight from the facts that do not rest; none when
    // every fact rests or there were none. Reseeds the source first, as every
    // question does.
    std::optional<Fact> Draw();
    // The first test of a fact asked from here.
    void Tested(const Fact &fact, bool right);
    // Takes the file's tallies as they are now (wrong answers given since, a
    // halving), keeping which facts rest and each fact's run of right answers.
    void Reload(const MissedTallies &tallies);
    // Takes the rests the answer log records, so that they last across runs: a fact
    // whose newest answers (of any practice) are RightInARowToRest right ones rests
    // until it is missed again.
    void RestFromLog(const FactStates &logged);

    bool Resting(const Fact &fact) const { return resting_.count(fact) != 0; }
    bool HasFactsToAsk() const;
    double Weight(const Fact &fact) const;

private:
    std::map<Fact, FactRecord> records_;
    std::map<Fact, int> rightInARow_;
    std::set<Fact> resting_;
    std::int64_t lastLine_ = 0;
    platform::UniformSource *random_;
};

// Practise Missed Questions as a practice mode: the question source the engine
// asks while the mode is on (QuestionEngine::AskFrom). It keeps one picker for the
// signed-in pupil, so resting facts stay resting for the run; another pupil's
// start, or FollowPupil with another name, begins afresh.
class MissedPractice : public FactSource {
public:
    enum class StartResult {
        Started,    // the first fact is ready for the engine's next question
        NoMissed,   // the file records no fact: told to the pupil
        AllResting, // every fact rests: told to the pupil
    };

    explicit MissedPractice(platform::UniformSource &random);
    ~MissedPractice() override;

    // Takes the pupil's tallies as read now and draws the first fact. The engine is
    // then pointed at this source by the caller.
    StartResult Start(const MissedTallies &tallies, const std::string &pupil, const FactStates *logged = nullptr);
    // Forgets the facts and their rests when `pupil` is not the one they are of.
    void FollowPupil(const std::string &pupil);

    std::optional<Fact> NextFact() override;
    void Tested(const Fact &fact, bool right) override;
    std::string Sign() const override { return CORE_TEXT("core", "Practising missed questions"); }

    const MissedPicker *Picker() const { return picker_.get(); }

    static constexpr char Title[] = CORE_TEXT("core", "Practise Missed Questions");

private:
    platform::UniformSource *random_;
    std::unique_ptr<MissedPicker> picker_;
    std::string pupil_;           // whose facts the picker holds
    std::optional<Fact> pending_; // the first fact, drawn at the start
};

} // namespace core
