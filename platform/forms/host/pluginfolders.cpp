#include "pluginfolders.h"

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>

#include "platform/runtime/accesscheck.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/program.h"

Q_LOGGING_CATEGORY(lcPluginFolders, "tavrin.forms.plugins", QtWarningMsg)

namespace platform {

namespace {

const char PluginPathVariable[] = "QT_PLUGIN_PATH";

std::vector<std::string> entriesOf(const char *variable)
{
    std::vector<std::string> entries;
    const QString value = qEnvironmentVariable(variable);
    for (const QString &entry : value.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        entries.push_back(QFile::encodeName(entry).toStdString());
    return entries;
}

} // namespace

std::vector<std::string> ProtectedPluginFolders(std::vector<SkippedFolder> *skipped)
{
    std::vector<std::string> candidates = entriesOf(PluginPathVariable);
    // Qt's own folder as Qt itself names it, qt.conf beside the program unread:
    // before the application object exists Qt never reads it.
    candidates.push_back(QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)).toStdString());
    candidates.push_back(CodeDirectory());
    std::vector<std::string> folders;
    for (const std::string &candidate : candidates) {
        if (KindOf(candidate) != PathKind::Directory)
            continue;
        const std::string folder = ResolvePath(candidate);
        if (std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        std::string why;
        if (IsProtectedPluginFolder(folder, ProgramFileOwner(), &why))
            folders.push_back(folder);
        else if (skipped)
            skipped->push_back({folder, why});
    }
    return folders;
}

void UseProtectedPluginFolders()
{
    std::vector<SkippedFolder> skipped;
    const std::vector<std::string> folders = ProtectedPluginFolders(&skipped);
    // A program folder that fails the check refuses the start, which says why.
    const bool refused = !ProgramFolderRefusal(CodeFile(), ProgramFileOwner()).empty();
    for (const SkippedFolder &folder : skipped) {
        if (!refused || folder.folder != CodeDirectory())
            qCWarning(lcPluginFolders) << "plugins not taken from" << QFile::decodeName(folder.why.c_str());
    }

    // A folder named for the platform plugin is searched before all others.
    for (const std::string &folder : entriesOf("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        std::string why;
        if (!IsProtectedPluginFolder(ResolvePath(folder), ProgramFileOwner(), &why)) {
            qCWarning(lcPluginFolders) << "platform plugins not taken from" << QFile::decodeName(why.c_str());
            qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
        }
    }

    QStringList paths;
    for (const std::string &folder : folders)
        paths << QFile::decodeName(folder.c_str());
    // QT_PLUGIN_PATH keeps the entries taken, for Qt and for the programs started
    // from here.
    QByteArray kept;
    for (const std::string &entry : entriesOf(PluginPathVariable)) {
        if (std::find(folders.begin(), folders.end(), ResolvePath(entry)) == folders.end())
            continue;
        if (!kept.isEmpty())
            kept += QDir::listSeparator().toLatin1();
        kept += QByteArray::fromStdString(entry);
    }
    // Paths set before the application object exists are kept, but when it is made
    // Qt lists its own again (QT_PLUGIN_PATH's entries, its plugin folder, the
    // program's folder) and drops only those it had listed before and were taken
    // out since. So Qt first lists every folder it will add, the program's folder
    // given through QT_PLUGIN_PATH for the moment, and the paths are set on top.
    QByteArray listed = kept;
    if (!listed.isEmpty())
        listed += QDir::listSeparator().toLatin1();
    listed += QByteArray::fromStdString(CodeDirectory());
    qputenv(PluginPathVariable, listed);
    (void)QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths(paths);
    if (kept.isEmpty())
        qunsetenv(PluginPathVariable);
    else
        qputenv(PluginPathVariable, kept);
}

} // namespace platform
