#pragma once

#include <string>

#include "textfile.h"

namespace platform {

// Rewrites a text file through a temporary file beside it, then puts the
// temporary in the file's place in one rename, so that at every moment (a crash
// included) the file holds either its old lines or all of its new ones.
//
// The temporary is taken under an exclusive lock, so two rewrites (two programs
// on one folder) never share it: the second waits until the first has renamed or
// removed it, then makes a new one. A temporary found there that nobody holds (one
// left behind by a rewrite that stopped, a link, anything but an empty ordinary
// file of this user) is removed first, the file a link points at left untouched.
// The source is then opened for reading under a shared lock, which waits for an
// append under way and keeps further appends waiting until the rename is done;
// they then go to the new file.
//
// Lock order: the temporary first, then the source. Appends take only the source.
class FileRewrite {
public:
    // Throws FileError; nothing is left behind then. `path` names the file where it
    // really lives (no link); a file that is itself at tempPath is refused.
    FileRewrite(const std::string &path, const std::string &tempPath);
    // Without Commit the temporary is removed and the file is left as it was.
    ~FileRewrite();
    FileRewrite(const FileRewrite &) = delete;
    FileRewrite &operator=(const FileRewrite &) = delete;

    // A file of another account is refused (70) unless this account is root: the
    // renamed temporary would be this account's, and the file must keep its owner.
    //
    // The file being rewritten, open for reading at its first line.
    TextFile &Source() { return source_; }
    // Writes a line, with CR LF (or LF), to the temporary.
    void WriteLine(const std::string &line, TextFile::LineEnd end = TextFile::LineEnd::CrLf)
    {
        temp_.WriteLine(line, end);
    }
    // Writes the source's lines from its read position on to the temporary, each
    // with CR LF, as reading and writing them one by one would.
    void CopyRest() { source_.CopyLinesTo(temp_); }
    // Gives the temporary the file's owner (where allowed) and permissions, makes
    // it durable and renames it to the file's path. Throws FileError; until the
    // rename the file is untouched.
    void Commit();

private:
    void RemoveTemp() noexcept;

    TextFile source_;
    TextFile temp_;
    std::string tempPath_;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    unsigned permissions_ = 0;
    // The temporary's as it was made.
    unsigned tempOwner_ = 0;
    unsigned tempGroup_ = 0;
    unsigned tempPermissions_ = 0;
};

} // namespace platform
