#include "program.h"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "filesystem.h"

namespace platform {

namespace {

struct ProgramServices {
    std::string programPath;
    std::string pupilFolder;
    bool pupilFolderNamed = false;
    MessageBoxHandler messageBox;
    EndHandler end;
    bool endRequested = false;
};

ProgramServices &services()
{
    static ProgramServices s;
    return s;
}

std::string currentDirectory()
{
    std::string buffer(PATH_MAX, '\0');
    if (!::getcwd(buffer.data(), buffer.size()))
        return {};
    buffer.resize(buffer.find('\0'));
    return buffer;
}

// Removes "." segments, empty segments and "name/.." pairs without touching the
// file system, so symbolic links stay as they were given.
std::string normalize(const std::string &absolute)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= absolute.size()) {
        std::size_t slash = absolute.find('/', start);
        if (slash == std::string::npos)
            slash = absolute.size();
        const std::string part = absolute.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string &part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

std::string runningExecutable()
{
    std::string buffer(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

// Where the shell found a program started by bare name: the first executable
// ordinary file of that name along PATH, as spelt there (links kept).
std::string searchPath(const std::string &name)
{
    const char *searchList = std::getenv("PATH");
    if (!searchList)
        return {};
    const std::string list = searchList;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t colon = list.find(':', start);
        if (colon == std::string::npos)
            colon = list.size();
        // An empty entry means the current folder.
        const std::string dir = colon > start ? list.substr(start, colon - start) : std::string(".");
        const std::string candidate = dir + "/" + name;
        if (KindOf(candidate) == PathKind::Regular && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = colon + 1;
    }
    return {};
}

// The start path as given: a bare name looked up along PATH, made absolute,
// dot segments removed, links kept.
std::string pathAsGiven(const std::string &startPath)
{
    std::string path = startPath;
    if (!path.empty() && path.find('/') == std::string::npos) {
        // Started through the search path: the folder the shell found it in.
        path = searchPath(path);
        if (path.empty())
            path = runningExecutable();
    }
    if (!path.empty() && path[0] != '/')
        path = currentDirectory() + "/" + path;
    return path.empty() ? std::string() : normalize(path);
}

// Both paths, links followed, name one file (hard links included).
bool sameFile(const std::string &a, const std::string &b)
{
    struct stat sa { };
    struct stat sb { };
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

// Where the running file really is, links followed.
std::string resolved(const std::string &path)
{
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer))
        return buffer;
    // /proc/self/exe of a program file replaced on disk since it started: the link
    // text still names where it was, marked " (deleted)".
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
    if (length <= 0)
        return path;
    target.resize(static_cast<std::size_t>(length));
    const std::string deleted = " (deleted)";
    if (target.size() > deleted.size() && target.ends_with(deleted))
        target.resize(target.size() - deleted.size());
    return target;
}

} // namespace

void SetProgramPath(const std::string &path)
{
    services().programPath = pathAsGiven(path);
}

std::string ProgramPathFromStart(const std::string &startPath, const std::string &runningExecutable)
{
    const std::string given = pathAsGiven(startPath);
    if (!given.empty() && sameFile(given, runningExecutable))
        return given;
    return resolved(runningExecutable);
}

void SetProgramPathFromStart(const std::string &startPath)
{
    services().programPath = ProgramPathFromStart(startPath, "/proc/self/exe");
}

std::string ProgramDirectory()
{
    std::string path = services().programPath;
    if (path.empty())
        path = runningExecutable();
    if (path.empty())
        return currentDirectory();
    return DirectoryOf(path);
}

std::string CodeFile()
{
    std::string path = services().programPath;
    if (path.empty())
        path = runningExecutable();
    char real[PATH_MAX];
    // A recorded path that names no file (a test driver's scratch place) stays as given.
    if (!path.empty() && ::realpath(path.c_str(), real))
        path = real;
    return path;
}

std::string CodeDirectory()
{
    const std::string path = CodeFile();
    return path.empty() ? currentDirectory() : DirectoryOf(path);
}

std::string DataDirectory()
{
    const std::string code = CodeDirectory();
    const std::string parent = DirectoryOf(code);
    const auto lastName = [](const std::string &path) { return path.substr(path.rfind('/') + 1); };
    // Only these two: a folder looked for higher up (../../share/tavrin of a build
    // in /tmp) could be one that any account can make.
    if (lastName(code) == "tavrin" && lastName(parent) == "lib")
        return DirectoryOf(parent) + "/share/tavrin";
    return parent + "/share/tavrin";
}

unsigned ProgramFileOwner()
{
    struct stat info { };
    if (::stat("/proc/self/exe", &info) != 0)
        return 0;
    return info.st_uid;
}

void SetPupilFolder(const std::string &folder)
{
    services().pupilFolder = folder;
    services().pupilFolderNamed = true;
}

std::string PupilFolder()
{
    return services().pupilFolderNamed ? services().pupilFolder : ProgramDirectory();
}

std::string DefaultMessageTitle()
{
    return "Tavrin";
}

void MsgBox(const std::string &text, const std::string &title, MsgIcon icon)
{
    const MessageBoxRequest request {text, title, icon};
    if (services().messageBox) {
        services().messageBox(request);
        return;
    }
    std::cerr << (title.empty() ? DefaultMessageTitle() : title) << ": " << text << std::endl;
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    services().messageBox = std::move(handler);
}

void EndProgram()
{
    services().endRequested = true;
    if (services().end)
        services().end();
}

bool EndRequested()
{
    return services().endRequested;
}

void SetEndHandler(EndHandler handler)
{
    services().end = std::move(handler);
}

void ResetEndRequest()
{
    services().endRequested = false;
}

} // namespace platform
