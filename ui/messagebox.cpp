/*
 * Shows modal message boxes, both those the platform runtime asks for and those opened through
 * AskYesNo and Tell. The runtime's requests reach showMessageBox through the installed handler,
 * which maps the icon and translates the texts. Each box gets its text and default button first,
 * then SpeakMessageWithButtons, then exec, because the accessible descriptions are copied from
 * what is set by then.
 */
#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "coretext.h"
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
    // The practice logic's messages are English; they are shown in the language in use.
    QString title = CoreMessage(request.title);
    // An untitled request tries the runtime's default title, then the application's display name.
    if (title.isEmpty())
        title = CoreMessage(platform::DefaultMessageTitle());
    if (title.isEmpty())
        title = QGuiApplication::applicationDisplayName();
    QMessageBox box(
        iconFor(request.icon), title, CoreMessage(request.text), QMessageBox::Ok, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    SpeakMessageWithButtons(box);
    box.exec();
}

} // namespace

void InstallMessageBoxHandler()
{
    platform::SetMessageBoxHandler(showMessageBox);
}

void SpeakMessageWithButtons(QMessageBox &box)
{
    box.setAccessibleDescription(box.text());
    // Null when no default button was set; then only the box itself carries the text.
    if (QPushButton *button = box.defaultButton())
        button->setAccessibleDescription(box.text());
}

bool AskYesNo(QWidget *parent, const QString &title, const QString &question, QMessageBox::StandardButton byDefault)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(byDefault);
    SpeakMessageWithButtons(box);
    // Closing the box with Escape gives No, so it counts as false.
    return box.exec() == QMessageBox::Yes;
}

void Tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    SpeakMessageWithButtons(box);
    box.exec();
}

} // namespace ui
