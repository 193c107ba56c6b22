// A stand-in for code another account plants: a library that says it is a Qt
// platform-theme plugin (the key "tavrinplant"), and that, the moment it is
// loaded, adds its own path as a line to the file named by TAVRIN_PLANT_LOG. The
// tests also plant it as librimbo.so. Qt reads a plugin's key without loading
// it, so a line in the log means the library was loaded: its code ran.
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <QObject>
#include <QtPlugin>

namespace {

__attribute__((constructor)) void tellLoaded()
{
    const char *log = std::getenv("TAVRIN_PLANT_LOG");
    Dl_info info {};
    if (!log || !::dladdr(reinterpret_cast<void *>(&tellLoaded), &info) || !info.dli_fname)
        return;
    const std::string line = std::string(info.dli_fname) + "\n";
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (::write(fd, line.data(), line.size()) != ssize_t(line.size()))
        std::abort();
    ::close(fd);
}

} // namespace

class PlantedPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "plantedplugin.json")
};

#include "plantedplugin.moc"
