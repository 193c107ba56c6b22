#include "missedfile.h"

#include <algorithm>
#include <limits>

#include "sharedstate.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/program.h"
#include "platform/runtime/textfile.h"

namespace core {

namespace {

constexpr std::int64_t TrimThreshold = 32000;
constexpr char TempFileName[] = "Question.New";

using platform::FileError;
using platform::TextFile;

// The open file of one append; open only while a line is being appended.
TextFile &appendChannel()
{
    static TextFile channel;
    return channel;
}

// An existing ordinary file in dir whose name matches without regard to case;
// the exact name wins over other spellings. Empty when there is none.
std::string findNoCase(const std::string &dir, const std::string &name)
{
    std::vector<platform::DirEntry> entries;
    try {
        entries = platform::ListDirectory(dir);
    } catch (const FileError &) {
        return {};
    }
    const std::string wanted = platform::UCase(name);
    std::string match;
    for (const platform::DirEntry &entry : entries) {
        if (entry.kind != platform::PathKind::Regular)
            continue;
        if (entry.name == name)
            return entry.name;
        if (match.empty() && platform::UCase(entry.name) == wanted)
            match = entry.name;
    }
    return match;
}

// A path as given when it names a file; otherwise the same name in another case.
std::string resolveNoCase(const std::string &path)
{
    if (platform::KindOf(path) != platform::PathKind::Missing)
        return path;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return path;
    const std::string dir = path.substr(0, slash);
    const std::string found = findNoCase(dir, path.substr(slash + 1));
    return found.empty() ? path : dir + "/" + found;
}

std::string reasonOf(const FileError &error)
{
    return error.Reason().empty() ? error.Description() : error.Reason();
}

void reportFileProblem(const std::string &what, const FileError &error)
{
    platform::MsgBox(what + "\n" + error.Path() + "\n" + reasonOf(error), {},
                     platform::MsgIcon::Exclamation);
}

std::int32_t countLines(const std::string &path)
{
    TextFile file(path, TextFile::Mode::Input);
    std::string line;
    std::int32_t count = 0;
    while (file.ReadLine(line)) {
        if (count < std::numeric_limits<std::int32_t>::max())
            ++count;
    }
    file.Close();
    return count;
}

// Writes the newer half of the pupil's file to Question.New, makes it durable and
// puts it in the pupil's file's place in one rename. Until that rename the pupil's
// file is untouched; after it, the file holds the kept lines. Throws FileError.
void halve(const std::string &userPath, std::string &tempPath)
{
    const std::int32_t count = countLines(userPath);
    const std::int32_t half = count / 2;
    if (half == 0)
        return;

    TextFile source(userPath, TextFile::Mode::Input);
    std::string line;
    for (std::int32_t i = 0; i < half && source.ReadLine(line); ++i) {
    }

    const std::string found = findNoCase(State().AppPath, TempFileName);
    tempPath = State().AppPath + "/" + (found.empty() ? std::string(TempFileName) : found);
    // A stale Question.New is removed, not emptied, so its lines never mix in and,
    // should it be a link, the file it points at is never touched.
    try {
        platform::RemoveFile(tempPath);
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound)
            throw;
    }
    TextFile kept(tempPath, TextFile::Mode::Output);
    for (std::int32_t i = half; i < count && source.ReadLine(line); ++i)
        kept.WriteLine(line);
    kept.Sync();
    kept.Close();
    source.Close();

    platform::RenameFile(tempPath, userPath);
    tempPath.clear();
    platform::SyncDirectory(State().AppPath);
}

} // namespace

std::string DataFilePath(const std::string &fileName)
{
    const std::string &dir = State().AppPath;
    const std::string found = findNoCase(dir, fileName);
    return dir + "/" + (found.empty() ? fileName : found);
}

void EnsureMissedFile()
{
    SharedState &state = State();
    state.UserFilePath = DataFilePath(state.UserName + ".MIS");
    if (platform::KindOf(state.UserFilePath) == platform::PathKind::Regular) {
        std::int64_t size = 0;
        try {
            size = platform::FileLength(state.UserFilePath);
        } catch (const FileError &) {
            state.UserFileSize = 0;
            return; // not measured: nothing to decide on
        }
        state.UserFileSize = static_cast<std::int32_t>(
            std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
        if (size >= TrimThreshold)
            TrimMissedFile();
        return;
    }

    state.UserFileSize = 0;
    try {
        // Append never empties a file that another program has put there meanwhile.
        TextFile file(state.UserFilePath, TextFile::Mode::Append);
        file.Close();
    } catch (const FileError &error) {
        reportFileProblem("The missed-questions file could not be created:", error);
    }
}

std::string FormatMissedLine(const std::string &first, const std::string &op,
                             const std::string &second, const std::string &expected,
                             const std::string &typed)
{
    return platform::Trim(first) + op + platform::Trim(second) + " = " + expected + "\t"
        + " ***>  Your answer was " + " (" + typed + ")";
}

void AppendMissedLine(const std::string &line)
{
    // A pasted answer can carry line ends; as blanks they keep one wrong answer
    // on one line of the file.
    std::string oneLine = line;
    std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

    TextFile &channel = appendChannel();
    try {
        channel.Open(State().UserFilePath, TextFile::Mode::Append);
        channel.WriteLine(oneLine);
        channel.Close();
    } catch (const FileError &error) {
        CloseAppendChannel();
        reportFileProblem("This wrong answer could not be written to the missed-questions file:", error);
    }
}

void CloseAppendChannel()
{
    appendChannel() = TextFile();
}

std::int32_t CountMissedLines(const std::string &path)
{
    const std::string file = resolveNoCase(path);
    try {
        return countLines(file);
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound)
            reportFileProblem("The missed-questions file could not be read:", error);
        return 0;
    }
}

std::vector<std::string> ReadMissedLines(const std::string &path)
{
    const std::string file = resolveNoCase(path);
    std::vector<std::string> lines;
    try {
        TextFile input(file, TextFile::Mode::Input);
        std::string line;
        while (input.ReadLine(line))
            lines.push_back(line);
        input.Close();
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound)
            reportFileProblem("The missed-questions file could not be read:", error);
    }
    return lines;
}

void TrimMissedFile()
{
    std::string tempPath;
    try {
        halve(State().UserFilePath, tempPath);
    } catch (const FileError &error) {
        if (!tempPath.empty()) {
            try {
                platform::RemoveFile(tempPath);
            } catch (const FileError &) {
                // Left behind; the next halving empties it before use.
            }
        }
        switch (error.Number()) {
        case platform::ErrFileNotFound:
            break;
        case platform::ErrFileAlreadyOpen:
            CloseAppendChannel();
            break;
        default:
            platform::MsgBox(std::to_string(error.Number()) + error.Description());
            break;
        }
    }
}

} // namespace core
