/*
 * Builds program-data paths and passes the protection check to the platform layer, encoding Qt
 * strings as file names going in and decoding them coming out.
 */
#include "programfiles.h"

#include <QFile>

#include "platform/runtime/accesscheck.h"
#include "platform/runtime/program.h"

namespace ui {

QString ProgramDataFolder()
{
    return QFile::decodeName(platform::DataDirectory().c_str());
}

QString ProgramDataPath(const QString &path)
{
    return ProgramDataFolder() + QLatin1Char('/') + path;
}

// `why` must not be null: a refusal writes through it, while success leaves its old text in place.
bool IsProtectedData(const QString &root, const QString &path, QString *why)
{
    std::string reason;
    if (platform::IsProtectedDataPath(QFile::encodeName(root).toStdString(), QFile::encodeName(path).toStdString(),
            platform::ProgramFileOwner(), &reason))
        return true;
    *why = QFile::decodeName(reason.c_str());
    return false;
}

bool IsProgramData(const QString &path, QString *why)
{
    return IsProtectedData(ProgramDataFolder(), path, why);
}

} // namespace ui
