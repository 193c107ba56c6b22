#pragma once

// What every window test shares: a scratch program folder, recorders in place of
// the message boxes and of the program's end, the control library loaded from the
// build, and a way to act on a modal dialog once it runs.

#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/sharedstate.h"
#include "core/startup.h"
#include "platform/forms/host/bevelbutton.h"
#include "platform/forms/host/controlruntime.h"
#include "platform/runtime/program.h"
#include "ui/helpkey.h"
#include "ui/ondemand.h"

namespace uitest {

struct Recorders {
    std::vector<platform::MessageBoxRequest> messages;
    int ends = 0;
};

inline Recorders &recorders()
{
    static Recorders r;
    return r;
}

// Message boxes and the program's end are recorded instead of shown and done.
inline void installRecorders()
{
    platform::SetMessageBoxHandler(
        [](const platform::MessageBoxRequest &request) { recorders().messages.push_back(request); });
    platform::SetEndHandler([] { ++recorders().ends; });
}

// Once per test program: the library beside the built program, a registry of the
// test's own, and the recorders.
inline void initProgram()
{
    static QTemporaryDir registryDir;
    qputenv("TAVRIN_COMPONENT_REGISTRY", (registryDir.path() + QStringLiteral("/components")).toLocal8Bit());
    platform::SetProgramPath(TAVRIN_BIN_DIR "/tavrin");
    installRecorders();
    ui::InstallHelpKey();
    // The windows the program loads on demand are linked into the tests.
    ui::UseOnDemandWindows(ui::LinkedOnDemandWindows());
    QString error;
    if (!platform::ControlRuntime::instance().load(&error))
        qFatal("The control library could not be loaded: %s", qPrintable(error));
}

// Before each test: everything zeroed, AppPath a fresh scratch folder.
class ScratchState {
public:
    ScratchState()
    {
        core::ResetState();
        core::Hooks() = core::WindowHooks {};
        platform::ResetEndRequest();
        recorders() = Recorders {};
        core::State().AppPath = dir_.path().toStdString();
        // Start-up takes AppPath from the program's place: make that the scratch
        // folder too (the control library is loaded already).
        platform::SetProgramPath((dir_.path() + QStringLiteral("/tavrin")).toStdString());
    }

    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(f.fileName()));
        f.write(bytes);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

// Runs `action` on the first modal dialog of type T that shows, from inside its
// modal loop. No test can hang on it: a dialog still modal when the time limit
// is over (not found in time, or left open by the action) is closed.
template <class T> class WhenModal {
public:
    explicit WhenModal(std::function<void(T *)> action, int timeLimitMs = 5000)
        : action_(std::move(action))
        , limit_(timeLimitMs)
    {
        clock_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    bool ran() const { return ran_; }

private:
    void poll()
    {
        if (!ran_) {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                ran_ = true;
                acted_ = dialog;
                action_(dialog);
            }
        } else if (!acted_ || !acted_->isVisible()) {
            timer_.stop();
            return;
        }
        if (clock_.elapsed() > limit_) {
            timer_.stop();
            for (int i = 0; i < 10; ++i) {
                if (auto *stuck = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    stuck->done(QDialog::Rejected);
            }
        }
    }

    std::function<void(T *)> action_;
    int limit_;
    QElapsedTimer clock_;
    QTimer timer_;
    QPointer<T> acted_;
    bool ran_ = false;
};

// The outer bevel of a bevel button's panel: 0 flat, 1 sunken, 2 raised. The
// panel belongs to the control library's own copy of the platform layer, so it is
// found by class name and read through its properties.
inline int face(platform::BevelButton *button)
{
    for (QWidget *child : button->widget()->findChildren<QWidget *>()) {
        if (qstrcmp(child->metaObject()->className(), "platform::Panel3D") == 0)
            return child->property("bevelOuter").toInt();
    }
    return -1;
}

inline bool bold(platform::BevelButton *button)
{
    return button->font()->bold();
}

// The centre of a bevel button in the coordinates of `reference`.
inline QPoint centreIn(platform::BevelButton *button, QWidget *reference)
{
    QWidget *w = button->widget();
    return w->mapTo(reference, w->rect().center());
}

inline QByteArray ansi(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// What assistive tools find unnamed in a window: every object reachable from it
// through Qt's accessibility interface that has no role or an empty name, by its
// path of object names. A table's top-left corner cell, drawn by the table with
// no control of its own, is left out.
inline void collectUnnamed(QAccessibleInterface *iface, const QString &path, QStringList *missing)
{
    if (!iface || iface->state().invisible)
        return;
    const bool tableCorner = !iface->object() && iface->role() == QAccessible::Pane && iface->parent()
        && iface->parent()->role() == QAccessible::Table;
    if (!tableCorner && (iface->role() == QAccessible::NoRole || iface->text(QAccessible::Name).trimmed().isEmpty()))
        missing->append(QStringLiteral("%1 (role %2)").arg(path).arg(int(iface->role())));
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QString childPath = path + QLatin1Char('/');
        if (child && child->object())
            childPath += child->object()->objectName().isEmpty()
                ? QString::fromLatin1(child->object()->metaObject()->className())
                : child->object()->objectName();
        collectUnnamed(child, childPath, missing);
    }
}

// The window's own title is not looked at, only what it holds.
inline QStringList unnamedAccessibleObjects(QWidget *window)
{
    QStringList missing;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return {QStringLiteral("%1 (no accessibility interface)").arg(window->objectName())};
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        collectUnnamed(child, child && child->object() ? child->object()->objectName() : QString(), &missing);
    }
    return missing;
}

} // namespace uitest
