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
// Appends the line with CR LF to UserFilePath; line ends inside the line are
// written as blanks. A failure is reported to the user (file and reason) and the
// program goes on.
void AppendMissedLine(const std::string &line);
// Closes the append channel should it still be open (the main window's unload).
void CloseAppendChannel();
// A missing file counts 0 lines and reads as no lines. A file that exists but
// cannot be read is reported to the user and gives what could be read. The name
// is matched without regard to case when the path as given does not exist.
std::int32_t CountMissedLines(const std::string &path);
std::vector<std::string> ReadMissedLines(const std::string &path);
// Keeps the newer half of the lines of UserFilePath. The pupil's file is replaced
// in one step only once the kept lines are safely written; on any failure it keeps
// its old content and Question.New is removed.
void TrimMissedFile();

} // namespace core
