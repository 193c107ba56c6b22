#include "todaypractice.h"

#include <algorithm>
#include <chrono>

namespace core {

namespace {

// The family a fact belongs to, the same for all its members: the two factors,
// smaller first, and whether it is the times or the division half.
std::tuple<FactKind, std::int32_t, std::int32_t> familyKey(const Fact &fact)
{
    std::int32_t a = fact.first;
    std::int32_t b = fact.second;
    if (fact.kind == FactKind::Division && fact.second > 0) {
        a = fact.second;
        b = fact.first / fact.second;
    }
    return {fact.kind, std::min(a, b), std::max(a, b)};
}

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ClassFacts DefaultTodayFacts()
{
    ClassFacts facts;
    for (int table = 1; table <= 12; ++table)
        facts.tables[std::size_t(table)] = true;
    facts.division = true;
    facts.upTo = 12;
    return facts;
}

std::vector<Fact> NewFactOrder(const ClassFacts &facts)
{
    std::vector<int> tables = facts.order;
    if (tables.empty()) {
        for (const int table : DefaultTableOrder) {
            if (facts.tables[std::size_t(table)])
                tables.push_back(table);
        }
    }
    for (int table = 1; table <= GridSize; ++table) {
        if (facts.tables[std::size_t(table)] && std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    }
    std::vector<Fact> order;
    std::set<Fact> listed;
    for (const int table : tables) {
        for (int other = 1; other <= facts.upTo; ++other) {
            const Fact lead = Fact::Times(std::min(table, other), std::max(table, other));
            if (facts.Contains(lead) && listed.insert(lead).second)
                order.push_back(lead);
        }
    }
    return order;
}

std::vector<Fact> TimesFamily(const Fact &fact)
{
    if (fact.first == fact.second)
        return {fact};
    return {fact, Fact::Times(fact.second, fact.first)};
}

std::vector<Fact> DivisionFamily(const Fact &timesFact)
{
    const std::int32_t product = timesFact.first * timesFact.second;
    const std::int32_t a = std::min(timesFact.first, timesFact.second);
    const std::int32_t b = std::max(timesFact.first, timesFact.second);
    if (a == b)
        return {Fact::Division(product, a)};
    return {Fact::Division(product, a), Fact::Division(product, b)};
}

int DaysInARow(const std::set<Day> &daysPractised, Day today)
{
    int run = 0;
    for (Day day = today; daysPractised.count(day) != 0; --day)
        ++run;
    return run;
}

std::string ShownText(const Fact &fact)
{
    return fact.Text() + " = " + fact.ExpectedAnswer();
}

TodayPractice::TodayPractice()
    : clock_(steadyMs)
{ }

void TodayPractice::SetClock(std::function<std::int64_t()> monotonicMs)
{
    clock_ = std::move(monotonicMs);
}

void TodayPractice::Start(FactStates states, Day today, const TodaySettings &settings, const ClassFacts *facts)
{
    states_ = std::move(states);
    today_ = today;
    settings_ = settings;
    facts_ = facts ? *facts : DefaultTodayFacts();
    startMs_ = clock_();
    running_ = true;

    const std::vector<Fact> due = states_.Due(today, &facts_);
    due_.assign(due.begin(), due.end());
    newOrder_ = NewFactOrder(facts_);
    nextNew_ = 0;
    familyQueue_.clear();
    divisionQueue_.clear();
    learning_.clear();
    toShow_.reset();
    firstAsk_.reset();
    current_.reset();
    asked_ = 0;
    answers_ = 0;
    lastIntroducedAt_ = -1;
    lastAskedAt_.clear();
    fluentAtStart_.clear();

    // The families begun earlier today count toward the day's new facts.
    std::set<std::tuple<FactKind, std::int32_t, std::int32_t>> begunToday;
    for (const auto &[fact, state] : states_.All()) {
        if (state.introduced == today_)
            begunToday.insert(familyKey(fact));
        if (state.Fluent(states_.FluencyMs()))
            fluentAtStart_.insert(fact);
    }
    newToday_ = int(begunToday.size());
    QueueDivisionFamilies();
}

void TodayPractice::Stop()
{
    running_ = false;
    current_.reset();
}

bool TodayPractice::Finished() const
{
    if (!running_)
        return true;
    if (settings_.length.answers > 0)
        return answers_ >= settings_.length.answers;
    return clock_() - startMs_ >= std::int64_t(settings_.length.minutes) * 60'000;
}

double TodayPractice::Progress() const
{
    double done = 0;
    if (settings_.length.answers > 0)
        done = double(answers_) / double(settings_.length.answers);
    else if (settings_.length.minutes > 0)
        done = double(clock_() - startMs_) / (double(settings_.length.minutes) * 60'000.0);
    return std::clamp(done, 0.0, 1.0);
}

PracticeKind TodayPractice::LogKind() const
{
    return current_ && current_->step == TodayStep::Shown ? PracticeKind::Shown : PracticeKind::Today;
}

bool TodayPractice::Unmet(const Fact &fact) const
{
    return !Met(states_.Of(fact));
}

// Asked by its own step already: waiting to be asked as due, or in its rehearsal.
bool TodayPractice::Busy(const Fact &fact) const
{
    if ((firstAsk_ && *firstAsk_ == fact) || (toShow_ && *toShow_ == fact))
        return true;
    if (std::find(due_.begin(), due_.end(), fact) != due_.end())
        return true;
    return std::any_of(learning_.begin(), learning_.end(), [&](const Learning &l) { return l.fact == fact; });
}

// The known facts a new one may come among: the class's facts whose newest answer
// was right, not asked by a step of their own.
int TodayPractice::KnownCount() const
{
    int count = 0;
    for (const auto &[fact, state] : states_.All()) {
        if (state.answers > 0 && state.lastRight[0] && facts_.Contains(fact) && !Busy(fact))
            ++count;
    }
    return count;
}

std::optional<Fact> TodayPractice::DueRehearsal() const
{
    const Learning *next = nullptr;
    for (const Learning &l : learning_) {
        if (l.dueAt <= asked_ && (!next || l.dueAt < next->dueAt))
            next = &l;
    }
    return next ? std::optional<Fact>(next->fact) : std::nullopt;
}

void TodayPractice::QueueDivisionFamilies()
{
    if (!facts_.division)
        return;
    const std::int64_t fluencyMs = states_.FluencyMs();
    for (const Fact &lead : newOrder_) {
        // Known: fluent, and answered fast on a later day than it was first
        // (box 2 or up), so that division waits at least a day after a new pair.
        bool allFluent = true;
        for (const Fact &member : TimesFamily(lead)) {
            const FactState *state = states_.Of(member);
            allFluent = allFluent && state && state->Fluent(fluencyMs) && state->box >= 2;
        }
        if (!allFluent)
            continue;
        const std::vector<Fact> division = DivisionFamily(lead);
        const bool unmet = std::any_of(
            division.begin(), division.end(), [&](const Fact &f) { return Unmet(f) && facts_.Contains(f); });
        if (unmet && std::find(divisionQueue_.begin(), divisionQueue_.end(), division.front()) == divisionQueue_.end())
            divisionQueue_.push_back(division.front());
    }
}

// The next new family: division families whose times facts are known come first,
// then the class's order. Found without taking it, so that whether one is left
// can be asked.
std::optional<TodayPractice::NewFamily> TodayPractice::FindNew() const
{
    auto unmetOf = [&](const std::vector<Fact> &members) {
        std::vector<Fact> unmet;
        for (const Fact &member : members) {
            if (Unmet(member) && facts_.Contains(member) && !Busy(member))
                unmet.push_back(member);
        }
        return unmet;
    };
    for (std::size_t i = 0; i < divisionQueue_.size(); ++i) {
        const Fact dividend = divisionQueue_[i];
        std::vector<Fact> unmet
            = unmetOf(DivisionFamily(Fact::Times(dividend.second, dividend.first / dividend.second)));
        if (!unmet.empty())
            return NewFamily {std::move(unmet), i, nextNew_};
    }
    for (std::size_t i = nextNew_; i < newOrder_.size(); ++i) {
        std::vector<Fact> unmet = unmetOf(TimesFamily(newOrder_[i]));
        if (!unmet.empty())
            return NewFamily {std::move(unmet), std::nullopt, i + 1};
    }
    return std::nullopt;
}

std::optional<Fact> TodayPractice::NextMember() const
{
    for (const Fact &member : familyQueue_) {
        if (Unmet(member))
            return member;
    }
    return std::nullopt;
}

// Whether a new fact may come now: a member of a family begun as soon as the known
// questions allow; a new family also needs the day's count not reached.
bool TodayPractice::MayIntroduce() const
{
    if (learning_.size() >= MaxLearning)
        return false;
    const std::int64_t gap = std::min(KnownPerNew, KnownCount());
    if (lastIntroducedAt_ >= 0 && asked_ - lastIntroducedAt_ < gap)
        return false;
    return NextMember() || (newToday_ < settings_.newFactsADay && FindNew());
}

// The fact MayIntroduce allowed: the next member of a family begun, else the first
// unmet member of the next family, whose other unmet members then wait their turn.
std::optional<Fact> TodayPractice::Introduce()
{
    while (!familyQueue_.empty()) {
        const Fact next = familyQueue_.front();
        familyQueue_.pop_front();
        if (Unmet(next))
            return next;
    }
    if (newToday_ >= settings_.newFactsADay)
        return std::nullopt;
    std::optional<NewFamily> family = FindNew();
    if (!family)
        return std::nullopt;
    if (family->division)
        divisionQueue_.erase(divisionQueue_.begin() + std::ptrdiff_t(*family->division));
    nextNew_ = family->nextOrder;
    familyQueue_.insert(familyQueue_.end(), family->unmet.begin() + 1, family->unmet.end());
    return family->unmet.front();
}

// A known fact: one not fluent first (right but slow, or missed last), then fluent
// ones; of those the least lately asked this session, then the slowest.
std::optional<Fact> TodayPractice::Filler() const
{
    const std::int64_t fluencyMs = states_.FluencyMs();
    std::optional<Fact> best;
    std::tuple<bool, std::int64_t, std::int64_t> bestRank {};
    for (const auto &[fact, state] : states_.All()) {
        if (state.answers == 0 || !facts_.Contains(fact) || Busy(fact))
            continue;
        // Not asked twice in a row.
        if (current_ && current_->fact == fact)
            continue;
        const auto asked = lastAskedAt_.find(fact);
        const std::int64_t lastAsked = asked == lastAskedAt_.end() ? -1 : asked->second;
        const std::tuple<bool, std::int64_t, std::int64_t> rank {
            state.Fluent(fluencyMs), lastAsked, -state.MedianRightMs()};
        if (!best || rank < bestRank) {
            best = fact;
            bestRank = rank;
        }
    }
    return best;
}

TodayQuestion TodayPractice::Ask(const Fact &fact, TodayStep step)
{
    current_ = TodayQuestion {fact, step};
    lastAskedAt_[fact] = asked_;
    ++asked_;
    return *current_;
}

std::optional<Fact> TodayPractice::NextFact()
{
    if (Finished()) {
        current_.reset();
        return std::nullopt;
    }
    if (firstAsk_) {
        const Fact fact = *firstAsk_;
        firstAsk_.reset();
        return Ask(fact, TodayStep::FirstAsk).fact;
    }
    if (toShow_) {
        const Fact fact = *toShow_;
        toShow_.reset();
        // A member of a family already begun today adds no new family.
        const auto key = familyKey(fact);
        const bool begun = std::any_of(states_.All().begin(), states_.All().end(),
            [&](const auto &entry) { return entry.second.introduced == today_ && familyKey(entry.first) == key; });
        if (!begun)
            ++newToday_;
        firstAsk_ = fact;
        return Ask(fact, TodayStep::Shown).fact;
    }
    if (!due_.empty()) {
        const Fact fact = due_.front();
        due_.pop_front();
        return Ask(fact, TodayStep::Due).fact;
    }
    if (const std::optional<Fact> fact = DueRehearsal())
        return Ask(*fact, TodayStep::Rehearsal).fact;
    if (MayIntroduce()) {
        if (const std::optional<Fact> fact = Introduce()) {
            return Ask(*fact, TodayStep::Probe).fact;
        }
    }
    if (const std::optional<Fact> fact = Filler())
        return Ask(*fact, TodayStep::Practice).fact;
    // Nothing known to ask among: the nearest rehearsal comes early.
    if (!learning_.empty()) {
        const auto next = std::min_element(
            learning_.begin(), learning_.end(), [](const Learning &a, const Learning &b) { return a.dueAt < b.dueAt; });
        return Ask(next->fact, TodayStep::Rehearsal).fact;
    }
    current_.reset();
    return std::nullopt;
}

void TodayPractice::Tested(const Fact &fact, bool right)
{
    if (!current_ || current_->fact != fact)
        return;
    switch (current_->step) {
    case TodayStep::Probe: {
        // Known already: right within the fluency time (the answer is in the
        // states by now: the engine logs an answer before it reports its test).
        const FactState *state = states_.Of(fact);
        const bool known = right && state && state->lastMs[0] >= 0 && state->lastMs[0] <= states_.FluencyMs();
        if (!known)
            toShow_ = fact;
        break;
    }
    case TodayStep::Shown: break; // asked next, without its answer
    case TodayStep::FirstAsk:
        lastIntroducedAt_ = asked_;
        learning_.push_back({fact, 0, asked_ + RehearsalGaps[0]});
        break;
    case TodayStep::Rehearsal: {
        const auto found
            = std::find_if(learning_.begin(), learning_.end(), [&](const Learning &l) { return l.fact == fact; });
        if (found == learning_.end())
            break;
        // A miss starts the gaps again from the shortest.
        found->gap = right ? found->gap + 1 : 0;
        if (found->gap >= RehearsalGaps.size())
            learning_.erase(found);
        else
            found->dueAt = asked_ + RehearsalGaps[found->gap];
        break;
    }
    case TodayStep::Due:
    case TodayStep::Practice: break;
    }
    if (right && fact.kind == FactKind::Times)
        QueueDivisionFamilies();
}

void TodayPractice::Answered(const LoggedAnswer &answer)
{
    states_.Add(answer);
    ++answers_;
}

TodaySummary TodayPractice::Summary() const
{
    TodaySummary summary;
    const std::int64_t fluencyMs = states_.FluencyMs();
    for (const auto &[fact, state] : states_.All()) {
        if (state.introduced == today_)
            ++summary.newFacts;
        if (state.Fluent(fluencyMs) && fluentAtStart_.count(fact) == 0)
            ++summary.becameFluent;
    }
    summary.dueTomorrow = int(states_.Due(today_ + 1, &facts_).size());
    return summary;
}

} // namespace core
