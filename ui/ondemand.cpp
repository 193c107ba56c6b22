#include "ondemand.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>

#include "platform/forms/host/controlruntime.h"
#include "platform/runtime/program.h"
#include "readaloud.h"

Q_LOGGING_CATEGORY(lcOnDemand, "tavrin.ui.ondemand", QtWarningMsg)

namespace ui {

namespace {

const OnDemandWindows *&chosen()
{
    static const OnDemandWindows *windows = nullptr;
    return windows;
}

void tellNotLoaded(const QString &why)
{
    platform::MsgBox(QCoreApplication::translate(
                         "ui::OnDemand", "A part of Tavrin (%1) could not be loaded, so this window cannot open.\n\n%2")
                         .arg(QLatin1String(OnDemandModuleFile), why)
                         .toStdString(),
        "Tavrin", platform::MsgIcon::Critical);
}

} // namespace

const OnDemandWindows *LoadOnDemandWindows(QString *why)
{
    if (chosen())
        return chosen();
    const QString path
        = QFile::decodeName(platform::CodeDirectory().c_str()) + QLatin1Char('/') + QLatin1String(OnDemandModuleFile);
    // Every symbol resolved now: a module that does not fit this program fails
    // here, told, and not halfway through a window.
    QLibrary *library = platform::LoadProtectedLibrary(path, true, why);
    if (!library)
        return nullptr;
    using Entry = const OnDemandWindows *(*)();
    const auto entry = reinterpret_cast<Entry>(library->resolve(OnDemandEntry));
    const OnDemandWindows *windows = entry ? entry() : nullptr;
    if (!windows) {
        *why = QStringLiteral("%1 has no %2").arg(library->fileName(), QLatin1String(OnDemandEntry));
        library->unload();
        delete library;
        return nullptr;
    }
    // The library stays loaded for the rest of the run, its windows and engine may
    // live until exit; the object goes with the application (which leaves the
    // library loaded).
    library->setParent(QCoreApplication::instance());
    qCDebug(lcOnDemand) << "loaded" << library->fileName();
    chosen() = windows;
    return windows;
}

void UseOnDemandWindows(const OnDemandWindows *windows)
{
    chosen() = windows;
}

void RunPrintDialog(QWidget *parent)
{
    QString why;
    if (const OnDemandWindows *windows = LoadOnDemandWindows(&why))
        windows->print(parent);
    else
        tellNotLoaded(why);
}

void RunWeeklyProgress(const std::string &pupil, const std::string &logPath, std::int64_t fluencyMs, QWidget *parent)
{
    QString why;
    if (const OnDemandWindows *windows = LoadOnDemandWindows(&why))
        windows->weeklyProgress(pupil, logPath, fluencyMs, parent);
    else
        tellNotLoaded(why);
}

std::unique_ptr<SpeechEngine> MakeSpeechEngine(QString *why)
{
    const OnDemandWindows *windows = LoadOnDemandWindows(why);
    return windows ? windows->speechEngine() : nullptr;
}

} // namespace ui
