#pragma once

#include <string>

#include "accesscheck.h"
#include "folderfile.h"
#include "textfile.h"

namespace platform {

// Rewrites a text file through a temporary file beside it, then puts the
// temporary in the file's place in one rename, so that at every moment (a crash
// included) the file holds either its old lines or all of its new ones.
//
// Every step works through the folders opened once (Folder, OpenAt): the file is
// opened first and everything after is decided on that descriptor. A name that is
// a link of this account or root is followed (the link read once), and the
// temporary and the rename then live in the folder the link leads to, so the link
// stays a link and the rename stays within one folder; another account's link is
// refused. The temporary is made without following a link, and only the
// temporary this rewrite holds is ever renamed or removed.
//
// The temporary is taken under an exclusive lock, so two rewrites (two programs
// on one folder) never share it: the second waits (at most LockWait) until the
// first has renamed or removed it, then makes a new one. A temporary found there
// that nobody holds (one left behind by a rewrite that stopped, a link, anything
// but an empty ordinary file of this user) has its name removed first, the file a
// link points at left untouched. The source is then locked for reading, which
// waits for an append under way and keeps further appends waiting until the
// rename is done; they then go to the new file.
//
// Lock order: the temporary first, then the source. Appends take only the source.
class FileRewrite {
public:
    // Opens the file at `path`; `tempName` is the temporary's bare name. When this
    // account may not rewrite the file (Right() says why) nothing more is done and
    // the rewrite must not be used. Throws FileError; nothing is left behind then.
    // A file that is itself the temporary is refused.
    FileRewrite(const std::string &path, const std::string &tempName);
    // Without Commit the temporary is removed and the file is left as it was.
    ~FileRewrite();
    FileRewrite(const FileRewrite &) = delete;
    FileRewrite &operator=(const FileRewrite &) = delete;

    // Whether this account may rewrite the opened file: only its owner (or root),
    // so that the file keeps its owner.
    RewriteRight Right() const { return right_; }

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
    // it durable and renames it to the file's name. Throws FileError; until the
    // rename the file is untouched.
    void Commit();

private:
    void takeTemporary();
    void RemoveTemp() noexcept;

    Folder folder_; // where the file's name was asked for
    std::string name_;
    Folder realFolder_; // where the file really lives
    std::string realName_;
    std::string tempName_;
    RewriteRight right_ = RewriteRight::Allowed;
    TextFile source_;
    TextFile temp_;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    unsigned permissions_ = 0;
    // The temporary's as it was made.
    unsigned tempOwner_ = 0;
    unsigned tempGroup_ = 0;
    unsigned tempPermissions_ = 0;
};

} // namespace platform
