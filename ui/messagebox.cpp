#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/runtime/program.h"

namespace ui {

namespace {

QMessageBox::Icon iconFor(platform::MsgIcon icon)
{
    switch (icon) {
    case platform::MsgIcon::Information: return QMessageBox::Information;
    case platform::MsgIcon::Critical: return QMessageBox::Critical;
    case platform::MsgIcon::Exclamation: return QMessageBox::Warning;
    case platform::MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

void showMessageBox(const platform::MessageBoxRequest &request)
{
    QString title = QString::fromLocal8Bit(request.title);
    if (title.isEmpty())
        title = QString::fromLocal8Bit(platform::DefaultMessageTitle());
    if (title.isEmpty())
        title = QGuiApplication::applicationDisplayName();
    QMessageBox box(iconFor(request.icon), title, QString::fromLocal8Bit(request.text), QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

} // namespace

void InstallMessageBoxHandler()
{
    platform::SetMessageBoxHandler(showMessageBox);
}

} // namespace ui
