// A learning simulator: simulated pupils practise tables 1 to 12 five minutes a
// school day with one of four ways of choosing questions, the choosing done by the
// program's own classes (TodayPractice, ReviewPractice, FactStates). It prints, per
// way, how many days the pupils take until 90% of the 144 facts are fluent and how
// much of that is still fluent 30 days after the practice stops. The memory model
// and where its numbers come from are in bench/README.md ("Learning simulator").
//
// usage: learnsim [--pupils N] [--days N] [--minutes N] [--seed N]

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/factstate.h"
#include "core/reviewpractice.h"
#include "core/todaypractice.h"

namespace {

using core::Day;
using core::Fact;

constexpr int Tables = 12;
constexpr int FactCount = Tables * Tables;
constexpr double SecondsADay = 86400.0;
constexpr std::int64_t FluencyMs = core::DefaultFluencyMs;
constexpr double FluencyGoal = 0.9;
constexpr int DaysAfter = 30;
const Day FirstDay = core::DayOf(2027, 1, 4);

// FSRS-4.5's default weights w8 to w14 (open-spaced-repetition, fitted to many
// millions of Anki reviews): the stability increase after a successful recall,
// and the stability after a lapse; with its power forgetting curve.
constexpr double Decay = -0.5;
constexpr double Factor = 19.0 / 81.0; // R = 0.9 when t = S
constexpr double W8 = 1.6474, W9 = 0.1367, W10 = 1.0461;
constexpr double W11 = 2.1072, W12 = 0.0793, W13 = 0.3246, W14 = 1.587;
// Re-study (the answer seen, not recalled) gains a share of what a recall would:
// the testing effect (Roediger & Karpicke 2006).
constexpr double StudyShare = 0.3;

// One kind of pupil. Base values: a typical third-grader at a keyboard.
struct PupilKind {
    const char *name;
    double firstStability; // days: a fact seen once
    double difficultyAdd;  // added to each fact's difficulty (FSRS D, 1 to 10)
    double entrySeconds;   // typing an answer and Enter
    double spread;         // the spread (lognormal sigma) of pupils around these
};

constexpr PupilKind Typical {"typical pupil", 0.05, 0.0, 1.0, 0.25};
constexpr PupilKind Slower {"slower-learning pupil", 0.025, 1.5, 1.5, 0.25};

struct Pupil {
    double firstStability;
    double difficultyAdd;
    double entry;
};

// Each fact's memory: stability in days (0: never learnt), the time of its last
// recall or study (days), successful recalls so far.
struct Memory {
    double stability = 0;
    double last = 0;
    int recalls = 0;
};

int indexOf(const Fact &fact)
{
    return (fact.first - 1) * Tables + (fact.second - 1);
}

Fact factAt(int index)
{
    return Fact::Times(index / Tables + 1, index % Tables + 1);
}

// FSRS's difficulty: the easy rules (x1, x10, x2, x11), then x5, x3, x9, then the rest.
double difficultyOf(const Fact &fact, const Pupil &pupil)
{
    auto is = [&](int n) { return fact.first == n || fact.second == n; };
    double d = 6.5;
    if (is(1) || is(10) || is(2) || (is(11) && std::min(fact.first, fact.second) < 10))
        d = 4.0;
    else if (is(5) || is(3) || is(9))
        d = 5.5;
    return std::min(10.0, d + pupil.difficultyAdd);
}

// A pupil who cannot recall works the answer out (Siegler's strategy choice):
// x1 and x10 by their rule at once, x11 of a digit and x2 by doubling quickly,
// the others by counting on from a known fact, slower the larger the smaller factor.
double strategySeconds(const Fact &fact)
{
    const int small = std::min(fact.first, fact.second);
    auto is = [&](int n) { return fact.first == n || fact.second == n; };
    if (is(1) || is(10))
        return 1.0;
    if (is(11) && small < 10)
        return 1.5;
    if (is(2))
        return 2.5;
    return 2.0 + 0.8 * small;
}

double strategyRight(const Fact &fact)
{
    auto is = [&](int n) { return fact.first == n || fact.second == n; };
    if (is(1) || is(10))
        return 0.98;
    return 0.9 - 0.02 * std::min(fact.first, fact.second);
}

double recallOf(const Memory &m, double now)
{
    if (m.stability <= 0)
        return 0;
    return std::pow(1 + Factor * std::max(0.0, now - m.last) / m.stability, Decay);
}

// Retrieval gets quicker with each recall (the power law of practice; Logan's
// instance theory, 1988), and slower when the memory is weak.
double recallSeconds(const Memory &m, double recall)
{
    return (0.6 + 2.4 * std::pow(1.0 + m.recalls, -0.4)) * (2.0 - recall);
}

class Learner {
public:
    Learner(const Pupil &pupil, std::uint64_t seed)
        : pupil_(pupil)
        , random_(seed)
    { }

