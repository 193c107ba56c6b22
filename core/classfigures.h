#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "answerlog.h"
#include "classfacts.h"
#include "factstate.h"
#include "missedfacts.h"
#include "timedcheck.h"

// The class overview's figures: per pupil, what the answer log says of the last
// seven days, of every fact's state and of the pupil's misses.
namespace core {

// Of the facts of tables 1 to 12: the 144 times facts a school's tables cover.
inline constexpr int CoreTable = 12;
inline constexpr std::int64_t CoreFacts = CoreTable * CoreTable;
// The days the overview's week runs over: today and the six before it.
inline constexpr int OverviewDays = 7;

struct PupilFigures {
    std::string pupil;
    std::string logPath;
    std::string missedPath; // the pupil's missed-questions file, the roster's entry
    bool logFound = false;
    std::int64_t answersWeek = 0; // answers in the last seven days
    std::int64_t rightWeek = 0;   // of those, right
    std::int64_t msWeek = 0;      // the time spent answering them
    std::int64_t fluentCore = 0;  // facts of tables 1 to 12 known by heart, of CoreFacts
    std::int64_t fluentAll = 0;   // facts known by heart, of all
    std::int64_t dueToday = 0;    // facts due for review today (of the class's facts, if chosen)
    Day lastPractice = -1;        // the day of the newest answer; -1 none
    Day lastMiss = -1;            // the day of the newest wrong answer; -1 none
    std::vector<std::pair<Fact, std::int64_t>> mostMissed; // up to three: wrong answers, most first
    std::optional<CheckScore> lastCheck;                   // the last Timed Check, if any
    std::int64_t unreadable = 0;                           // log lines that record nothing
    std::string error;                                     // why the log could not be read to its end

    double ShareRightWeek() const { return answersWeek > 0 ? double(rightWeek) / double(answersWeek) : 0.0; }
};

// One pupil's figures from the log's lines, given in the order they stand. `facts`
// (may be null: every fact) limits the facts counted as due.
class PupilFiguresBuilder {
public:
    PupilFiguresBuilder(Day today, std::int64_t fluencyMs, const ClassFacts *facts);
    void AddLine(std::string_view line);
    // The figures; the builder is spent.
    PupilFigures Finish(std::string pupil, std::string logPath);

private:
    Day today_;
    const ClassFacts *facts_;
    FactStates states_;
    CheckScores checks_;
    PupilFigures figures_;
};

// Reads one pupil's log (a missing one gives no answers); shows nothing, so that
// it may run on any thread; stops with what it has once *cancel is set.
PupilFigures ReadPupilFigures(const std::string &pupil, const std::string &logPath, Day today,
    std::int64_t fluencyMs = DefaultFluencyMs, const ClassFacts *facts = nullptr,
    const std::atomic<bool> *cancel = nullptr);

// Every pupil of the folder (the roster's listing), in listing order; progress
// counts pupils read of pupils in all.
std::vector<PupilFigures> ClassFigures(const std::string &folder, Day today, const ClassFacts *facts,
    const ReadControl &control = {}, std::int64_t fluencyMs = DefaultFluencyMs);

// "7 x 8 (9)": a missed fact with its count, as the overview and its export show it.
std::string MostMissedText(const std::pair<Fact, std::int64_t> &missed);

// The overview as CSV records: a header row, then a row per pupil (dates as
// 2026-12-15, shares as 0.85, minutes with one decimal).
std::vector<std::vector<std::string>> ClassFiguresCsv(const std::vector<PupilFigures> &rows);

} // namespace core
