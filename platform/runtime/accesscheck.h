#pragma once

#include <string>

#include "fileerror.h"

struct stat;

// Who else can change what the program trusts: its control library, the pupils'
// folder that several accounts may share, and links put into that folder. Each
// check looks at the file system as it is now and says why it refuses.
namespace platform {

// Whether a library may be loaded: an ordinary file in a folder, both owned by root
// or by `trustedOwner` (the program file's owner) and writable by nobody else.
// Group write is allowed only through the owner's own private group (a group of
// that name holding nobody else), as Debian gives every account. Links in the path
// are followed first; the file they lead to is what is checked.
bool IsProtectedCodeFile(const std::string &path, unsigned trustedOwner, std::string *why);

// Why the program must not start from where its file lies: another account could
// change the program file or its folder (links resolved), and so the code that
// runs, Qt's plugins taken from that folder included. The same rule as for a
// library; the reason ends with the command that fixes it. Empty when nothing
// stands in the way.
std::string ProgramFolderRefusal(const std::string &programFile, unsigned trustedOwner);

// Whether Qt may look for plugins in the folder at `path`: the folder, each folder
// in it (where Qt looks: platforms/, platformthemes/, ...) and each file in those,
// links resolved, all as a library and its folder must be.
bool IsProtectedPluginFolder(const std::string &path, unsigned trustedOwner, std::string *why);

// Whether the program's data (a translation, a help page) may be taken from `path`
// in the data folder `root`: the file or folder, links resolved, and every folder
// from it up to `root` (root included) as a library and its folder must be. A link
// leading out of `root` is followed, and its target held to the library rule.
bool IsProtectedDataPath(const std::string &root, const std::string &path, unsigned trustedOwner, std::string *why);

// What the program may do with the folder named for the pupils' files.
struct PupilFolderCheck {
    enum Verdict {
        Usable,   // read, written and shared safely
        ReadOnly, // readable but not writable by this account: a read-only start
        Refused,  // the program must not start on it
    };
    Verdict verdict = Refused;
    std::string reason; // why it is refused or read-only, with the command that fixes it
};

// A class folder must exist (it is made by the school, never by the program), be a
// folder this account can read and enter, and keep pupils' files shared safely:
// written by a group only with the set-group-ID bit (so every file gets the group),
// and not writable by all (any account could replace a pupil's file). `account`
// names the running account in the reasons.
PupilFolderCheck CheckPupilFolder(const std::string &path, const std::string &account);

// A symbolic link in the pupils' folder is followed only when it belongs to the
// running account or to root: a link another account put there could lead this
// account's program to a file of its own. For a link already looked at (its
// owner taken from the link's own descriptor): throws ForeignLinkError (75)
// naming the link unless `owner` is the running account or root.
class ForeignLinkError : public FileError {
public:
    using FileError::FileError;
};
void RefuseForeignLinkOwner(const std::string &path, unsigned owner);

// In a class folder (group-writable and set-group-ID) the files this program makes
// are made writable by the folder's group whatever the account's umask, so that
// the other accounts of the class can add to them.
void ShareNewFilesWithGroup(const std::string &folder);

// Whether this account may rewrite the file in its place (a new file renamed over
// it) without taking it over: only the file's owner, or root, who can give the new
// file the old owner.
enum class RewriteRight {
    Allowed,
    NotOwner,    // writable, but another account's: a rewrite would make it ours
    NotWritable, // this account cannot even append to it
};
// Decided on the opened file's own status (fstat of its descriptor).
RewriteRight RewriteRightOf(const struct stat &info);

// The running account's name (its number when it has none).
std::string AccountName();

} // namespace platform
