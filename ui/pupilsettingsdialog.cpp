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
#include "core/sharedstate.h"
#include "platform/runtime/program.h"
#include "pupilsettingsui.h"

namespace ui {

namespace {

constexpr char Title[] = "Pupil Settings";

// A combo box of `choices`, each item holding its value; labelled by `label`.
template <class Choices, class Caption>
QComboBox *choiceBox(
    const char *name, const QString &accessibleName, const Choices &choices, Caption caption, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    for (const auto choice : choices)
        box->addItem(caption(choice), int(choice));
    return box;
}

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
    setWindowTitle(QString::fromLatin1(Title));
    setWindowIcon(ProgramIcon());

    auto *about = new QLabel(QStringLiteral("How Tavrin works for %1. The settings are kept in the class folder "
                                            "beside the pupil's missed questions.")
                                 .arg(pupil),
        this);
    about->setObjectName(QStringLiteral("lblAbout"));
    about->setWordWrap(true);

    chkReadAloud = new QCheckBox(QStringLiteral("Read &aloud"), this);
    chkReadAloud->setObjectName(QStringLiteral("chkReadAloud"));
    chkReadAloud->setAccessibleName(QStringLiteral("Read aloud"));
    chkReadAloud->setAccessibleDescription(QStringLiteral("Each question and each verdict is spoken."));
    cboTextSize = choiceBox(
        "cboTextSize", QStringLiteral("Text size"), core::TextSizeChoices,
        [](core::TextSize size) {
            const QString name = QString::fromLatin1(core::TextSizeName(size));
            return name.left(1).toUpper() + name.mid(1);
        },
        this);
    chkHighContrast = new QCheckBox(QStringLiteral("&High contrast"), this);
    chkHighContrast->setObjectName(QStringLiteral("chkHighContrast"));
    chkHighContrast->setAccessibleName(QStringLiteral("High contrast"));
    cboCheckTime = choiceBox(
        "cboCheckTime", QStringLiteral("Check time per question"), core::CheckSecondsChoices,
        [](int seconds) {
            return seconds == core::NoTimeLimit ? QStringLiteral("No limit")
                                                : QStringLiteral("%1 seconds").arg(seconds);
        },
        this);
    cboCheckTime->setAccessibleDescription(QStringLiteral("How long the Timed Check gives for each question."));
    cboFluencyTime = choiceBox(
        "cboFluencyTime", QStringLiteral("Fluency time"), core::FluencySecondsChoices,
        [](int seconds) { return QStringLiteral("%1 seconds").arg(seconds); }, this);
    cboFluencyTime->setAccessibleDescription(
        QStringLiteral("A right answer within this time counts as known by heart, in Review Due Facts and the "
                       "progress grid."));

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setAccessibleName(QStringLiteral("Problem"));
    lblProblem->setWordWrap(true);
    lblProblem->hide();

    auto *buttons = new QDialogButtonBox(this);
    buttons->setAccessibleName(QStringLiteral("Buttons"));
    QPushButton *save = buttons->addButton(QStringLiteral("&Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setAccessibleName(QStringLiteral("Save"));
    save->setDefault(true);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    connect(save, &QPushButton::clicked, this, [this] {
        if (cmdSave_Click().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(chkReadAloud);
    form->addRow(QStringLiteral("&Text size:"), cboTextSize);
    form->addRow(chkHighContrast);
    form->addRow(QStringLiteral("&Check time per question:"), cboCheckTime);
    form->addRow(QStringLiteral("&Fluency time:"), cboFluencyTime);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);

    const core::PupilSettingsRead read = core::ReadPupilSettings(missedFilePath_);
    Choose(read.settings);
    if (!read.error.empty()) {
        lblProblem->setText(QStringLiteral("The settings file %1 could not be used (%2), so the usual settings are "
                                           "shown. Save writes them anew.")
                                .arg(fromAnsi(core::SettingsPath(missedFilePath_)), fromAnsi(read.error)));
        lblProblem->show();
    }
    setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

core::PupilSettings PupilSettingsDialog::Chosen() const
{
    core::PupilSettings settings;
    settings.readAloud = chkReadAloud->isChecked();
    settings.textSize = core::TextSize(cboTextSize->currentData().toInt());
    settings.highContrast = chkHighContrast->isChecked();
    settings.checkSeconds = cboCheckTime->currentData().toInt();
    settings.fluencySeconds = cboFluencyTime->currentData().toInt();
    return settings;
}

void PupilSettingsDialog::Choose(const core::PupilSettings &settings)
{
    chkReadAloud->setChecked(settings.readAloud);
    select(cboTextSize, int(settings.textSize));
    chkHighContrast->setChecked(settings.highContrast);
    select(cboCheckTime, settings.checkSeconds);
    select(cboFluencyTime, settings.fluencySeconds);
}

QString PupilSettingsDialog::cmdSave_Click()
{
    const core::PupilSettings settings = Chosen();
    const std::string problem = core::WritePupilSettings(missedFilePath_, settings);
    if (!problem.empty()) {
        platform::MsgBox("The settings could not be saved:\n" + core::SettingsPath(missedFilePath_) + "\n" + problem,
            Title, platform::MsgIcon::Exclamation);
        return fromAnsi(problem);
    }
    // The signed-in pupil's settings take effect now, not at the next sign-in.
    if (!missedFilePath_.empty() && missedFilePath_ == core::State().UserFilePath)
        UseSignedInSettings(settings);
    return {};
}

} // namespace ui
