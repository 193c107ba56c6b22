#include "answerlog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/runtime/fileerror.h"
#include "platform/runtime/program.h"
#include "platform/runtime/textfile.h"
#include "sharedstate.h"
#include "startup.h"
#include "texts.h"

namespace core {

bool ParsePlainNumber(std::string_view text, std::size_t maxDigits, std::int64_t &value)
{
    if (text.empty() || text.size() > maxDigits || (text[0] == '0' && text.size() > 1))
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

namespace {

constexpr std::string_view KindNames[] = {"table", "random", "missed", "review", "check", "today", "shown"};
// Operands of every level's questions have at most three digits.
constexpr std::int32_t MaxOperand = 999;
// The longest time an answer line records: nine digits, about eleven days.
constexpr std::int64_t MaxMs = 999'999'999;
constexpr std::size_t MaxMsDigits = 9;
// The years a day is written for: four digits, none before the days counted from.
constexpr int FirstYear = 1970;
constexpr int LastYear = 9999;

// The `count` digits at `text` as a number; -1 when one of them is no digit.
int digitsAt(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned {'0'};
        if (digit > 9)
            return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

bool isLeapYear(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(std::int64_t year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : Days[month - 1];
}

// The day the ten characters at `text` name ("2026-12-15"), or -1 when they name
// none (no day before 1970 is written). A plain number, not an optional: this
// runs once per line of a long log.
Day dayAt(const char *text)
{
    // A log's lines come day by day: the last date read on this thread is kept,
    // so that a day's date is worked out once, not once per answer.
    thread_local std::array<char, 10> lastText {};
    thread_local Day lastDay = -1;
    if (lastDay >= 0 && std::equal(lastText.begin(), lastText.end(), text))
        return lastDay;
    const int year = digitsAt(text, 4);
    const int month = digitsAt(text + 5, 2);
    const int day = digitsAt(text + 8, 2);
    if (text[4] != '-' || text[7] != '-' || year < FirstYear || year > LastYear || month < 1 || month > 12 || day < 1
        || day > daysInMonth(year, month))
        return -1;
    std::copy_n(text, lastText.size(), lastText.begin());
    lastDay = DayOf(year, month, day);
    return lastDay;
}

#if !defined(__SSE2__)
// Whether the fourteen characters at `text` are a time of day and its offset from
// UTC, as they follow the date and its "T": "09:41:07+01:00".
bool isTimeWithOffset(const char *text)
{
    const int hour = digitsAt(text, 2);
    const int minute = digitsAt(text + 3, 2);
    const int second = digitsAt(text + 6, 2);
    const int offsetHours = digitsAt(text + 9, 2);
    const int offsetMinutes = digitsAt(text + 12, 2);
    return text[2] == ':' && text[5] == ':' && (text[8] == '+' || text[8] == '-') && text[11] == ':' && hour >= 0
        && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60 // a leap second
        && offsetHours >= 0 && offsetHours <= 23 && offsetMinutes >= 0 && offsetMinutes <= 59;
}
#endif

// Whether the 26 characters at `text` are a date, a "T", a time of day with its
// offset from UTC and a tab, as an answer line starts: "2026-12-15T09:41:07+01:00\t".
// The date's day is not looked at here (dayAt does that). With SSE2 every
// character is set against the range it may take at once, and only the few
// numbers a range does not settle are worked out.
bool isWhenAndTab(const char *text)
{
#if defined(__SSE2__)
    // Characters 0 to 15, then 10 to 25.
    static constexpr char LowFirst[16]
        = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0', 'T', '0', '0', ':', '0', '0'};
    static constexpr char HighFirst[16]
        = {'9', '9', '9', '9', '-', '9', '9', '-', '9', '9', 'T', '2', '9', ':', '5', '9'};
    static constexpr char LowSecond[16]
        = {'T', '0', '0', ':', '0', '0', ':', '0', '0', '+', '0', '0', ':', '0', '0', '\t'};
    static constexpr char HighSecond[16]
        = {'T', '2', '9', ':', '5', '9', ':', '6', '9', '-', '2', '9', ':', '5', '9', '\t'};
    const auto load = [](const char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };
    // Signed compares: a byte of 0x80 or more is below every low end.
    const __m128i first = load(text);
    const __m128i second = load(text + 10);
    const __m128i outside
        = _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi8(load(LowFirst), first), _mm_cmpgt_epi8(first, load(HighFirst))),
            _mm_or_si128(_mm_cmpgt_epi8(load(LowSecond), second), _mm_cmpgt_epi8(second, load(HighSecond))));
    if (_mm_movemask_epi8(outside) != 0 || text[19] == ',') // ',' lies between '+' and '-'
        return false;
    const auto two = [text](int at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    return two(11) <= 23 && two(17) <= 60 && two(20) <= 23;
#else
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && isTimeWithOffset(text + 11) && text[25] == '\t';
#endif
}

// An operand at `pos`: one to three digits, no leading zero; `pos` is moved past it.
bool takeOperand(std::string_view text, std::size_t &pos, std::int32_t &value)
{
    std::size_t digits = 0;
    value = 0;
    while (pos + digits < text.size() && text[pos + digits] >= '0' && text[pos + digits] <= '9') {
        if (digits == 3 || (digits == 1 && value == 0))
            return false;
        value = value * 10 + (text[pos + digits] - '0');
        ++digits;
    }
    pos += digits;
    return value >= 1 && value <= MaxOperand;
}

// The fact key at `pos` ("7x8", "58:7"); `pos` is moved past it.
bool takeFactKey(std::string_view text, std::size_t &pos, Fact &fact)
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!takeOperand(text, pos, first) || pos >= text.size() || (text[pos] != 'x' && text[pos] != ':'))
        return false;
    const bool times = text[pos++] == 'x';
    if (!takeOperand(text, pos, second))
        return false;
    fact = times ? Fact::Times(first, second) : Fact::Division(first, second);
    return true;
}

// Whether `text` at `pos` is the literal; `pos` is moved past it. Its length is
// known here, so the comparison is unrolled into a few compares, not a call.
template <std::size_t N> bool takeLiteral(std::string_view text, std::size_t &pos, const char (&literal)[N])
{
    constexpr std::size_t size = N - 1;
    if (pos > text.size() || text.size() - pos < size)
        return false;
    for (std::size_t i = 0; i < size; ++i) {
        if (text[pos + i] != literal[i])
            return false;
    }
    pos += size;
    return true;
}

// Whether `text` at `pos` is `expected`; `pos` is moved past it.
bool takeText(std::string_view text, std::size_t &pos, std::string_view expected)
{
    // Letter by letter: the texts are a few letters, shorter than a call to compare them.
    if (pos > text.size() || text.size() - pos < expected.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (text[pos + i] != expected[i])
            return false;
    }
    pos += expected.size();
    return true;
}

// The kind of practice at `pos` and its tab, told by its first letter (and
// "random" from "review", "table" from "today" by the rest); `pos` is moved past them.
bool takeKind(std::string_view text, std::size_t &pos, PracticeKind &kind)
{
    switch (pos < text.size() ? text[pos] : '\0') {
    case 't':
        kind = PracticeKind::Table;
        if (takeLiteral(text, pos, "table\t"))
            return true;
        kind = PracticeKind::Today;
        return takeLiteral(text, pos, "today\t");
    case 's': kind = PracticeKind::Shown; return takeLiteral(text, pos, "shown\t");
    case 'm': kind = PracticeKind::Missed; return takeLiteral(text, pos, "missed\t");
    case 'c': kind = PracticeKind::Check; return takeLiteral(text, pos, "check\t");
    case 'r':
        kind = PracticeKind::Random;
        if (takeLiteral(text, pos, "random\t"))
            return true;
        kind = PracticeKind::Review;
        return takeLiteral(text, pos, "review\t");
    default: return false;
    }
}

// Digits enough for any answer: 999 x 999 has six.
constexpr std::size_t MaxAnswerDigits = 7;

// The number at `pos` as to_chars writes a non-negative one (digits, no leading
// zero), at most `maxDigits` digits; `pos` is moved past it.
bool takeNumber(std::string_view text, std::size_t &pos, std::int64_t &value, std::size_t maxDigits)
{
    std::size_t digits = 0;
    value = 0;
    while (pos + digits < text.size() && digits <= maxDigits) {
        const unsigned digit = static_cast<unsigned char>(text[pos + digits]) - unsigned {'0'};
        if (digit > 9)
            break;
        value = value * 10 + digit;
        ++digits;
    }
    if (digits == 0 || digits > maxDigits || (digits > 1 && text[pos] == '0'))
        return false;
    pos += digits;
    return true;
}

// Whether the text at `pos` is fact.ExpectedAnswer(), without building that text:
// its numbers read and set beside the fact's. `pos` is moved past it.
bool takeExpectedAnswer(std::string_view text, std::size_t &pos, const Fact &fact)
{
    std::int64_t value = 0;
    if (!takeNumber(text, pos, value, MaxAnswerDigits))
        return false;
    if (fact.kind == FactKind::Times)
        return value == std::int64_t {fact.first} * fact.second;
    const std::int32_t remainder = fact.first % fact.second;
    if (value != fact.first / fact.second)
        return false;
    return remainder == 0
        || (takeText(text, pos, "r") && takeNumber(text, pos, value, MaxAnswerDigits) && value == remainder);
}

void appendNumber(std::string &out, std::int64_t value)
{
    char buffer[24];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

std::string reasonOf(const platform::FileError &error)
{
    return error.Reason().empty() ? error.Description() : error.Reason();
}

// An answer line as FormatAnswerLine writes it, read field by field where each
// must stand: a long log is read without searching any line for its tabs. Its
// fields are left unset until a line is read (no clearing of it per line).
struct AnswerParts {
    std::string_view when;
    std::string_view expected;
    std::string_view typed;
    Day day;
    PracticeKind kind;
    Fact fact;
    bool right;
    std::int64_t ms;
};

bool parseAnswerParts(std::string_view line, AnswerParts &parts)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::size_t WhenSize = 25; // "2026-12-15T09:41:07+01:00"
    if (line.size() <= WhenSize || !isWhenAndTab(line.data()))
        return false;
    const Day day = dayAt(line.data());
    if (day < 0)
        return false;
    parts.when = std::string_view(line.data(), WhenSize);
    parts.day = day;
    std::size_t pos = WhenSize + 1;

    if (!takeKind(line, pos, parts.kind))
        return false;
    if (!takeFactKey(line, pos, parts.fact) || !takeLiteral(line, pos, "\t"))
        return false;
    const std::size_t expectedStart = pos;
    if (!takeExpectedAnswer(line, pos, parts.fact))
        return false;
    parts.expected = std::string_view(line.data() + expectedStart, pos - expectedStart);
    if (!takeLiteral(line, pos, "\t"))
        return false;

    // The typed text, up to the next tab: line ends in it are written as blanks.
    const std::size_t typedStart = pos;
    for (; pos < line.size() && line[pos] != '\t'; ++pos) {
        if (line[pos] == '\r' || line[pos] == '\n')
            return false;
    }
    parts.typed = std::string_view(line.data() + typedStart, pos - typedStart);

    parts.right = pos + 1 < line.size() && line[pos + 1] == 'r';
    if (!takeLiteral(line, pos, "\tright\t") && !takeLiteral(line, pos, "\twrong\t"))
        return false;
    return takeNumber(line, pos, parts.ms, MaxMsDigits) && pos == line.size();
}

} // namespace

const char *PracticeKindName(PracticeKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(KindNames) ? KindNames[index].data() : "";
}

std::optional<PracticeKind> ParsePracticeKind(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(KindNames); ++i) {
        if (name == KindNames[i])
            return static_cast<PracticeKind>(i);
    }
    return std::nullopt;
}

