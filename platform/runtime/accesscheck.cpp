#include "accesscheck.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "fileerror.h"
#include "filesystem.h"
#include "starttexts.h"

namespace platform {

namespace {

std::string accountOf(uid_t uid)
{
    if (const passwd *entry = ::getpwuid(uid))
        return entry->pw_name;
    return std::to_string(uid);
}

std::string groupOf(gid_t gid)
{
    if (const group *entry = ::getgrgid(gid))
        return entry->gr_name;
    return std::to_string(gid);
}

// The owner's own private group: named after the owner, the owner's primary group,
// and holding no other account. Group write through it lets nobody else in.
bool isPrivateGroup(uid_t owner, gid_t gid)
{
    const passwd *account = ::getpwuid(owner);
    if (!account || account->pw_gid != gid)
        return false;
    const std::string name = account->pw_name;
    const group *entry = ::getgrgid(gid);
    if (!entry || name != entry->gr_name)
        return false;
    for (char **member = entry->gr_mem; member && *member; ++member) {
        if (name != *member)
            return false;
    }
    return true;
}

bool writableByGroup(const struct stat &info)
{
    return (info.st_mode & S_IWGRP) && !isPrivateGroup(info.st_uid, info.st_gid);
}

// Why another account could change the file or folder at `path`; empty when none can.
std::string writableByOthers(const std::string &path, const struct stat &info, unsigned trustedOwner)
{
    if (info.st_uid != 0 && info.st_uid != trustedOwner)
        return FillText(starttext::ForeignOwner, {path, accountOf(info.st_uid)});
    if (info.st_mode & S_IWOTH)
        return FillText(starttext::WritableByEveryAccount, {path});
    if (writableByGroup(info))
        return FillText(starttext::WritableByGroup, {path, groupOf(info.st_gid)});
    return {};
}

// The path with every link resolved; empty, with the reason in `why`, when it
// names nothing.
std::string resolvedOrWhy(const std::string &path, std::string *why)
{
    char real[PATH_MAX];
    if (!::realpath(path.c_str(), real)) {
        *why = path + ": " + std::strerror(errno);
        return {};
    }
    return real;
}

// The folder that holds a resolved path; "/" for the root's own entries.
std::string folderOf(const std::string &resolved)
{
    const std::string parent = DirectoryOf(resolved);
    return parent.empty() ? std::string(1, '/') : parent;
}

// Why another account could change the resolved folder (`folder`) or ordinary
// file at `path`; empty when none can.
std::string problemOf(const std::string &path, bool folder, unsigned trustedOwner)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0 || (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)))
        return FillText(folder ? starttext::NotFolder : starttext::NotOrdinaryFile, {path});
    return writableByOthers(path, info, trustedOwner);
}

// An entry of a resolved folder, resolved: only a link needs looking up.
std::string resolvedEntry(const std::string &folder, std::string_view name)
{
    const std::string path = folder + "/" + std::string(name);
    struct stat info { };
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) ? ResolvePath(path) : path;
}

// A path as one word of a shell command.
std::string shellQuoted(const std::string &path)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool canAccess(const std::string &path, int mode)
{
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

} // namespace

bool IsProtectedCodeFile(const std::string &path, unsigned trustedOwner, std::string *why)
{
    char real[PATH_MAX];
    if (!::realpath(path.c_str(), real)) {
        *why = path + ": " + std::strerror(errno);
        return false;
    }
    const std::string file = real;
    // The root's own files have an empty folder part. (Built as a new string: an
    // assignment of "/" here makes GCC 12 warn falsely at -O3.)
    const std::string parent = DirectoryOf(file);
    const std::string folder = parent.empty() ? std::string(1, '/') : parent;
    struct stat info { };
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *why = FillText(starttext::NotOrdinaryFile, {file});
        return false;
    }
    std::string problem = writableByOthers(file, info, trustedOwner);
    if (problem.empty()) {
        if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            *why = FillText(starttext::NotFolder, {folder});
            return false;
        }
        problem = writableByOthers(folder, info, trustedOwner);
    }
    if (!problem.empty()) {
        *why = FillText(starttext::NotLoaded, {problem});
        return false;
    }
    return true;
}

std::string ProgramFolderRefusal(const std::string &programFile, unsigned trustedOwner)
{
    std::string why;
    const std::string file = resolvedOrWhy(programFile, &why);
    if (file.empty())
        return why;
    // The folder first: it is where another account would put a plugin or a library.
    for (const std::string &path : {folderOf(file), file}) {
        struct stat info { };
        if (::lstat(path.c_str(), &info) != 0)
            return path + ": " + std::strerror(errno);
        const std::string problem = writableByOthers(path, info, trustedOwner);
        if (problem.empty())
            continue;
        const std::string quoted = shellQuoted(path);
        // Another account's file or folder is given to root first: only then does
        // taking the others' write away keep them out.
        const bool foreign = info.st_uid != 0 && info.st_uid != trustedOwner;
        const std::string fix = (foreign ? "chown root: " + quoted + " && " : std::string()) + "chmod go-w " + quoted;
        return FillText(starttext::CodeOthersCanChange, {problem, fix});
    }
    return {};
}

