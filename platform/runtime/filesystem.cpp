/*
 * Looks up, renames, removes and lists files by path. A failed length, rename, removal or listing
 * throws a FileError, while KindOf and ResolvePath turn failure into an ordinary result. Listings
 * share one loop, readDir, which hands entries to a callable: ListDirectory collects them through
 * ForEachDirEntry, and FindDirEntry stops at its match. Nothing is kept between calls.
 */
#include "filesystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "fileerror.h"
#include "filefaults.h"
#include "folderfile.h"

namespace platform {

PathKind KindOf(const std::string &path)
{
    struct stat info { };
    // A stat that fails for another reason, such as a folder that may not be searched, counts as
    // Missing too.
    if (::stat(path.c_str(), &info) != 0)
        return PathKind::Missing;
    if (S_ISREG(info.st_mode))
        return PathKind::Regular;
    if (S_ISDIR(info.st_mode))
        return PathKind::Directory;
    return PathKind::Other;
}

std::int64_t FileLength(const std::string &path)
{
    CheckFileFault(FileOp::Length, path);
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        throw FileError::FromErrno(errno, path);
    return static_cast<std::int64_t>(info.st_size);
}

void RemoveFile(const std::string &path)
{
    // The name is removed from its folder, opened once; never a file a link there leads to.
    const Folder folder(FolderPartOf(path));
    UnlinkAt(folder, NameOf(path));
}

void RenameFile(const std::string &from, const std::string &to)
{
    CheckFileFault(FileOp::Rename, from);
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw FileError::FromErrno(errno, from);
}

std::vector<DirEntry> ListDirectory(const std::string &dir)
{
    std::vector<DirEntry> entries;
    ForEachDirEntry(dir, [&entries](std::string_view name, PathKind kind) {
        entries.push_back({std::string(name), kind});
    });
    return entries;
}

namespace {

// The kind of a folder's entry: from the listing where it says, else (a link,
// or a file system that does not say) by a stat of the path.
PathKind kindOfEntry(const std::string &where, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_REG: return PathKind::Regular;
    case DT_DIR: return PathKind::Directory;
    case DT_UNKNOWN:
    case DT_LNK: return KindOf(where + "/" + entry.d_name);
    default: return PathKind::Other;
    }
}

// Reads the folder's entries ("." and ".." left out) and hands each to `take`
// until it returns false.
template <typename Take> void readDir(const std::string &dir, Take take)
{
    CheckFileFault(FileOp::List, dir);
    // An empty name stands for the root, matching what DirectoryOf gives for "/x".
    const std::string where = dir.empty() ? "/" : dir;
    std::unique_ptr<DIR, int (*)(DIR *)> handle(::opendir(where.c_str()), &::closedir);
    // A missing folder is reported as ENOTDIR, which keeps it apart from a missing file.
    if (!handle)
        throw FileError::FromErrno(errno == ENOENT ? ENOTDIR : errno, dir);

    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart; a
        // stat made by `take` for the previous entry may have left a value there.
        errno = 0;
        const dirent *entry = ::readdir(handle.get());
        if (!entry) {
            if (errno != 0)
                throw FileError::FromErrno(errno, dir);
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (!take(where, *entry, name))
            break;
    }
}

} // namespace

void ForEachDirEntry(const std::string &dir, const std::function<void(std::string_view name, PathKind kind)> &take)
{
    readDir(dir, [&take](const std::string &where, const dirent &entry, std::string_view name) {
        take(name, kindOfEntry(where, entry));
        return true;
    });
}

std::string FindDirEntry(const std::string &dir, PathKind kind, const std::function<bool(std::string_view name)> &match)
{
    std::string found;
    readDir(dir, [&](const std::string &where, const dirent &entry, std::string_view name) {
        // The name is tested first, as kindOfEntry may cost a stat; a matching name of another
        // kind does not end the search.
        if (!match(name) || kindOfEntry(where, entry) != kind)
            return true;
        found = name;
        return false;
    });
    return found;
}

std::string ResolvePath(const std::string &path)
{
    // Given no buffer, realpath allocates the result with malloc, hence the release with free.
    std::unique_ptr<char, void (*)(void *)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

std::string DirectoryOf(const std::string &path)
{
    // Only the last separator counts: "a/b/" gives "a/b", and "/x" gives "", where FolderPartOf
    // gives "/".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return path.substr(0, slash);
}

} // namespace platform
