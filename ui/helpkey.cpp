#include "helpkey.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>

#include "core/sharedstate.h"
#include "platform/runtime/program.h"

namespace ui {

namespace {

// F1 with no modifier, wherever the focus is. The key event passes the
// application's filters once for each widget it propagates to, so it is taken
// (and not propagated) at its first sight.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                OpenProgramHelp();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void OpenHelpFile(const QString &path)
{
    const std::string shownPath = QFile::encodeName(path).toStdString();
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox("The help file " + shownPath + " was not found.", {}, platform::MsgIcon::Exclamation);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        platform::MsgBox("The help file " + shownPath + " could not be opened.", {}, platform::MsgIcon::Exclamation);
}

namespace {

QString &namedHelpFile()
{
    static QString path;
    return path;
}

QString helpFileInPupilsFolder()
{
    // AppPath is in the file system's own encoding, not a text of the practice logic.
    return QFile::decodeName(core::State().AppPath.c_str()) + QStringLiteral("/vantro.hlp");
}

} // namespace

void NameProgramHelpFile()
{
    namedHelpFile() = helpFileInPupilsFolder();
}

QString ProgramHelpFile()
{
    return namedHelpFile().isEmpty() ? helpFileInPupilsFolder() : namedHelpFile();
}

void OpenProgramHelp()
{
    OpenHelpFile(ProgramHelpFile());
}

void InstallHelpKey()
{
    static HelpKeyFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace ui
