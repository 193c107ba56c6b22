/*
 * Turns a class's chosen tables and settings into the text of a small file and back, and answers
 * whether a given fact belongs to that choice. Reading gathers the lines into one string for
 * ParseClassFacts, which gives either a complete set or an error with its line number; writing
 * goes through FormatClassFacts and replaces the file as a whole. Nothing is kept in memory
 * between calls. A platform::FileError is caught here and comes back as text in the result.
 */
#include "classfacts.h"

#include <algorithm>

#include "answerlog.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filereplace.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/linereader.h"
#include "texts.h"

namespace core {

namespace {

// The file is a few lines; anything much longer is not this file.
constexpr std::int64_t MaxFileSize = 4096;

// Falls back on the description when there is no reason, because WriteClassFacts and
// RemoveClassFacts return an empty string for success.
std::string reasonOf(const platform::FileError &error)
{
    return error.Reason().empty() ? error.Description() : error.Reason();
}

// Gives a view into the same characters, so the text behind it must outlive the result. CR goes
// only from the end, which lets CR LF lines be read like LF ones.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

// Expects trimmed text, so that each pass starts on a word. An empty value gives false; a false
// return can leave some marks set, and ParseClassFacts then drops the whole set.
bool parseTables(std::string_view text, ClassFacts &facts)
{
    bool any = false;
    while (!text.empty()) {
        const std::size_t gap = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, gap);
        text = gap == std::string_view::npos ? std::string_view() : trimmed(text.substr(gap));
        std::int64_t table = 0;
        if (!ParsePlainNumber(word, 2, table) || table < 1 || table > GridSize)
            return false;
        facts.tables[std::size_t(table)] = true;
        any = true;
    }
    return any;
}

// Tables 1 to 20, each at most once, at least one.
bool parseOrder(std::string_view text, std::vector<int> &order)
{
    order.clear();
    while (!text.empty()) {
        const std::size_t gap = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, gap);
        text = gap == std::string_view::npos ? std::string_view() : trimmed(text.substr(gap));
        std::int64_t table = 0;
        // A repeat is refused because a table has one place in the order: "2 10 2" fails at its
        // second 2, with 2 and 10 already in the vector.
        if (!ParsePlainNumber(word, 2, table) || table < 1 || table > GridSize
            || std::find(order.begin(), order.end(), int(table)) != order.end())
            return false;
        order.push_back(int(table));
    }
    return !order.empty();
}

void appendNumbers(std::string &text, const std::vector<int> &numbers)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += std::to_string(numbers[i]);
    }
}

} // namespace

bool ClassFacts::Contains(const Fact &fact) const
{
    auto chosen = [this](std::int32_t table) { return table >= 1 && table <= GridSize && tables[std::size_t(table)]; };
    if (fact.kind == FactKind::Times) {
        // With only table 7 chosen and upTo 12, 7x8 and 8x7 both belong, while 7x13 does not: 13
        // is over the reach, and table 13 is not chosen.
        return (chosen(fact.first) && fact.second >= 1 && fact.second <= upTo)
            || (chosen(fact.second) && fact.first >= 1 && fact.first <= upTo);
    }
    // The quotient is taken without its remainder: with table 7 and upTo 12, 90:7 gives 12 and
    // belongs, while 91:7 gives 13 and does not. The chosen test comes before the division because
    // it rules out a divisor of 0.
    return division && chosen(fact.second) && fact.first >= 0 && fact.first / fact.second <= upTo;
}

bool ClassFacts::AnyTable() const
{
    return std::any_of(tables.begin() + 1, tables.end(), [](bool chosen) { return chosen; });
}

std::string ClassFactsPath(const std::string &folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder + ClassFactsFileName;
    return folder + "/" + ClassFactsFileName;
}

// Writes the tables in ascending order, whatever the order field says. Without a chosen table the
// tables line has no value and ParseClassFacts refuses the text, so AnyTable has to hold first.
std::string FormatClassFacts(const ClassFacts &facts)
{
    std::string text = std::string(ClassFactsHeader) + "\ntables\t";
    bool first = true;
    for (int table = 1; table <= GridSize; ++table) {
        if (!facts.tables[std::size_t(table)])
            continue;
        if (!first)
            text += ' ';
        text += std::to_string(table);
        first = false;
    }
    text += "\ndivision\t";
    text += facts.division ? "yes" : "no";
    text += "\nup-to\t" + std::to_string(facts.upTo) + "\n";
    // The optional lines only when set: a file without them is written as before.
    if (!facts.order.empty()) {
        text += "order\t";
        appendNumbers(text, facts.order);
        text += '\n';
    }
    if (facts.today.length)
        text += "today-length\t" + SessionLengthText(*facts.today.length) + "\n";
    // Tests whether a number is set, not its value, so a chosen 0 is written too and stays
    // distinct from the default.
    if (facts.today.newFactsADay)
        text += "today-new-facts\t" + std::to_string(*facts.today.newFactsADay) + "\n";
    if (facts.today.openAtSignIn)
        text += std::string("today-at-sign-in\t") + (*facts.today.openAtSignIn ? "yes" : "no") + "\n";
    return text;
}

