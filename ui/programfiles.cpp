#include "programfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/runtime/program.h"

namespace ui {

QString ProgramDataPath(const QString &path)
{
    const QString code = QFile::decodeName(platform::CodeDirectory().c_str());
    const QString installed = QDir::cleanPath(code + QStringLiteral("/../../share/tavrin/") + path);
    const QString built = QDir::cleanPath(code + QStringLiteral("/../share/tavrin/") + path);
    return !QFileInfo::exists(installed) && QFileInfo::exists(built) ? built : installed;
}

} // namespace ui
