#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/controlapi.h"

class QLibrary;
class QWidget;

namespace platform {

// Loads the library at `path` only when no other account can change it: its code
// would run as this account. Links are resolved first, so that the file checked
// is the file loaded. With `resolveAll` every symbol is bound at once, so a
// library that does not fit fails here. The library object is the caller's;
// nullptr with the reason in `why` when the check or the load fails.
QLibrary *LoadProtectedLibrary(const QString &path, bool resolveAll, QString *why);

class BevelButton;
class LayoutData;

// The forms runtime's control hosting: finds and loads the control library at
// run time (never linked) and creates controls by class id.
class ControlRuntime {
public:
    static ControlRuntime &instance();

    // Loads the library that serves the bevel button: the one registered for its
    // class id in the per-user component registry, else the one beside the
    // program file (its code folder, never the pupils' folder). A library that an
    // account other than root or the program file's owner could change is refused.
    // False, with the reason, when none can be loaded.
    bool load(QString *error = nullptr);
    bool isLoaded() const;

    // Creates the bevel button `control`(`index`) of window `form` on `parent`,
    // restoring its settings from that window's layout data and sizing it from the
    // stored extent. A stored entry that cannot be applied is reported to the user
    // in a message box naming the window and control; the button keeps what was
    // applied before it and the program goes on. Never returns null once load()
    // has succeeded.
    BevelButton *createBevelButton(QWidget *parent, const QString &form, const QString &control, int index = -1);

    // The file name of the library that serves the bevel button.
    static QString libraryFileName();
    // The library loaded by load(), or empty.
    QString libraryPath() const;

    // Creates a control by its class id ("{...}") or programmatic identifier, from
    // the library registered for it, else (for a class id) the bevel button's
    // library beside the program. One reference to the control goes to the caller.
    ctl::IControl *createControl(const QString &classIdOrProgId, ctl::IControlSite *site, QString *error = nullptr);
    // The class id registered for a programmatic identifier.
    static bool classIdOf(const QString &classIdOrProgId, ctl::Guid *clsid);

    // A window's layout data: what setLayout() gave for it, else the built-in
    // resource ":/layouts/<form>.layout".
    LayoutData layout(const QString &form) const;
    void setLayout(const QString &form, const QByteArray &text);
    void clearLayout(const QString &form);
    // The layout data of a window's buttons as they are now, in the given order,
    // with the header of the window's stored layout.
    QByteArray saveLayout(const QString &form, const QList<BevelButton *> &buttons) const;

    // The host windows' ambient font ("MS Sans Serif" 8.25), one reference to a new
    // object handed to the caller.
    ctl::IFontObject *createAmbientFont() const;

private:
    ControlRuntime();
    ~ControlRuntime();
    ControlRuntime(const ControlRuntime &) = delete;
    ControlRuntime &operator=(const ControlRuntime &) = delete;
    struct Private;
    Private *d;
};

} // namespace platform
