#include "pupilsettingsui.h"

#include <QLoggingCategory>

#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "readaloud.h"

Q_LOGGING_CATEGORY(lcPupilSettings, "tavrin.ui.pupilsettings", QtWarningMsg)

namespace ui {

namespace {

core::PupilSettings &signedIn()
{
    static core::PupilSettings settings;
    return settings;
}

} // namespace

const core::PupilSettings &SignedInSettings()
{
    return signedIn();
}

void LoadSignedInSettings()
{
    const std::string &name = core::State().UserName;
    core::PupilSettingsRead read;
    // Nobody signs in at a read-only start; the name is empty before the first sign-in.
    if (!name.empty() && !core::ReadOnlyStart()) {
        // Where the sign-in is about to find or make the pupil's file.
        const std::string missed = core::DataFilePath(name + ".MIS");
        read = core::ReadPupilSettings(missed);
        if (!read.error.empty())
            qCWarning(lcPupilSettings).noquote()
                << "The pupil's settings could not be used, the usual ones are:"
                << QString::fromStdString(core::SettingsPath(missed)) << "-" << QString::fromStdString(read.error);
    }
    UseSignedInSettings(read.settings);
}

void UseSignedInSettings(const core::PupilSettings &settings)
{
    signedIn() = settings;
    SetReadingAloud(settings.readAloud);
    emit SignedInSettingsChanges()->changed(settings);
}

SignedInSettingsNotifier *SignedInSettingsChanges()
{
    static SignedInSettingsNotifier notifier;
    return &notifier;
}

} // namespace ui
