#pragma once

#include <QString>

class QWidget;

namespace platform {

class BevelButton;

// The forms runtime's control hosting: finds and loads the control library at
// run time (never linked) and creates controls by class id.
class ControlRuntime {
public:
    static ControlRuntime &instance();

    // Loads the library that serves the bevel button: the one registered for its
    // class id in the per-user component registry, else the one beside the
    // program. False, with the reason, when neither can be loaded.
    bool load(QString *error = nullptr);
    bool isLoaded() const;

    // Creates the bevel button `control`(`index`) of window `form` on `parent`,
    // restoring its settings from that window's layout data and sizing it from the
    // stored extent. A stored entry that cannot be applied is reported to the user
    // in a message box naming the window and control; the button keeps what was
    // applied before it and the program goes on. Never returns null once load()
    // has succeeded.
    BevelButton *createBevelButton(QWidget *parent, const QString &form, const QString &control,
                                   int index = -1);

private:
    ControlRuntime();
    ~ControlRuntime();
    ControlRuntime(const ControlRuntime &) = delete;
    ControlRuntime &operator=(const ControlRuntime &) = delete;
    struct Private;
    Private *d;
};

} // namespace platform
