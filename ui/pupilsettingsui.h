#pragma once

#include <QObject>

#include "core/pupilsettings.h"

namespace ui {

// The signed-in pupil's settings, as the rest of the program asks for them: the
// Timed Check its time per question, Review Due Facts and the progress grid the
// fluency time, the windows the text size and contrast. Read at each sign-in and
// kept until the next; the defaults (today's program) with nobody signed in.
const core::PupilSettings &SignedInSettings();

// Reads the settings of the pupil just signed in (core::State().UserName) and puts
// in force what takes effect at once: reading aloud. A damaged or unreadable file
// gives the defaults and one warning on standard error; the pupil's settings
// dialog shows what is wrong with it. Runs on the main window's pupilChanged,
// which comes before the pupil's file is made, so the file is found by name.
void LoadSignedInSettings();
// The settings the signed-in pupil has just saved, put in force.
void UseSignedInSettings(const core::PupilSettings &settings);

// Tells whoever applies a setting that the signed-in pupil's settings have changed
// (a sign-in, a Save).
class SignedInSettingsNotifier : public QObject {
    Q_OBJECT

signals:
    void changed(const core::PupilSettings &settings);
};
SignedInSettingsNotifier *SignedInSettingsChanges();

} // namespace ui