    // The pupil types the answer shown on screen: a study of the fact.
    double Copy(const Fact &fact, double now, bool &right)
    {
        study(memory_[std::size_t(indexOf(fact))], fact, now);
        right = true;
        return pupil_.entry + 2.0 + noise();
    }

    // Answers a question: recalled (right) or worked out (maybe wrong); the
    // memory follows. Gives the seconds taken.
    double Answer(const Fact &fact, double now, bool &right)
    {
        Memory &m = memory_[std::size_t(indexOf(fact))];
        const double recall = recallOf(m, now);
        const double d = difficultyOf(fact, pupil_);
        if (uniform_(random_) < recall) {
            right = true;
            // Recall and the pupil's way of working it out race; the quicker one
            // answers (Logan 1988).
            const double seconds = pupil_.entry + std::min(recallSeconds(m, recall), strategySeconds(fact)) * noise();
            m.stability
                *= 1 + std::exp(W8) * (11 - d) * std::pow(m.stability, -W9) * (std::exp(W10 * (1 - recall)) - 1);
            m.last = now;
            ++m.recalls;
            return seconds;
        }
        right = uniform_(random_) < strategyRight(fact);
        const double seconds = pupil_.entry + strategySeconds(fact) * noise();
        if (m.stability > 0) {
            const double lapsed
                = W11 * std::pow(d, -W12) * (std::pow(m.stability + 1, W13) - 1) * std::exp(W14 * (1 - recall));
            m.stability = std::min(m.stability, lapsed);
        }
        // The answer, worked out or shown after a miss, is seen: a study.
        study(m, fact, now);
        return seconds;
    }

    // The share of the 144 facts the pupil would answer right within the fluency
    // time at `now`: recalled quickly enough, or worked out quickly enough.
    double FluentShare(double now) const
    {
        const double limit = double(FluencyMs) / 1000.0;
        double sum = 0;
        for (int i = 0; i < FactCount; ++i) {
            const Fact fact = factAt(i);
            const Memory &m = memory_[std::size_t(i)];
            const double recall = recallOf(m, now);
            double p = 0;
            if (pupil_.entry + std::min(recallSeconds(m, recall), strategySeconds(fact)) <= limit)
                p += recall;
            if (pupil_.entry + strategySeconds(fact) <= limit)
                p += (1 - recall) * strategyRight(fact);
            sum += p;
        }
        return sum / FactCount;
    }

    std::mt19937_64 &Random() { return random_; }

private:
    void study(Memory &m, const Fact &fact, double now)
    {
        if (m.stability <= 0) {
            m.stability = pupil_.firstStability;
        } else {
            const double recall = recallOf(m, now);
            const double d = difficultyOf(fact, pupil_);
            m.stability *= 1
                + StudyShare * std::exp(W8) * (11 - d) * std::pow(m.stability, -W9)
                    * (std::exp(W10 * (1 - recall)) - 1);
            m.stability = std::max(m.stability, pupil_.firstStability);
        }
        m.last = now;
    }

    double noise() { return std::exp(0.15 * normal_(random_)); }

    Pupil pupil_;
    std::mt19937_64 random_;
    std::uniform_real_distribution<double> uniform_ {0.0, 1.0};
    std::normal_distribution<double> normal_ {0.0, 1.0};
    std::array<Memory, FactCount> memory_ {};
};

// Seconds around each answer besides the answer itself: the verdict read and the
// next key; a miss shows the right answer a little longer.
constexpr double Overhead = 1.5;
constexpr double MissOverhead = 2.0;

core::LoggedAnswer logged(const Fact &fact, Day day, bool right, double seconds, core::PracticeKind kind)
{
    core::LoggedAnswer answer;
    answer.day = day;
    answer.kind = kind;
    answer.fact = fact;
    answer.expected = fact.ExpectedAnswer();
    answer.right = right;
    answer.ms = std::int64_t(seconds * 1000);
    return answer;
}

core::ClassFacts timesOneToTwelve()
{
    core::ClassFacts facts;
    for (int t = 1; t <= Tables; ++t)
        facts.tables[std::size_t(t)] = true;
    facts.upTo = Tables;
    facts.division = false;
    return facts;
}

// One day's five minutes, as each way of practising spends them.
struct Session {
    Learner &learner;
    core::FactStates &states;
    Day day;
    double start; // the memory's clock at the session's start, in days
    double seconds = 0;