// Days from civil dates in the proleptic Gregorian calendar: the year is counted
// from March, so that the leap day falls at the end of it, in eras of 400 years.
Day DayOf(int year, int month, int day)
{
    const std::int64_t y = std::int64_t {year} - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;                                                // 0 to 399
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;     // 0 to 365
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear; // 0 to 146096
    return era * 146097 + dayOfEra - 719468;
}

std::string DayText(Day day)
{
    const std::int64_t z = day + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t dayOfMonth = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(year), static_cast<int>(month),
        static_cast<int>(dayOfMonth));
    return text;
}

std::optional<Day> ParseDayText(std::string_view text)
{
    const Day day = text.size() == 10 ? dayAt(text.data()) : -1;
    return day >= 0 ? std::optional<Day>(day) : std::nullopt;
}

std::string FactKey(const Fact &fact)
{
    std::string key;
    appendNumber(key, fact.first);
    key += fact.kind == FactKind::Times ? 'x' : ':';
    appendNumber(key, fact.second);
    return key;
}

std::optional<Fact> ParseFactKey(std::string_view key)
{
    std::size_t pos = 0;
    Fact fact;
    if (!takeFactKey(key, pos, fact) || pos != key.size())
        return std::nullopt;
    return fact;
}

std::string FormatAnswerLine(const LoggedAnswer &answer)
{
    std::string line;
    line.reserve(answer.when.size() + answer.expected.size() + answer.typed.size() + 40);
    line += answer.when;
    line += '\t';
    line += PracticeKindName(answer.kind);
    line += '\t';
    line += FactKey(answer.fact);
    line += '\t';
    line += answer.expected;
    line += '\t';
    for (const char c : answer.typed)
        line += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    line += answer.right ? "\tright\t" : "\twrong\t";
    // A time past what a line records (a question left open for days) is written
    // as the longest one, so that the line stays readable.
    appendNumber(line, std::clamp<std::int64_t>(answer.ms, 0, MaxMs));
    return line;
}

