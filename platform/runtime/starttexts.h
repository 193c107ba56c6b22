#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Marks a text of the start-up checks that a person reads, for the translation
// tools, as the practice logic's texts are marked: it stays English here, and
// the program shows it in the language in use. The context is the practice
// logic's ("core"), so that the windows translate both alike.
#define START_TEXT(context, text) text

namespace platform {

// A text with %1, %2, %3 replaced by the values, in one pass: a value holding
// "%2" stays as it is. A marker may stand more than once.
std::string FillText(const char *pattern, std::initializer_list<std::string> values);

// The start-up texts that carry a value, in their English form with %1, %2, %3
// where the values stand: the windows match a text against them to translate it.
const std::vector<const char *> &StartTextPatterns();

namespace starttext {

// Refusals and notices of the pupil folder (the start's checks).
inline constexpr const char *SettingEmpty = START_TEXT("core",
    "the pupil folder setting is empty; name a folder, or remove the setting to use this account's own folder.");
inline constexpr const char *NotAbsolute = START_TEXT("core", "the pupil folder \"%1\" is not an absolute path.");
inline constexpr const char *Missing = START_TEXT("core",
    "the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 && "
    "chgrp CLASSGROUP %1 && chmod 2775 %1");
inline constexpr const char *Unreachable
    = START_TEXT("core", "the pupil folder %1 cannot be reached by the account %2: %3.");
inline constexpr const char *NotAFolder = START_TEXT("core", "the pupil folder %1 is not a folder.");
inline constexpr const char *WritableByAll = START_TEXT("core",
    "the pupil folder %1 can be written by every account, so any account could replace a pupil's file. Fix it as "
    "root: chmod o-w %1");
inline constexpr const char *GroupWithoutSetGid = START_TEXT("core",
    "the pupil folder %1 is writable by its group but not set-group-ID, so a pupil's file made by one account could "
    "not be written by the others. Fix it as root: chmod g+s %1");
inline constexpr const char *Unreadable
    = START_TEXT("core", "the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3");
inline constexpr const char *ReadOnly = START_TEXT("core",
    "The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the "
    "users dialog show the pupils' files, and nothing is written. To let the account write there, as root: %3");

// Why a code file is not loaded.
inline constexpr const char *ForeignOwner
    = START_TEXT("core", "%1 belongs to the account %2, not to root or the program's owner");
inline constexpr const char *WritableByEveryAccount = START_TEXT("core", "%1 can be written by every account");
inline constexpr const char *WritableByGroup = START_TEXT("core", "%1 can be written by the group %2");
inline constexpr const char *NotOrdinaryFile = START_TEXT("core", "%1 is not an ordinary file");
inline constexpr const char *NotFolder = START_TEXT("core", "%1 is not a folder");
inline constexpr const char *NotLoaded = START_TEXT("core", "%1, so it is not loaded");
inline constexpr const char *ForeignLink
    = START_TEXT("core", "it is a symbolic link of the account %1, and a link of another account is not followed");
inline constexpr const char *HardLinked
    = START_TEXT("core", "it has other names (hard links), and such a file is not written");
inline constexpr const char *Locked
    = START_TEXT("core", "another program kept it locked for 2 seconds, so nothing was saved in it; try again");

// Why the program does not start from its folder: %1 is one of the reasons above
// (ForeignOwner, WritableByEveryAccount, WritableByGroup), %2 the command.
inline constexpr const char *CodeOthersCanChange
    = START_TEXT("core", "%1, so another account could change the code Tavrin runs. Fix it as root: %2");

// The command line.
inline constexpr const char *FolderOptionWithoutFolder = START_TEXT("core", "--pupil-folder needs a folder.");
inline constexpr const char *CannotStart = START_TEXT("core", "Tavrin cannot start: %1");

} // namespace starttext

} // namespace platform
