/*
 * Turns rows of text into CSV bytes and back. Writing is nested: the file writer builds the whole
 * text in memory, record by record and field by field, before it touches the disk. Reading is one
 * pass with a single index that gathers a field, then a record, then the list. The functions share
 * no state.
 */
#include "csv.h"

#include "platform/runtime/fileerror.h"
#include "platform/runtime/filereplace.h"

namespace core {

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRecord(const std::vector<std::string> &fields)
{
    // With no fields this is a bare CR LF, which ParseCsv reads back as one record holding one
    // empty field.
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        record += CsvField(fields[i]);
    }
    record += "\r\n";
    return record;
}

std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text)
{
    if (text.substr(0, 3) == CsvByteOrderMark)
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"') {
            // A quoted field: runs to the quote that is not doubled.
            ++at;
            for (;;) {
                if (at >= text.size())
                    return std::nullopt;
                if (text[at] == '"') {
                    // A doubled quote stands for one and the field goes on: "a""b" gives a"b.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at++];
            }
            if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n')
                return std::nullopt;
        } else {
            while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
                if (text[at] == '"')
                    return std::nullopt;
                field += text[at++];
            }
        }
        record.push_back(std::move(field));
        field.clear();
        if (at >= text.size())
            break;
        if (text[at] == ',') {
            ++at;
            // The loop ends here, so the empty field after a final comma is added now: "a," gives
            // two fields.
            if (at == text.size())
                record.emplace_back();
            continue;
        }
        // A record's end: CR LF, or a lone LF or CR as other programs write them.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        ++at;
        records.push_back(std::move(record));
        // A moved-from vector has no promised content, so it is emptied before reuse.
        record.clear();
    }
    // Only text without a final line end leaves a record here; empty text gives an empty list, not
    // none.
    if (!record.empty())
        records.push_back(std::move(record));
    return records;
}

std::string WriteCsvFile(const std::string &path, const std::vector<std::vector<std::string>> &records)
{
    std::string bytes = CsvByteOrderMark;
    for (const std::vector<std::string> &record : records)
        bytes += CsvRecord(record);
    try {
        platform::ReplaceFile(path, bytes);
    } catch (const platform::FileError &error) {
        // Falls back to the description, as an empty result would mean success.
        return error.Reason().empty() ? error.Description() : error.Reason();
    }
    return {};
}

} // namespace core