std::optional<LoggedAnswer> ParseAnswerLine(std::string_view line)
{
    AnswerParts parts;
    if (!parseAnswerParts(line, parts))
        return std::nullopt;
    LoggedAnswer answer;
    answer.when = parts.when;
    answer.day = parts.day;
    answer.kind = parts.kind;
    answer.fact = parts.fact;
    answer.expected = parts.expected;
    answer.typed = parts.typed;
    answer.right = parts.right;
    answer.ms = parts.ms;
    return answer;
}

std::optional<AnswerFacts> ParseAnswerFacts(std::string_view line)
{
    AnswerParts parts;
    if (!parseAnswerParts(line, parts))
        return std::nullopt;
    return AnswerFacts {parts.day, parts.kind, parts.fact, parts.right, parts.ms};
}

namespace {

// The local time as an answer line writes it: "2026-12-15T09:41:07+01:00"; the
// offset always as hours and minutes, never "Z".
std::string localTimeText(std::time_t now)
{
    std::tm local {};
    char text[40];
    if (!::localtime_r(&now, &local) || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local) == 0)
        return "1970-01-01T00:00:00+00:00";
    std::string written = text;
    written.insert(written.size() - 2, 1, ':');
    return written;
}

} // namespace

std::string LocalTimeNow()
{
    return localTimeText(std::time(nullptr));
}

