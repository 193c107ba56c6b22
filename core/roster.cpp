#include "roster.h"

#include <algorithm>

#include "answerlog.h"
#include "missedfile.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/program.h"
#include "pupilsettings.h"
#include "sharedstate.h"
#include "startup.h"

namespace core {

namespace {

bool hasMisExtension(const std::string &name)
{
    return name.size() >= 4 && platform::UCase(name.substr(name.size() - 4)) == ".MIS";
}

// The names of the roster's files in AppPath, in listing order.
std::vector<std::string> rosterFiles()
{
    std::vector<std::string> names;
    const std::string &folder = State().AppPath;
    for (const PupilFile &file : PupilFiles(folder))
        names.push_back(file.path.substr(folder.size() + 1));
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

// The first file of `names` whose entry is `entry`; empty when none.
std::string fileOfEntry(const std::vector<std::string> &names, const std::string &entry)
{
    for (const std::string &name : names) {
        if (name.size() == entry.size() + 4 && name.compare(0, entry.size(), entry) == 0)
            return name;
    }
    return {};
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
    std::vector<platform::DirEntry> listing;
    try {
        listing = platform::ListDirectory(folder);
    } catch (const platform::FileError &) {
        return files;
    }
    for (const platform::DirEntry &entry : listing) {
        const std::string &name = entry.name;
        if (entry.kind != platform::PathKind::Regular || !hasMisExtension(name))
            continue;
        // Dot files are hidden here; a file that is the extension alone is the
        // roster's one nameless entry and stays listed.
        if (name[0] == '.' && name.size() != 4)
            continue;
        files.push_back({name.substr(0, name.size() - 4), folder + "/" + name});
    }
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
        picked = fileOfEntry(rosterFiles(), entry);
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
        platform::MsgBox(
            "Tavrin was started read-only, so no pupil's file is deleted.", {}, platform::MsgIcon::Exclamation);
        return;
    }
    const std::string &file = State().SelectedUserFile;
    // Only a bare file name of AppPath can be deleted, never anything elsewhere.
    if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..")
        return;
    const std::string path = SelectedUserFilePath();
    if (platform::KindOf(path) != platform::PathKind::Regular)
        return;
    // The pupil's answer log and settings go with the file, asked and told the same way.
    const std::string log = AnswerLogPath(path);
    const std::string settings = SettingsPath(path);
    for (const std::string &file : {path, log, settings}) {
        if (file.empty() || (file != path && platform::KindOf(file) != platform::PathKind::Regular))
            continue;
        try {
            platform::RemoveFile(file);
        } catch (const platform::FileError &error) {
            if (error.Number() == platform::ErrFileNotFound)
                continue;
            platform::MsgBox(
                "The file could not be deleted:\n" + file + "\n" + error.Reason(), {}, platform::MsgIcon::Exclamation);
            return;
        }
    }
}

} // namespace core