bool IsProtectedPluginFolder(const std::string &path, unsigned trustedOwner, std::string *why)
{
    const std::string folder = resolvedOrWhy(path, why);
    if (folder.empty())
        return false;
    std::string problem = problemOf(folder, true, trustedOwner);
    // Qt looks for plugins one folder down (<folder>/platformthemes/*.so): each such
    // folder and file must be as safe as the folder itself.
    try {
        ForEachDirEntry(folder, [&](std::string_view name, PathKind kind) {
            if (!problem.empty() || kind != PathKind::Directory)
                return;
            const std::string sub = resolvedEntry(folder, name);
            problem = problemOf(sub, true, trustedOwner);
            if (!problem.empty())
                return;
            ForEachDirEntry(sub, [&](std::string_view fileName, PathKind fileKind) {
                if (!problem.empty() || fileKind != PathKind::Regular)
                    return;
                const std::string file = resolvedEntry(sub, fileName);
                problem = problemOf(file, false, trustedOwner);
                // A link may lead to a file in another folder.
                if (problem.empty() && folderOf(file) != sub)
                    problem = problemOf(folderOf(file), true, trustedOwner);
            });
        });
    } catch (const FileError &error) {
        if (problem.empty())
            problem = folder + ": " + error.what();
    }
    if (problem.empty())
        return true;
    *why = FillText(starttext::NotLoaded, {problem});
    return false;
}

bool IsProtectedDataPath(const std::string &root, const std::string &path, unsigned trustedOwner, std::string *why)
{
    const std::string top = resolvedOrWhy(root, why);
    const std::string target = top.empty() ? std::string() : resolvedOrWhy(path, why);
    if (target.empty())
        return false;
    struct stat info { };
    const bool isFolder = ::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    std::string problem = problemOf(target, isFolder, trustedOwner);
    const bool inside = target == top || target.starts_with(top == "/" ? top : top + "/");
    // Each folder up to the data folder: a folder another account can write lets it
    // swap whatever lies below. Out of the data folder, the target's own folder.
    for (std::string folder = target; problem.empty() && folder != top;) {
        folder = folderOf(folder);
        problem = problemOf(folder, true, trustedOwner);
        if (!inside)
            break;
    }
    if (problem.empty())
        return true;
    *why = FillText(starttext::NotLoaded, {problem});
    return false;
}

PupilFolderCheck CheckPupilFolder(const std::string &path, const std::string &account)
{
    using Check = PupilFolderCheck;
    if (path.empty())
        return {Check::Refused, starttext::SettingEmpty};
    if (path[0] != '/')
        return {Check::Refused, FillText(starttext::NotAbsolute, {path})};
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {Check::Refused, FillText(starttext::Missing, {path})};
        return {Check::Refused, FillText(starttext::Unreachable, {path, account, std::strerror(errno)})};
    }
    if (!S_ISDIR(info.st_mode))
        return {Check::Refused, FillText(starttext::NotAFolder, {path})};
    // Sharing first: such a folder is unsafe for every account, whatever this one may do.
    if (info.st_mode & S_IWOTH)
        return {Check::Refused, FillText(starttext::WritableByAll, {path})};
    if (writableByGroup(info) && !(info.st_mode & S_ISGID))
        return {Check::Refused, FillText(starttext::GroupWithoutSetGid, {path})};
    const std::string letIn = "adduser " + account + " " + groupOf(info.st_gid);
    if (!canAccess(path, R_OK | X_OK))
        return {Check::Refused, FillText(starttext::Unreadable, {path, account, letIn})};
    if (!canAccess(path, W_OK))
        return {Check::ReadOnly, FillText(starttext::ReadOnly, {path, account, letIn})};
    return {Check::Usable, {}};
}

void RefuseForeignLinkOwner(const std::string &path, unsigned owner)
{
    if (owner == 0 || owner == ::geteuid())
        return;
    throw ForeignLinkError(ErrPathFileAccess, path, FillText(starttext::ForeignLink, {accountOf(owner)}));
}

void ShareNewFilesWithGroup(const std::string &folder)
{
    struct stat info { };
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    if ((info.st_mode & S_ISGID) && (info.st_mode & S_IWGRP) && !isPrivateGroup(info.st_uid, info.st_gid)) {
        const mode_t mask = ::umask(0);
        ::umask(mask & ~mode_t(S_IWGRP | S_IRGRP));
    }
}

RewriteRight RewriteRightOf(const struct stat &info)
{
    const uid_t self = ::geteuid();
    if (self == 0 || info.st_uid == self)
        return RewriteRight::Allowed;
    // Not the owner: the group's bits apply to a member of the file's group, the
    // others' bits to everyone else.
    bool member = info.st_gid == ::getegid();
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? std::size_t(count) : 0);
    if (!member && count > 0 && ::getgroups(count, groups.data()) == count)
        member = std::find(groups.begin(), groups.end(), info.st_gid) != groups.end();
    const bool writable = (info.st_mode & (member ? S_IWGRP : S_IWOTH)) != 0;
    return writable ? RewriteRight::NotOwner : RewriteRight::NotWritable;
}

std::string AccountName()
{
    return accountOf(::geteuid());
}

} // namespace platform