    double now() const { return start + seconds / SecondsADay; }
    // Asks the fact, logs the answer into the states; gives whether right.
    bool ask(const Fact &fact, core::PracticeKind kind)
    {
        bool right = false;
        const double taken = learner.Answer(fact, now(), right);
        seconds += taken + Overhead + (right ? 0 : MissOverhead);
        states.Add(logged(fact, day, right, taken, kind));
        return right;
    }
};

enum class Way { Today, TableAfterTable, ReviewAndTables, Random };
constexpr std::array<Way, 4> Ways {Way::Today, Way::TableAfterTable, Way::ReviewAndTables, Way::Random};

const char *wayName(Way way)
{
    switch (way) {
    case Way::Today: return "Today's Practice";
    case Way::TableAfterTable: return "table after table";
    case Way::ReviewAndTables: return "Review Due Facts, then table after table";
    case Way::Random: return "random questions of tables 1-12";
    }
    return "";
}

// The lowest table whose facts (as the grid judges them, table x 1 to 12) are
// not yet 90% fluent; 0 when every one is.
int lowestTableNotFluent(const core::FactStates &states)
{
    for (int t = 1; t <= Tables; ++t) {
        int fluent = 0;
        for (int other = 1; other <= Tables; ++other) {
            const core::FactState *state = states.Of(Fact::Times(t, other));
            fluent += state && state->Fluent(states.FluencyMs()) ? 1 : 0;
        }
        if (fluent < int(std::ceil(FluencyGoal * Tables)))
            return t;
    }
    return 0;
}

// The rest of a session as a diligent pupil practises with the main window: the
// lowest table not yet 90% fluent, its facts drawn at random; once every table is,
// random questions of tables 1 to 12.
void tablePractice(Session &s, double limit)
{
    std::uniform_int_distribution<int> draw(1, Tables);
    while (s.seconds < limit) {
        const int table = lowestTableNotFluent(s.states);
        const Fact fact = table ? Fact::Times(table, draw(s.learner.Random()))
                                : Fact::Times(draw(s.learner.Random()), draw(s.learner.Random()));
        s.ask(fact, table ? core::PracticeKind::Table : core::PracticeKind::Random);
    }
}

void practiseDay(Way way, Session &s, double limit, const core::ClassFacts &facts, core::TodaySettings settings)
{
    switch (way) {
    case Way::Today: {
        core::TodayPractice today;
        today.SetClock([&s] { return std::int64_t(s.seconds * 1000); });
        today.Start(s.states, s.day, settings, &facts);
        while (const std::optional<Fact> fact = today.NextFact()) {
            bool right = false;
            double taken = 0;
            const core::PracticeKind kind = today.LogKind();
            if (kind == core::PracticeKind::Shown)
                taken = s.learner.Copy(*fact, s.now(), right);
            else
                taken = s.learner.Answer(*fact, s.now(), right);
            s.seconds += taken + Overhead + (right ? 0 : MissOverhead);
            today.Answered(logged(*fact, s.day, right, taken, kind));
            today.Tested(*fact, right);
        }
        s.states = today.States();
        break;
    }
    case Way::TableAfterTable: tablePractice(s, limit); break;
    case Way::ReviewAndTables: {
        core::ReviewPractice review;
        review.Start(s.states.Due(s.day, &facts), s.states);
        while (s.seconds < limit) {
            const std::optional<Fact> fact = review.NextFact();
            if (!fact)
                break;
            bool right = false;
            const double taken = s.learner.Answer(*fact, s.now(), right);
            s.seconds += taken + Overhead + (right ? 0 : MissOverhead);
            review.Answered(logged(*fact, s.day, right, taken, core::PracticeKind::Review));
        }
        s.states = review.States();
        tablePractice(s, limit);
        break;
    }
    case Way::Random: {
        std::uniform_int_distribution<int> draw(1, Tables);
        while (s.seconds < limit)
            s.ask(Fact::Times(draw(s.learner.Random()), draw(s.learner.Random())), core::PracticeKind::Random);
        break;
    }
    }
}

struct Outcome {
    int daysTo90 = -1; // -1: not within Horizon times the days
    double fluentAtEnd = 0;
    double fluentAfter = 0;
};

// Practises `days` days, and on past them (up to Horizon times as many) only to
// find the day 90% is reached by a pupil who has not reached it yet; the share
// fluent 30 days after the practice stops is of the `days` days' practice.
constexpr int Horizon = 3;

Outcome simulate(Way way, const Pupil &pupil, std::uint64_t seed, int days, int minutes)
{
    Learner learner(pupil, seed);
    core::FactStates states(FluencyMs);
    const core::ClassFacts facts = timesOneToTwelve();
    core::TodaySettings settings;
    settings.length = core::SessionLength {minutes, 0};
    Outcome outcome;
    for (int d = 0; d < Horizon * days && (d < days || outcome.daysTo90 < 0); ++d) {
        if (d == days) {
            outcome.fluentAtEnd = learner.FluentShare(double(days));
            outcome.fluentAfter = learner.FluentShare(double(days + DaysAfter));
        }
        Session session {learner, states, FirstDay + d, double(d)};
        practiseDay(way, session, minutes * 60.0, facts, settings);
        // Judged the next morning, before that day's practice.
        if (outcome.daysTo90 < 0 && learner.FluentShare(d + 1.0) >= FluencyGoal)
            outcome.daysTo90 = d + 1;
    }
    if (outcome.daysTo90 >= 0 && outcome.daysTo90 <= days) {
        outcome.fluentAtEnd = learner.FluentShare(double(days));
        outcome.fluentAfter = learner.FluentShare(double(days + DaysAfter));
    }
    return outcome;
}

void run(const PupilKind &kind, int pupils, int days, int minutes, std::uint64_t seed)
{
    std::printf("\n%s: %d pupils, %d school days, %d minutes a day, fluency time %.0f s\n\n", kind.name, pupils, days,
        minutes, double(FluencyMs) / 1000.0);
    std::printf("| way of practising | pupils at 90%% fluent by day %d | median days to 90%% | fluent after day %d | "
                "fluent %d days later |\n",
        days, days, DaysAfter);
    std::printf("|---|---|---|---|---|\n");
    std::mt19937_64 pupilRandom(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<Pupil> class_;
    for (int p = 0; p < pupils; ++p) {
        const double spread = std::exp(kind.spread * normal(pupilRandom));
        class_.push_back({kind.firstStability * spread, kind.difficultyAdd + 1.0 * kind.spread * normal(pupilRandom),
            kind.entrySeconds * std::exp(0.2 * normal(pupilRandom))});
    }
    for (const Way way : Ways) {
        std::vector<int> daysTo;
        double atEnd = 0, after = 0;
        int reached = 0;
        for (int p = 0; p < pupils; ++p) {
            const Outcome o = simulate(way, class_[std::size_t(p)], seed * 1000 + std::uint64_t(p), days, minutes);
            // A pupil who does not reach it counts as "more than the horizon" in the median.
            daysTo.push_back(o.daysTo90 < 0 ? Horizon * days + 1 : o.daysTo90);
            reached += o.daysTo90 >= 0 && o.daysTo90 <= days ? 1 : 0;
            atEnd += o.fluentAtEnd;
            after += o.fluentAfter;
        }
        std::sort(daysTo.begin(), daysTo.end());
        const int median = daysTo[daysTo.size() / 2];
        const std::string medianText
            = median > Horizon * days ? "> " + std::to_string(Horizon * days) : std::to_string(median);
        std::printf("| %s | %d of %d | %s | %.0f%% | %.0f%% |\n", wayName(way), reached, pupils, medianText.c_str(),
            100.0 * atEnd / pupils, 100.0 * after / pupils);
    }
}

} // namespace

int main(int argc, char **argv)
{
    int pupils = 30, days = 60, minutes = 5;
    std::uint64_t seed = 36;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--pupils"))
            pupils = std::max(1, value);
        else if (!std::strcmp(argv[i], "--days"))
            days = std::max(1, value);
        else if (!std::strcmp(argv[i], "--minutes"))
            minutes = std::max(1, value);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::uint64_t(value);
        else {
            std::fprintf(stderr, "usage: learnsim [--pupils N] [--days N] [--minutes N] [--seed N]\n");
            return 2;
        }
    }
    run(Typical, pupils, days, minutes, seed);
    run(Slower, pupils, days, minutes, seed);
    return 0;
}
