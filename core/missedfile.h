#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// The path of a file in AppPath, with the name matched without regard to case:
// an existing "bob.mis" is returned for "BOB.MIS"; when no file matches, the
// name is joined to AppPath as given.
std::string DataFilePath(const std::string &fileName);

void EnsureMissedFile();
std::string FormatMissedLine(const std::string &first, const std::string &op,
                             const std::string &second, const std::string &expected,
                             const std::string &typed);
// Appends the line with CR LF to UserFilePath. A failure is reported to the user
// (file and reason) and the program goes on.
void AppendMissedLine(const std::string &line);
// A missing file counts 0 lines and reads as no lines.
std::int32_t CountMissedLines(const std::string &path);
std::vector<std::string> ReadMissedLines(const std::string &path);
void TrimMissedFile();

} // namespace core
