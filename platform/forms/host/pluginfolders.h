#pragma once

#include <string>
#include <vector>

// Where Qt may take plugins from. Qt adds the program's own folder to its plugin
// search path when the application object is made, and loads a platform or a
// platform-theme plugin found there while it is made; it also reads qt.conf there
// (the program carries its own, see app/qt.conf.in, so it never does). So the
// search path is decided before the application object exists.
namespace platform {

struct SkippedFolder {
    std::string folder; // links resolved
    std::string why;
};

// The folders Qt may search for plugins, in Qt's order: the entries of
// QT_PLUGIN_PATH, Qt's own plugin folder, the program's code folder, links
// resolved; each only when no other account can change it
// (IsProtectedPluginFolder). `skipped` gets those left out, with the reason.
std::vector<std::string> ProtectedPluginFolders(std::vector<SkippedFolder> *skipped);

// Makes Qt search exactly ProtectedPluginFolders() for plugins, and drops a
// platform plugin folder (QT_QPA_PLATFORM_PLUGIN_PATH) another account can change.
// Call before the application object is made; the folders left out are logged.
void UseProtectedPluginFolders();

} // namespace platform
