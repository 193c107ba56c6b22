#pragma once

#include <string>

#include <QDialog>

#include "core/pupilsettings.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {

// One pupil's own settings: reading the questions aloud, the text size, high
// contrast, the Timed Check's time per question and the fluency time. Shows what
// the pupil's settings file holds (the defaults without one, and what is wrong
// with a damaged one); Save writes the file beside the pupil's missed-questions
// file, and for the signed-in pupil puts the settings in force at once.
class PupilSettingsDialog : public QDialog {
    Q_OBJECT

public:
    PupilSettingsDialog(const QString &pupil, const std::string &missedFilePath, QWidget *parent = nullptr);

    // The settings as the controls show them.
    core::PupilSettings Chosen() const;
    void Choose(const core::PupilSettings &settings);

    // Saves the settings; the reason they could not be saved, shown to the user and
    // returned; empty when they were.
    QString cmdSave_Click();

private:
    std::string missedFilePath_;
    QCheckBox *chkReadAloud;
    QLabel *lblReadAloudSilent; // shown when reading aloud is silent on this computer
    QComboBox *cboTextSize;     // Normal, Larger, Largest
    QCheckBox *chkHighContrast;
    QComboBox *cboCheckTime;   // seconds per question in the Timed Check, or no limit
    QComboBox *cboFluencyTime; // seconds within which a right answer counts as known by heart
    QComboBox *cboLanguage;    // the computer's, English, or a shipped translation
    QLabel *lblProblem;        // why the file as it stands could not be used
};

} // namespace ui
