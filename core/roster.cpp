#include "roster.h"

#include <algorithm>
#include <optional>

#include "answerlog.h"
#include "missedfile.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/folderfile.h"
#include "platform/runtime/program.h"
#include "pupilsettings.h"
#include "sharedstate.h"
#include "startup.h"
#include "texts.h"

namespace core {

namespace {

// Whether the name ends ".MIS" in any case (as UCase has it: ASCII letters only),
// looked at in place: a folder may hold thousands of names.
bool hasMisExtension(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const char *ext = name.data() + name.size() - 4;
    const auto is = [](char c, char upper) { return c == upper || c == upper - 'A' + 'a'; };
    return ext[0] == '.' && is(ext[1], 'M') && is(ext[2], 'I') && is(ext[3], 'S');
}

// Whether an entry of the folder is one of the roster's files.
bool isRosterFile(std::string_view name, platform::PathKind kind)
{
    if (kind != platform::PathKind::Regular || !hasMisExtension(name))
        return false;
    // Dot files are hidden here; a file that is the extension alone is the
    // roster's one nameless entry and stays listed.
    return name[0] != '.' || name.size() == 4;
}

// Hands the roster's files of the folder to `take`, in listing order; a folder
// that cannot be listed has none. Entries of other files are not kept.
template <typename Take> bool forEachRosterFile(const std::string &folder, Take take)
{
    try {
        platform::ForEachDirEntry(folder, [&take](std::string_view name, platform::PathKind kind) {
            if (isRosterFile(name, kind))
                take(name);
        });
    } catch (const platform::FileError &) {
        return false;
    }
    return true;
}

// The names of the roster's files in AppPath, in listing order.
std::vector<std::string> rosterFiles()
{
    std::vector<std::string> names;
    if (!forEachRosterFile(State().AppPath, [&names](std::string_view name) { names.emplace_back(name); }))
        names.clear();
    return names;
}

// The file name the last picked entry was listed from; empty when unknown.
std::string &pickedFileName()
{
    static std::string name;
    return name;
}

// The file names of the last listing and its folder, so that picking one of its
// entries needs no second listing of a folder that may hold thousands of entries.
struct Listing {
    std::string folder;
    std::vector<std::string> names;
};
Listing &lastListing()
{
    static Listing listing;
    return listing;
}

// Whether a roster file's name is that of the entry.
bool isFileOfEntry(std::string_view name, const std::string &entry)
{
    return name.size() == entry.size() + 4 && name.compare(0, entry.size(), entry) == 0;
}

// The first file of `names` whose entry is `entry`; empty when none.
std::string fileOfEntry(const std::vector<std::string> &names, const std::string &entry)
{
    for (const std::string &name : names) {
        if (isFileOfEntry(name, entry))
            return name;
    }
    return {};
}

// The first roster file of the folder whose entry is `entry`, the folder read
// only up to it (it may hold thousands of files); empty when none.
std::string findFileOfEntry(const std::string &folder, const std::string &entry)
{
    try {
        return platform::FindDirEntry(folder, platform::PathKind::Regular, [&entry](std::string_view name) {
            return isFileOfEntry(name, entry) && isRosterFile(name, platform::PathKind::Regular);
        });
    } catch (const platform::FileError &) {
        return {};
    }
}

} // namespace

void SortPupilsByName(std::vector<PupilFile> &pupils)
{
    const auto key = [](const std::string &name) {
        std::string capitals = name;
        for (char &c : capitals)
            c = char(CapitalKey(std::int16_t(static_cast<unsigned char>(c))));
        return capitals;
    };
    std::sort(pupils.begin(), pupils.end(), [&key](const PupilFile &a, const PupilFile &b) {
        const std::string keyA = key(a.pupil);
        const std::string keyB = key(b.pupil);
        if (keyA != keyB)
            return keyA < keyB;
        return a.pupil != b.pupil ? a.pupil < b.pupil : a.path < b.path;
    });
}

std::vector<PupilFile> PupilFiles(const std::string &folder)
{
    std::vector<PupilFile> files;
    const auto take = [&](std::string_view name) {
        std::string path = folder + "/";
        path += name;
        files.push_back({std::string(name.substr(0, name.size() - 4)), std::move(path)});
    };
    if (!forEachRosterFile(folder, take))
        files.clear();
    return files;
}

std::vector<std::string> ListUserNames()
{
    Listing &listing = lastListing();
    listing.folder = State().AppPath;
    listing.names = rosterFiles();
    std::vector<std::string> entries;
    entries.reserve(listing.names.size());
    for (const std::string &name : listing.names)
        entries.push_back(name.substr(0, name.size() - 4));
    return entries;
}

void SelectUser(const std::string &entry)
{
    State().SelectedUserFile = platform::UCase(entry) + ".MIS";
    // The entry's file in the listing it was picked from, while that file is still
    // there; otherwise the folder as it is now.
    const Listing &listing = lastListing();
    std::string picked = listing.folder == State().AppPath ? fileOfEntry(listing.names, entry) : std::string();
    if (picked.empty() || platform::KindOf(State().AppPath + "/" + picked) != platform::PathKind::Regular)
        picked = findFileOfEntry(State().AppPath, entry);
    pickedFileName() = picked;
}

std::string SelectedUserFilePath()
{
    const std::string &file = State().SelectedUserFile;
    const std::string &picked = pickedFileName();
    if (!picked.empty() && platform::UCase(picked) == platform::UCase(file)) {
        const std::string path = State().AppPath + "/" + picked;
        if (platform::KindOf(path) == platform::PathKind::Regular)
            return path;
    }
    return DataFilePath(file);
}

void ViewPickedPupil()
{
    State().ViewOtherUser = True;
}

void EndViewingPickedPupil()
{
    State().ViewOtherUser = False;
}

void DeleteUserFile()
{
    if (ReadOnlyStart()) {
        platform::MsgBox(CORE_TEXT("core", "Tavrin was started read-only, so no pupil's file is deleted."), {},
            platform::MsgIcon::Exclamation);
        return;
    }
    const std::string &file = State().SelectedUserFile;
    // Only a bare file name of AppPath can be deleted, never anything elsewhere.
    if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..")
        return;
    const std::string path = SelectedUserFilePath();
    // Every step names the files relative to the pupils' folder opened once; a
    // name is removed from the folder, never a file a link there points at.
    std::optional<platform::Folder> folder;
    try {
        folder.emplace(platform::FolderPartOf(path));
    } catch (const platform::FileError &) {
        return;
    }
    const auto isFile = [&](const std::string &name) { return platform::IsOrdinaryFileAt(*folder, name); };
    const std::string name = platform::NameOf(path);
    if (!isFile(name))
        return;
    // The pupil's answer log and settings go with the file, asked and told the same way.
    const std::string log = AnswerLogPath(path);
    const std::string settings = SettingsPath(path);
    for (const std::string &file : {path, log, settings}) {
        if (file.empty() || (file != path && !isFile(platform::NameOf(file))))
            continue;
        try {
            platform::UnlinkAt(*folder, platform::NameOf(file));
        } catch (const platform::FileError &error) {
            if (error.Number() == platform::ErrFileNotFound)
                continue;
            platform::MsgBox(
                CORE_TEXT("core", "The file could not be deleted:") + std::string("\n") + file + "\n" + error.Reason(),
                {}, platform::MsgIcon::Exclamation);
            return;
        }
    }
}

} // namespace core