ClassFactsRead ParseClassFacts(std::string_view text)
{
    ClassFactsRead read;
    read.found = true;
    ClassFacts facts;
    bool seenTables = false, seenDivision = false, seenUpTo = false, seenHeader = false;
    bool seenOrder = false;
    int lineNumber = 0;
    // Returns a copy of read with the error filled in. As read.facts is set only after the last
    // check, a failed parse never hands out half a set.
    auto fail = [&read, &lineNumber](const std::string &why) {
        read.error = "line " + std::to_string(lineNumber) + ": " + why;
        return read;
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!seenHeader) {
            // The first line has to be the header, so even a blank line before it is refused;
            // later blank lines are skipped but still counted.
            if (line != ClassFactsHeader)
                return fail(CORE_TEXT("core", "this is not a class's facts file"));
            seenHeader = true;
            continue;
        }
        if (line.empty())
            continue;
        const std::size_t tab = line.find_first_of(" \t");
        const std::string_view key = line.substr(0, tab);
        const std::string_view value = tab == std::string_view::npos ? std::string_view() : trimmed(line.substr(tab));
        if (key == "tables") {
            if (seenTables || !parseTables(value, facts))
                return fail(CORE_TEXT("core", "the tables should be numbers from 1 to 20, each given once"));
            seenTables = true;
        } else if (key == "division") {
            if (seenDivision || (value != "yes" && value != "no"))
                return fail(CORE_TEXT("core", "division should be yes or no"));
            facts.division = value == "yes";
            seenDivision = true;
        } else if (key == "up-to") {
            std::int64_t upTo = 0;
            if (seenUpTo || !ParsePlainNumber(value, 2, upTo)
                || std::find(ClassFactsReaches.begin(), ClassFactsReaches.end(), upTo) == ClassFactsReaches.end())
                return fail(CORE_TEXT("core", "up-to should be 10, 12 or 20"));
            facts.upTo = int(upTo);
            seenUpTo = true;
        } else if (key == "order") {
            if (seenOrder || !parseOrder(value, facts.order))
                return fail(CORE_TEXT("core", "the order should be numbers from 1 to 20, each given once"));
            seenOrder = true;
        } else if (key == "today-length") {
            // The optional doubles as the mark for a line already seen: a second today-length
            // fails the first test, an unreadable value the second. The new-facts line works the
            // same way, and 0 counts as set there.
            if (facts.today.length || !(facts.today.length = ParseSessionLength(value)))
                return fail(CORE_TEXT("core", "today-length should be 3, 5 or 10 minutes, or 10 to 200 answers"));
        } else if (key == "today-new-facts") {
            if (facts.today.newFactsADay || !(facts.today.newFactsADay = ParseNewFactsADay(value)))
                return fail(CORE_TEXT("core", "today-new-facts should be a number from 0 to 8"));
        } else if (key == "today-at-sign-in") {
            if (facts.today.openAtSignIn || (value != "yes" && value != "no"))
                return fail(CORE_TEXT("core", "today-at-sign-in should be yes or no"));
            facts.today.openAtSignIn = value == "yes";
        } else {
            return fail(CORE_TEXT("core", "unknown setting"));
        }
    }
    if (!seenHeader) {
        lineNumber = 1;
        return fail(CORE_TEXT("core", "the file is empty"));
    }
    if (!seenTables || !seenDivision || !seenUpTo) {
        ++lineNumber;
        return fail(CORE_TEXT("core", "the tables, division and up-to lines should all be there"));
    }
    // Checked after the loop because the order line may stand above the tables line. parseOrder
    // has already kept the numbers within the array.
    for (const int table : facts.order) {
        if (!facts.tables[std::size_t(table)]) {
            ++lineNumber;
            return fail(CORE_TEXT("core", "the order should list only the class's tables"));
        }
    }
    read.facts = facts;
    return read;
}

ClassFactsRead ReadClassFacts(const std::string &folder)
{
    const std::string path = ClassFactsPath(folder);
    platform::LineReader reader;
    ClassFactsRead read;
    try {
        reader.Open(path);
        read.found = true;
        std::string text, line;
        for (;;) {
            const platform::LineReader::Read got = reader.Next(&line, MaxFileSize);
            if (got == platform::LineReader::Read::End)
                break;
            if (got != platform::LineReader::Read::Line || text.size() + line.size() > MaxFileSize) {
                read.error = CORE_TEXT("core", "the file is too long to be a class's facts file");
                return read;
            }
            text += line;
            text += '\n';
        }
        return ParseClassFacts(text);
    } catch (const platform::FileError &error) {
        // A missing file is the normal case of a class without a choice: found stays false and
        // error empty. Any other failure is reported as a file that is there but cannot be used.
        if (error.Number() == platform::ErrFileNotFound)
            return ClassFactsRead {};
        read.found = true;
        read.error = reasonOf(error);
        return read;
    }
}

std::string ClassFactsProblem(const std::string &path, const std::string &error)
{
    return "The class's facts file " + path + " could not be used (" + error + "), so every fact is practised.";
}

std::string WriteClassFacts(const std::string &folder, const ClassFacts &facts)
{
    try {
        platform::ReplaceFile(ClassFactsPath(folder), FormatClassFacts(facts));
    } catch (const platform::FileError &error) {
        return reasonOf(error);
    }
    return {};
}

std::string RemoveClassFacts(const std::string &folder)
{
    try {
        platform::RemoveFile(ClassFactsPath(folder));
    } catch (const platform::FileError &error) {
        // A file already gone is what the caller wants, so it counts as success.
        if (error.Number() != platform::ErrFileNotFound)
            return reasonOf(error);
    }
    return {};
}

} // namespace core
