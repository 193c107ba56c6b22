/*
 * Builds a form of check boxes and combo boxes for one pupil's settings, fills it from the
 * settings file found through the pupil's missed-questions path, and writes the form back on Save.
 * Values travel through the controls alone: Choose puts a settings object into them and Chosen
 * builds one from what they hold, each combo box item carrying its stored value as item data. The
 * controls must therefore exist and have their items before Choose runs. A failed Save leaves the
 * dialog open, while a successful one for the signed-in pupil also goes to UseSignedInSettings.
 */
#include "pupilsettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ansitext.h"
#include "artwork.h"
#include "assistive.h"
#include "core/sharedstate.h"
#include "coretext.h"
#include "language.h"
#include "platform/runtime/program.h"
#include "pupilsettingsui.h"
#include "readaloud.h"

namespace ui {

namespace {

// Only marked for translation here; the lookup happens in tr(Title), for the window title and the
// message box. The context string has to match the class's own tr context, or the translation is
// not found.
constexpr char Title[] = QT_TRANSLATE_NOOP("ui::PupilSettingsDialog", "Pupil Settings");

// A combo box of `choices`, each item holding its value; labelled by `label`.
template <class Choices, class Caption>
QComboBox *choiceBox(
    const char *name, const QString &accessibleName, const Choices &choices, Caption caption, QWidget *parent)
{
    // The value goes in as an int, enum or not, because select looks it up as an int and Chosen
    // reads it back with toInt. The caption is display text only and may change with the language.
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    for (const auto choice : choices)
        box->addItem(caption(choice), int(choice));
    return box;
}

// Picks the item whose data equals the value. findData gives -1 for a value not in the list, which
// max turns into 0, so the first item is picked instead of leaving the box blank.
void select(QComboBox *box, int value)
{
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

} // namespace

PupilSettingsDialog::PupilSettingsDialog(const QString &pupil, const std::string &missedFilePath, QWidget *parent)
    : QDialog(parent)
    , missedFilePath_(missedFilePath)
{
    setObjectName(QStringLiteral("PupilSettings"));
    setWindowTitle(tr(Title));
    setWindowIcon(ProgramIcon());

    auto *about = new QLabel(tr("How Tavrin works for %1. The settings are kept in the class folder "
                                "beside the pupil's missed questions.")
                                 .arg(pupil),
        this);
    about->setObjectName(QStringLiteral("lblAbout"));
    about->setWordWrap(true);

    chkReadAloud = new QCheckBox(tr("Read &aloud"), this);
    chkReadAloud->setObjectName(QStringLiteral("chkReadAloud"));
    chkReadAloud->setAccessibleName(tr("Read aloud"));
    chkReadAloud->setAccessibleDescription(tr("Each question and each verdict is spoken."));
    // Reading aloud found silent on this computer (no engine, no audio device, no
    // sound server): the pupil and the teacher see why the setting is not heard.
    lblReadAloudSilent = new QLabel(this);
    lblReadAloudSilent->setObjectName(QStringLiteral("lblReadAloudSilent"));
    lblReadAloudSilent->setWordWrap(true);
    lblReadAloudSilent->setText(
        tr("Reading aloud is silent on this computer: it has no speech engine or no sound it can use."));
    // Asked once, as the dialog is built: a speech engine that fails while the dialog is open does
    // not bring the label up.
    lblReadAloudSilent->setVisible(!ReadingAloudSilence().isEmpty());
    cboTextSize = choiceBox(
        "cboTextSize", tr("Text size"), core::TextSizeChoices,
        [](core::TextSize size) {
            // Not the size's name in the settings file, which is the same in every language.
            switch (size) {
            // Leaves the switch for the return below it, which also serves a value outside the
            // enum.
            case core::TextSize::Normal: break;
            //: A text size
            case core::TextSize::Larger: return tr("Larger");
            //: A text size
            case core::TextSize::Largest: return tr("Largest");
            }
            //: A text size
            return tr("Normal");
        },
        this);
    chkHighContrast = new QCheckBox(tr("&High contrast"), this);
    chkHighContrast->setObjectName(QStringLiteral("chkHighContrast"));
    chkHighContrast->setAccessibleName(tr("High contrast"));
    cboCheckTime = choiceBox(
        "cboCheckTime", tr("Check time per question"), core::CheckSecondsChoices,
        [](int seconds) {
            //: The Timed Check gives as long as the pupil needs
            return seconds == core::NoTimeLimit ? tr("No limit") : tr("%1 seconds").arg(seconds);
        },
        this);
    cboCheckTime->setAccessibleDescription(tr("How long the Timed Check gives for each question."));
    cboFluencyTime = choiceBox(
        "cboFluencyTime", tr("Fluency time"), core::FluencySecondsChoices,
        [](int seconds) { return tr("%1 seconds").arg(seconds); }, this);
    cboFluencyTime->setAccessibleDescription(
        tr("A right answer within this time counts as known by heart, in Review Due Facts and the "
           "progress grid."));

    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setAccessibleName(tr("Language"));
    //: The choice of language that follows the computer's own
    cboLanguage->addItem(tr("The computer's language"), QString());
    // Each language by its own name, which its readers find whatever language is on.
    cboLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    // Each item's data is the language as ShippedLanguages gives it, which is what Chosen stores;
    // LanguageName supplies only the text shown.
    for (const QString &language : ShippedLanguages())
        cboLanguage->addItem(LanguageName(language), language);

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    //: What is wrong with the pupil's settings file
    lblProblem->setAccessibleName(tr("Problem"));
    lblProblem->setWordWrap(true);
    lblProblem->hide();

    auto *buttons = new QDialogButtonBox(this);
    buttons->setAccessibleName(tr("Buttons"));
    QPushButton *save = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setAccessibleName(tr("Save"));
    save->setDefault(true);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(tr("Cancel"));
    // Tied to the button's click and not to the box's accepted signal, so that the dialog closes
    // only when cmdSave_Click reports no problem. After a failure the pupil's choices are still
    // there to try again.
    connect(save, &QPushButton::clicked, this, [this] {
        if (cmdSave_Click().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(chkReadAloud);
    form->addRow(lblReadAloudSilent);
    // A row given its label as text gets a QLabel with the field as its buddy, so the letter after
    // the ampersand moves the focus to the combo box.
    form->addRow(tr("&Text size:"), cboTextSize);
    form->addRow(chkHighContrast);
    form->addRow(tr("&Check time per question:"), cboCheckTime);
    form->addRow(tr("&Fluency time:"), cboFluencyTime);
    form->addRow(tr("&Language:"), cboLanguage);
    // Has to follow the addRow calls, since labelForField finds a label only once its row is in
    // the form.
    for (QComboBox *box : {cboTextSize, cboCheckTime, cboFluencyTime, cboLanguage})
        NameWithCurrentChoice(box, qobject_cast<QLabel *>(form->labelForField(box)), box->accessibleName());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);

    // Read last, when each control that Choose sets has been made and filled.
    const core::PupilSettingsRead read = core::ReadPupilSettings(missedFilePath_);
    Choose(read.settings);
    // The form is already filled from read.settings by now; the error only adds the explanation,
    // and nothing is written until Save.
    if (!read.error.empty()) {
        lblProblem->setText(tr("The settings file %1 could not be used (%2), so the usual settings are "
                               "shown. Save writes them anew.")
                                .arg(fromAnsi(core::SettingsPath(missedFilePath_)), CoreText(read.error)));
        lblProblem->show();
    }
    // Measured in characters of the dialog's font, so the width grows with a larger font.
    setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

// Reads the controls as they stand, saved or not. The casts undo those of choiceBox: the text size
// comes back from its int to the enum.
core::PupilSettings PupilSettingsDialog::Chosen() const
{
    core::PupilSettings settings;
    settings.readAloud = chkReadAloud->isChecked();
    settings.textSize = core::TextSize(cboTextSize->currentData().toInt());
    settings.highContrast = chkHighContrast->isChecked();
    settings.checkSeconds = cboCheckTime->currentData().toInt();
    settings.fluencySeconds = cboFluencyTime->currentData().toInt();
    settings.language = cboLanguage->currentData().toString().toStdString();
    return settings;
}

// A value that its list lacks shows as the first item, and Chosen then returns that item's value.
// With choices of 5 and 10, say, a stored 7 would show as 5, and Save would write 5.
void PupilSettingsDialog::Choose(const core::PupilSettings &settings)
{
    chkReadAloud->setChecked(settings.readAloud);
    select(cboTextSize, int(settings.textSize));
    chkHighContrast->setChecked(settings.highContrast);
    select(cboCheckTime, settings.checkSeconds);
    select(cboFluencyTime, settings.fluencySeconds);
    // A language not shipped (any more) shows as the computer's.
    cboLanguage->setCurrentIndex(qMax(0, cboLanguage->findData(QString::fromStdString(settings.language))));
}

// Writes the file first and puts the settings in force only after that succeeds, so a failed write
// leaves the running program on its earlier settings.
QString PupilSettingsDialog::cmdSave_Click()
{
    const core::PupilSettings settings = Chosen();
    const std::string problem = core::WritePupilSettings(missedFilePath_, settings);
    if (!problem.empty()) {
        //: %1 is the settings file, %2 why it could not be written
        platform::MsgBox(tr("The settings could not be saved:\n%1\n%2")
                             .arg(QString::fromLocal8Bit(core::SettingsPath(missedFilePath_)), CoreText(problem))
                             .toStdString(),
            tr(Title).toStdString(), platform::MsgIcon::Exclamation);
        // The message box has been closed by now; the text returned keeps the Save button's
        // handler from accepting the dialog.
        return fromAnsi(problem);
    }
    // The signed-in pupil's settings take effect now, not at the next sign-in.
    if (!missedFilePath_.empty() && missedFilePath_ == core::State().UserFilePath)
        UseSignedInSettings(settings);
    // Empty means saved, whether or not this pupil is the one signed in.
    return {};
}

} // namespace ui
