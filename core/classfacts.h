#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missedfacts.h"
#include "todaysettings.h"

// The facts a class works on, as its teacher chose them: whole tables, with or
// without their division facts, up to x10, x12 or x20. Kept in one small text
// file in the class folder, which every account reads:
//   tavrin-class-facts 1
//   tables	2 3 4 5 10
//   division	yes
//   up-to	12
// and, each optional, the order in which Today's Practice brings in new facts (by
// table; the class's tables not listed follow, smallest first) and the class's
// Today's Practice settings (see todaysettings.h):
//   order	2 10 5 3 4
//   today-length	10
//   today-new-facts	3
//   today-at-sign-in	yes
// Review Due Facts and the grid's highlight keep to these facts; without the
// file, every fact counts.
namespace core {

inline constexpr char ClassFactsFileName[] = "class-facts.txt";
inline constexpr char ClassFactsHeader[] = "tavrin-class-facts 1";
inline constexpr std::array<int, 3> ClassFactsReaches {10, 12, 20};

struct ClassFacts {
    std::array<bool, GridSize + 1> tables {}; // tables[n]: the table of n, 1 to 20
    bool division = false;                    // with the division facts of those tables
    int upTo = 12;                            // 10, 12 or 20
    std::vector<int> order;                   // tables in the order new facts come; empty: the default
    TodayChoices today;                       // Today's Practice for the class; unset: the default

    // A times fact of a chosen table (either factor) whose other factor is at most
    // upTo; with division, a division by a chosen table whose quotient is at most upTo.
    bool Contains(const Fact &fact) const;
    bool AnyTable() const;

    bool operator==(const ClassFacts &) const = default;
};

std::string ClassFactsPath(const std::string &folder);
std::string FormatClassFacts(const ClassFacts &facts);

struct ClassFactsRead {
    std::optional<ClassFacts> facts; // none: every fact
    bool found = false;              // the file is there
    std::string error;               // why it could not be used; empty when it could
};
// The file's text: its header, then the three lines in any order, each once, and
// the optional ones at most once each; anything else is an error (and every fact
// counts).
ClassFactsRead ParseClassFacts(std::string_view text);
// Reads the class folder's file; shows nothing, so that it may run on any thread.
ClassFactsRead ReadClassFacts(const std::string &folder);
// What the user is told of a file that could not be used.
std::string ClassFactsProblem(const std::string &path, const std::string &error);
// Replaces the file as a whole (crash-safe); the reason on failure, empty on success.
std::string WriteClassFacts(const std::string &folder, const ClassFacts &facts);
// Removes the file, so that every fact counts again; the reason on failure.
std::string RemoveClassFacts(const std::string &folder);

} // namespace core