Day TodayLocal()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (!::localtime_r(&now, &local))
        return 0;
    return DayOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string AnswerLogPath(const std::string &missedFilePath)
{
    constexpr std::string_view Extension = ".mis";
    const std::size_t size = missedFilePath.size();
    if (size < Extension.size())
        return {};
    std::string log = missedFilePath;
    // Letter by letter in the case of the missed-questions file's: M to A, I to N.
    for (std::size_t i = 0; i < Extension.size(); ++i) {
        const char c = missedFilePath[size - Extension.size() + i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != Extension[i])
            return {};
        const bool upper = c != lower;
        const char replacement = ".ans"[i];
        log[size - Extension.size() + i] = upper ? static_cast<char>(replacement - 'a' + 'A') : replacement;
    }
    return log;
}

bool AppendAnswerLine(const std::string &path, const std::string &line)
{
    if (ReadOnlyStart())
        return false;
    std::string oneLine = line;
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    try {
        platform::TextFile log(path, platform::TextFile::Mode::Append);
        // Under the lock, so two programs starting a log write one header between them.
        if (log.AppendEnd() == 0)
            log.WriteLine(AnswerLogHeader + ("\n" + oneLine), platform::TextFile::LineEnd::Lf);
        else
            log.WriteLine(oneLine, platform::TextFile::LineEnd::Lf);
        log.Close();
        return true;
    } catch (const platform::FileError &error) {
        platform::MsgBox(CORE_TEXT("core", "This answer could not be written to the answer log:") + std::string("\n")
                + error.Path() + "\n" + reasonOf(error),
            {}, platform::MsgIcon::Exclamation);
        return false;
    }
}

std::string UserAnswerLogPath()
{
    const std::string &missed = State().UserFilePath;
    return missed.empty() ? std::string() : AnswerLogPath(missed);
}

} // namespace core
