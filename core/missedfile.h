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
std::string FormatMissedLine(const std::string &first, const std::string &op, const std::string &second,
    const std::string &expected, const std::string &typed);
// Appends the line with CR LF to UserFilePath; line ends inside the line are
// written as blanks. The file is locked while the line is written, so appends and
// halvings by other copies of the program on the same folder never lose or split a
// line. A failure (a file that is not an ordinary one included) is reported to the
// user (file and reason) and the program goes on.
void AppendMissedLine(const std::string &line);
// Closes the append channel should it still be open (the main window's unload).
void CloseAppendChannel();
// A missing file counts 0 lines and reads as no lines. A file that exists but
// cannot be read (a named pipe or another kind of file that is not an ordinary
// one included) is reported to the user and gives what could be read. The name
// is matched without regard to case when the path as given does not exist. CR LF,
// a lone LF and a lone CR each end a line.
std::int32_t CountMissedLines(const std::string &path);
// Tells the user that a pupil's file could not be read to its end, with the file
// and the reason: the one way every reader of the pupils' files says so.
void ReportUnreadablePupilFile(const std::string &path, const std::string &reason);
std::vector<std::string> ReadMissedLines(const std::string &path);
// Keeps the newer half of the lines of UserFilePath. The pupil's file is replaced
// in one step only once the kept lines are safely written; on any failure it keeps
// its old content and Question.New is removed. A file reached through a symbolic
// link is halved where it lives, with Question.New in that folder, and the link
// stays; the file keeps its permissions and, where allowed, its owner.
void TrimMissedFile();

} // namespace core
