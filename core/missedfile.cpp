#include "missedfile.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/accesscheck.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filerewrite.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/program.h"
#include "platform/runtime/textfile.h"
#include "sharedstate.h"
#include "startup.h"
#include "texts.h"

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
// the exact name wins over other spellings. Empty when there is none. The exact
// name is tried first with one stat, so that the folder (which may hold thousands
// of entries) is read only when it is not there, and then only up to the first
// match, each name compared where it stands.
std::string findNoCase(const std::string &dir, const std::string &name)
{
    if (platform::KindOf(dir + "/" + name) == platform::PathKind::Regular)
        return name;
    const std::string wanted = platform::UCase(name);
    // As UCase has it: ASCII letters only.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    try {
        return platform::FindDirEntry(dir, platform::PathKind::Regular, [&](std::string_view entry) {
            if (entry.size() != wanted.size())
                return false;
            for (std::size_t i = 0; i < entry.size(); ++i) {
                if (upper(entry[i]) != wanted[i])
                    return false;
            }
            return true;
        });
    } catch (const FileError &) {
        return {};
    }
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
    platform::MsgBox(what + "\n" + error.Path() + "\n" + reasonOf(error), {}, platform::MsgIcon::Exclamation);
}

std::int32_t clampCount(std::int64_t count)
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

// Keeps the newer half of the lines of the pupil's file, open in `rewrite`. The
// kept lines are written to Question.New beside the file where it really lives
// (the target of the account's own link, so the link stays a link and the rename
// stays within one folder), made durable, and put in the file's place in one
// rename; until then the file is untouched, and appends by other programs wait
// and then go to the new file. Memory stays flat: one pass counts the line ends
// in the buffer, a second skips the older half by its line ends and copies the
// rest a buffer at a time (each line ending in CR LF). Throws FileError.
void halve(platform::FileRewrite &rewrite)
{
    platform::TextFile &source = rewrite.Source();
    const std::int64_t count = source.CountLines();
    const std::int64_t half = count / 2;
    if (half == 0)
        return; // the rewrite is dropped: the file stays as it is
    source.Rewind();
    source.SkipLines(half);
    rewrite.CopyRest();
    rewrite.Commit();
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
    if (ReadOnlyStart())
        return;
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
        state.UserFileSize
            = static_cast<std::int32_t>(std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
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
        reportFileProblem(CORE_TEXT("core", "The missed-questions file could not be created:"), error);
    }
}

std::string FormatMissedLine(const std::string &first, const std::string &op, const std::string &second,
    const std::string &expected, const std::string &typed)
{
    return platform::Trim(first) + op + platform::Trim(second) + " = " + expected + "\t" + " ***>  Your answer was "
        + " (" + typed + ")";
}

void AppendMissedLine(const std::string &line)
{
    if (ReadOnlyStart())
        return;
    // A pasted answer can carry line ends; as blanks they keep one wrong answer
    // on one line of the file. Only such a line is copied to change it.
    const bool hasLineEnd = line.find_first_of("\r\n") != std::string::npos;
    std::string oneLine;
    if (hasLineEnd) {
        oneLine = line;
        std::replace_if(
            oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    }

    TextFile &channel = appendChannel();
    try {
        channel.Open(State().UserFilePath, TextFile::Mode::Append);
        channel.WriteLine(hasLineEnd ? oneLine : line);
        channel.Close();
    } catch (const FileError &error) {
        CloseAppendChannel();
        reportFileProblem(
            CORE_TEXT("core", "This wrong answer could not be written to the missed-questions file:"), error);
    }
}

void CloseAppendChannel()
{
    appendChannel() = TextFile();
}

void ReportUnreadablePupilFile(const std::string &path, const std::string &reason)
{
    platform::MsgBox(
        CORE_TEXT("core", "The missed-questions file could not be read:") + std::string("\n") + path + "\n" + reason,
        {}, platform::MsgIcon::Exclamation);
}

std::int32_t CountMissedLines(const std::string &path)
{
    const std::string file = resolveNoCase(path);
    try {
        TextFile input(file, TextFile::Mode::Input);
        const std::int64_t count = input.CountLines();
        input.Close();
        return clampCount(count);
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound)
            ReportUnreadablePupilFile(error.Path(), reasonOf(error));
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
            ReportUnreadablePupilFile(error.Path(), reasonOf(error));
    }
    return lines;
}

void TrimMissedFile()
{
    if (ReadOnlyStart())
        return;
    const std::string &path = State().UserFilePath;
    try {
        // Everything below is decided on the file this opens: its owner, and whether
        // a link led to it (only this account's or root's is followed). On a failure
        // the rewrite removes Question.New again, so none stays behind.
        platform::FileRewrite rewrite(path, TempFileName);
        // Only the file's owner (or root) halves it, so that it keeps its owner; a
        // file this account may append to is halved when its owner's account signs
        // the pupil in, one it cannot write is reported as an append to it would be.
        switch (rewrite.Right()) {
        case platform::RewriteRight::Allowed: break;
        case platform::RewriteRight::NotOwner: return;
        case platform::RewriteRight::NotWritable:
            reportFileProblem(CORE_TEXT("core", "The missed-questions file was not halved:"),
                FileError(platform::ErrPermissionDenied, path,
                    CORE_TEXT("core", "it belongs to another account and this account cannot write it")));
            return;
        }
        halve(rewrite);
    } catch (const platform::ForeignLinkError &error) {
        reportFileProblem(CORE_TEXT("core", "The missed-questions file was not halved:"), error);
    } catch (const FileError &error) {
        switch (error.Number()) {
        case platform::ErrFileNotFound: break;
        case platform::ErrFileAlreadyOpen: CloseAppendChannel(); break;
        default:
            // The number and the description run together with no separator ("61Disk
            // full"), under the default title: the halving's message has always read so.
            platform::MsgBox(std::to_string(error.Number()) + error.Description());
            break;
        }
    }
}

} // namespace core
