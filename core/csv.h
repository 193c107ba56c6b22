#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them, for the figures a teacher takes
// to a spreadsheet: fields separated by commas, records ended by CR LF, a field
// quoted when it holds a comma, a double quote, a CR or an LF, its double quotes
// doubled. The text is UTF-8; a file starts with the byte order mark, by which
// spreadsheets tell UTF-8 from the system's own code page.
namespace core {

inline constexpr char CsvByteOrderMark[] = "\xEF\xBB\xBF";

// One field as it stands in a record.
std::string CsvField(std::string_view text);
// One record with its CR LF.
std::string CsvRecord(const std::vector<std::string> &fields);

// Reads CSV text back into records (a byte order mark at the start is skipped; a
// last record may lack its line end). None for text that is not CSV: a quote in
// an unquoted field, text after a closing quote, a quoted field left open.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text);

// Writes the records to `path` (the mark, then each record): through a temporary
// file beside it, renamed into place once complete, so that a failure leaves the
// file at `path` as it was. Gives the reason on failure, empty on success.
std::string WriteCsvFile(const std::string &path, const std::vector<std::vector<std::string>> &records);

} // namespace core
