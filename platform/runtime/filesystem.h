#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PathKind { Missing, Regular, Directory, Other };

// What the path names, following symbolic links. Never throws.
PathKind KindOf(const std::string &path);

// Length in bytes of a file; error 53 when it does not exist.
std::int64_t FileLength(const std::string &path);

// Deletes a file; error 53 when it does not exist.
void RemoveFile(const std::string &path);

// Renames a file in one atomic step; an existing file at `to` is replaced.
void RenameFile(const std::string &from, const std::string &to);

struct DirEntry {
    std::string name;
    PathKind kind = PathKind::Other;
};

// The entries of a folder, bare names, in the order the file system returns them
// (not sorted); "." and ".." are left out.
std::vector<DirEntry> ListDirectory(const std::string &dir);

// The same entries handed to `take` one at a time as they are read, none of them
// kept: for a caller that keeps only some of a folder of thousands. The name is
// valid during the call. Throws FileError as ListDirectory does, possibly after
// some entries were handed on.
void ForEachDirEntry(const std::string &dir, const std::function<void(std::string_view name, PathKind kind)> &take);

// The first entry of the folder whose name `match` accepts and whose kind (a link
// followed) is `kind`, the folder read only until it is found: a look-up of one
// name in a folder of thousands keeps nothing and stops at its match. The kind is
// looked up only for names that match. Empty when there is none; throws FileError
// as ListDirectory does.
std::string FindDirEntry(
    const std::string &dir, PathKind kind, const std::function<bool(std::string_view name)> &match);

// The path with every symbolic link in it resolved, so that it names the file
// where it really lives; the path as given when it cannot be resolved (a missing
// file, a dangling link).
std::string ResolvePath(const std::string &path);

// The folder part of a path, without a trailing separator ("" for "/x").
std::string DirectoryOf(const std::string &path);

} // namespace platform
