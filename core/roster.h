#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pupilname.h"

namespace core {

// One pupil's file in a folder: the roster entry (the name less its extension).
struct PupilFile {
    std::string pupil;
    std::string path;
};
// The one listing of the roster, which every window takes its pupils from: the
// ordinary files of a folder ending ".MIS" in any case, dot files left out except
// the nameless ".MIS", in listing order. A folder that cannot be listed holds none.
std::vector<PupilFile> PupilFiles(const std::string &folder);
// By name without regard to case, as the login box takes names; names alike but
// for case (bob beside BOB) in a fixed order, so that a list of pupils does not
// depend on the folder's listing.
void SortPupilsByName(std::vector<PupilFile> &pupils);

// The entries of the users dialog's list: the roster of AppPath, each name less
// its extension, in listing order.
std::vector<std::string> ListUserNames();
// SelectedUserFile becomes the entry in capitals followed by ".MIS". The file the
// entry was listed from is remembered too, so that where names differ only in
// case (bob.mis beside BOB.MIS) the picked file, not its namesake, is used. It is
// taken from the last ListUserNames of AppPath while that file is still there, so
// the folder is not listed a second time; otherwise the folder is read afresh up
// to the first such file.
void SelectUser(const std::string &entry);
// The picked pupil's file: the file its entry was listed from while that is still
// there and still named by SelectedUserFile, else SelectedUserFile in AppPath
// matched without regard to case.
std::string SelectedUserFilePath();
// View in the users dialog: the missed-questions dialog shows the picked pupil
// (ViewOtherUser) until the users dialog's Close ends it.
void ViewPickedPupil();
void EndViewingPickedPupil();

// Deletes AppPath/SelectedUserFile (matched without regard to case). A missing
// file deletes nothing and stops nothing.
void DeleteUserFile();

} // namespace core
