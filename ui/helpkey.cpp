#include "helpkey.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include "helpwindow.h"
#include "language.h"
#include "platform/runtime/program.h"
#include "programfiles.h"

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
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(
            QCoreApplication::translate("ui::HelpWindow", "The help file %1 was not found.").arg(path).toStdString(),
            {}, platform::MsgIcon::Exclamation);
        return;
    }
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        platform::MsgBox(QCoreApplication::translate("ui::HelpWindow", "The help file %1 could not be opened.")
                             .arg(path)
                             .toStdString(),
            {}, platform::MsgIcon::Exclamation);
        return;
    }
    HelpWindow::Open(path);
}

namespace {

QString &namedHelpFile()
{
    static QString path;
    return path;
}

QString helpFileBesideProgram()
{
    return ProgramDataPath(QStringLiteral("help/vantro.hlp"));
}

} // namespace

void NameProgramHelpFile()
{
    namedHelpFile() = helpFileBesideProgram();
}

QString HelpPageInLanguage(const QString &englishPage)
{
    const QString language = LanguageInUse();
    if (language.isEmpty())
        return englishPage;
    const QFileInfo page(englishPage);
    const QString translated = page.dir().filePath(language + QLatin1Char('/') + page.fileName());
    // The language's folder is held to the rule its English pages are (OpenProgramHelp).
    QString why;
    return QFileInfo(translated).isFile() && IsProtectedData(page.absolutePath(), translated, &why) ? translated
                                                                                                    : englishPage;
}

QString ProgramHelpFile()
{
    return HelpPageInLanguage(namedHelpFile().isEmpty() ? helpFileBesideProgram() : namedHelpFile());
}

void OpenProgramHelp()
{
    const QString file = ProgramHelpFile();
    // Pages another account could have changed are not shown: the reason on its own
    // line, translated by the message box as the start's texts are.
    QString why;
    if (QFileInfo(file).isFile() && !IsProgramData(file, &why)) {
        platform::MsgBox(
            (QCoreApplication::translate("ui::HelpWindow", "The help file %1 could not be opened.").arg(file)
                + QStringLiteral("\n\n") + why)
                .toStdString(),
            {}, platform::MsgIcon::Exclamation);
        return;
    }
    OpenHelpFile(file);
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
