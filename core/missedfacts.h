#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class FactKind { Times, Division };

// One question of the drill: times first x second, or division dividend / divisor.
struct Fact {
    FactKind kind = FactKind::Times;
    std::int32_t first = 0;  // times: first factor; division: dividend
    std::int32_t second = 0; // times: second factor; division: divisor

    static Fact Times(std::int32_t a, std::int32_t b) { return {FactKind::Times, a, b}; }
    static Fact Division(std::int32_t dividend, std::int32_t divisor)
    {
        return {FactKind::Division, dividend, divisor};
    }

    // "56", or for division the quotient with "r" and the remainder when there is one: "8r2".
    std::string ExpectedAnswer() const;
    // "7 x 8", "58 / 7" (dividend first, as the question is read out).
    std::string Text() const;
    // An operand outside 1 to GridSize: only the Master level asks such facts.
    bool OutsideGrid() const;

    auto operator<=>(const Fact &) const = default;
};

// The tables run from 1 to 20; facts beyond are counted apart from the grids.
inline constexpr int GridSize = 20;
// How many distinct facts beyond the grids a tally keeps one by one (the Master
// level asks at most 100 x 100 of each kind); further ones are only counted.
inline constexpr std::int64_t MaxOutsideFacts = 20000;
// A line longer than this is taken for no line the program writes (operands of at
// most three digits and a typed answer): it is counted unreadable without being
// held, so one huge line cannot fill the memory.
inline constexpr std::size_t MaxFactLineLength = 4096;

// The fact a missed-questions line records, or none for a line that the program
// did not write as it stands (hand-written, cut short, an expected answer that
// does not fit its operands). A division line holds the divisor first. A CR left
// at the end of the line is ignored.
std::optional<Fact> ParseMissedLine(std::string_view line);

// How often, and how lately, one fact was missed.
struct FactRecord {
    std::int64_t count = 0;
    std::int64_t lastLine = 0; // line number (from 1) of its newest line in the file
};

// What a pupil's file holds, fact by fact.
struct MissedTallies {
    std::map<Fact, FactRecord> facts;
    std::int64_t missed = 0;       // lines that are not blank, readable or not
    std::int64_t unreadable = 0;   // of those, lines that record no fact
    std::int64_t outsideTimes = 0; // readable times lines with a factor outside 1..20
    std::int64_t outsideDivision = 0;
    std::int64_t lastLine = 0;       // number of the file's last line, blank ones included
    std::int64_t outsideKept = 0;    // distinct facts beyond the grids kept in `facts`
    std::int64_t outsideNotKept = 0; // lines of facts beyond the grids counted but not kept

    // Counts one line: blank lines are passed over, others tallied or counted unreadable.
    void AddLine(std::string_view line);
    // Counts a line that was too long to be a fact line, without looking at it.
    void AddUnreadableLine();
    // The times grid is counts(Times, a, b), the division grid counts(Division, dividend, divisor).
    std::int64_t Count(const Fact &fact) const;
    // The most missed facts, most first; equal counts, the more recently missed first.
    std::vector<std::pair<Fact, FactRecord>> MostMissed(std::size_t howMany) const;
};

// Progress of a long read and a way to stop it; both may be left empty.
struct ReadControl {
    std::function<void(std::int64_t bytesRead, std::int64_t bytesTotal)> progress;
    const std::atomic<bool> *cancel = nullptr;
};

struct TallyResult {
    MissedTallies tallies;
    bool found = false; // the file is there
    bool cancelled = false;
    std::string error; // why it could not be read to its end; empty when it could
};

// Reads a pupil's file line by line (CR LF, LF and a lone CR each end a line), so
// a file of any size is read in little memory. Touches no shared state, shows
// nothing and holds no lock, so it may run on any thread while the program goes
// on appending to the file. Progress is reported after each 64 KiB read.
TallyResult TallyMissedFile(const std::string &path, const ReadControl &control = {});

struct PupilOverview {
    std::string pupil;
    std::string path;
    std::int64_t missed = 0;
    std::int64_t unreadable = 0;
    std::int64_t modified = 0;    // the file's time, seconds since 1970 (UTC); 0 unknown
    std::vector<Fact> mostMissed; // up to three
    std::string error;
};
// The figures of every pupil's file of a folder, in listing order; its progress
// counts files read of files in all. Runs on any thread.
std::vector<PupilOverview> ClassOverview(const std::string &folder, const ReadControl &control = {});

} // namespace core
