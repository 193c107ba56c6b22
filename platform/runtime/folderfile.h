#pragma once

#include <string>

struct stat;

// Files of a folder that other accounts share, reached through the folder's
// descriptor. A step opens the folder once and names every file relative to it
// (openat, fstatat, renameat, unlinkat, never following a link it has not
// checked), and decides on what it opened (fstat of that descriptor), never on
// the path looked up again: another account can swap a name between two look-ups,
// not the file behind a descriptor.
namespace platform {

// A folder held open for the steps of one operation.
class Folder {
public:
    // Opens the folder at `path` ("" is the current folder). Throws FileError.
    explicit Folder(const std::string &path);
    // Opens `relative` (a folder named from `parent`, links followed: it is named by
    // a link its own account made) as a folder.
    Folder(const Folder &parent, const std::string &relative);
    ~Folder();
    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    int Fd() const { return fd_; }
    const std::string &Path() const { return path_; }
    // The path of a file of this folder, for messages.
    std::string PathOf(const std::string &name) const;

private:
    int fd_ = -1;
    std::string path_;
};

// The folder part and the name of a path ("dir/name" -> "dir" and "name"; "name"
// -> "." and "name"; "/name" -> "/" and "name").
std::string FolderPartOf(const std::string &path);
std::string NameOf(const std::string &path);

// Where an opened file lives: the name in the folder it was asked for, and, when
// that name was a link of this account or root, the link's target as read from
// the link itself (relative to that folder when not absolute).
struct OpenedAt {
    std::string linkTarget; // empty: the name was the file itself
};

// Opens `name` in `folder` as an ordinary file, never waiting (O_NONBLOCK). A
// name that is a symbolic link is followed only when the link belongs to this
// account or to root: the link itself is opened (O_PATH), its owner taken from
// that descriptor and its target read from it, and the target opened once; a
// link is never followed to create a file. Anything but an ordinary file is
// refused (75) before a byte is read or written, and so is a file with other
// names (hard links) when it is opened for writing: writing it would change a file
// another account could have linked there. Throws FileError; `info` is the opened
// file's.
int OpenAt(const Folder &folder, const std::string &name, int flags, struct stat &info, OpenedAt *where = nullptr);

// The single places where the file layer's steps meet the system: each asks the
// fault hook first and then makes the call, so that a test that fails a step and
// a test that records the steps both see exactly the calls made.
void SyncFd(int fd, const std::string &path);
void SyncFolder(const Folder &folder);
void RenameAt(const Folder &folder, const std::string &from, const std::string &to);
void UnlinkAt(const Folder &folder, const std::string &name);

// Removes `name` from `folder` only while it is still the file `made` (device and
// inode): a step removes nothing but a file it made itself. Never throws.
void UnlinkIfSame(const Folder &folder, const std::string &name, const struct stat &made) noexcept;

// Whether `name` in `folder` (links followed when `follow`) is the file `info`.
bool IsSameEntry(const Folder &folder, const std::string &name, const struct stat &info, bool follow);

// Whether `name` in `folder`, links followed, is an ordinary file.
bool IsOrdinaryFileAt(const Folder &folder, const std::string &name);

} // namespace platform
