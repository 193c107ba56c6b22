#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "missedfacts.h"

// The answer log: every tested answer of a pupil, one line each, in a file beside
// the pupil's missed-questions file (same name, extension ".ans", in the case of
// the ".mis" one). The missed-questions file stays exactly as it is; the log is
// what fluency and review are computed from.
//
// The file is UTF-8 text with LF line ends. Its first line names the format:
//   tavrin-answer-log 1
// An answer line holds seven fields separated by tabs:
//   2026-12-15T09:41:07+01:00	table	7x8	56	54	wrong	2310
// the local date and time with its offset (ISO 8601), the kind of practice
// (table, random, missed, review, check, today, shown), the fact ("7x8"; a division as
// dividend:divisor, "58:7"), the expected answer ("56", "8r2"), the typed answer
// (tabs and line ends written as blanks), right or wrong, and the milliseconds
// from the question being shown to its check.
//
// A compacted log holds, after the first line, one summary line per fact (its
// state as of the compaction, see factstate.h), then the answers given since:
//   =	7x8	<the fields of FactState, see FormatSummaryLine>
namespace core {

inline constexpr char AnswerLogHeader[] = "tavrin-answer-log 1";
// Past this size the log is compacted at sign-in.
inline constexpr std::int64_t AnswerLogCompactSize = 1024 * 1024;

// Today's Practice logs its answers as `today`; an answer typed while the fact's
// answer stood on screen (its first showing) as `shown`, which is a copy, not a
// recall, and so counts toward neither fluency nor a review box.
enum class PracticeKind { Table, Random, Missed, Review, Check, Today, Shown };
const char *PracticeKindName(PracticeKind kind);
std::optional<PracticeKind> ParsePracticeKind(std::string_view name);

// A calendar day, counted from 1970-01-01 (day 0).
using Day = std::int64_t;
Day DayOf(int year, int month, int day);
std::string DayText(Day day); // "2026-12-15"
std::optional<Day> ParseDayText(std::string_view text);

struct LoggedAnswer {
    std::string when; // "2026-12-15T09:41:07+01:00" as written
    Day day = 0;      // its local date
    PracticeKind kind = PracticeKind::Table;
    Fact fact;
    std::string expected;
    std::string typed;
    bool right = false;
    std::int64_t ms = 0;

    bool operator==(const LoggedAnswer &) const = default;
};

// A number as std::to_string writes a non-negative one: digits, no sign, no
// leading zero, at most `maxDigits` of them.
bool ParsePlainNumber(std::string_view text, std::size_t maxDigits, std::int64_t &value);

// "7x8", "58:7".
std::string FactKey(const Fact &fact);
std::optional<Fact> ParseFactKey(std::string_view key);

// The line for an answer, without its line end. Tabs, CR and LF in the typed
// text are written as blanks.
std::string FormatAnswerLine(const LoggedAnswer &answer);
// The answer an answer line records, or none for any other line (the header, a
// summary line, a damaged or foreign line). A CR left at the end is ignored.
std::optional<LoggedAnswer> ParseAnswerLine(std::string_view line);

// What the fact states take from an answer line, read without copying any of
// its text: for the lines ParseAnswerLine reads, and only those.
struct AnswerFacts {
    Day day = 0;
    PracticeKind kind = PracticeKind::Table;
    Fact fact;
    bool right = false;
    std::int64_t ms = 0;
};
std::optional<AnswerFacts> ParseAnswerFacts(std::string_view line);

// The local date and time now, as an answer line writes it, and its day.
std::string LocalTimeNow();
Day TodayLocal();

// The log beside a pupil's missed-questions file: "ANNA.MIS" -> "ANNA.ANS",
// "bob.mis" -> "bob.ans". Empty for a path that does not end in ".mis".
std::string AnswerLogPath(const std::string &missedFilePath);

// Appends the line (with LF) to the log at `path`, writing the header first when
// the file is new or empty. The same safety as the missed-questions file: the file
// is locked while the line is written, pipes, foreign links and other files that
// are not ordinary ones are refused, and a failure is told to the user (file and
// reason) while the program goes on. Returns whether the line was written.
bool AppendAnswerLine(const std::string &path, const std::string &line);

// The signed-in pupil's log (beside UserFilePath); empty when nobody is signed in.
std::string UserAnswerLogPath();

} // namespace core
