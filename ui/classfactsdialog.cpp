/*
 * Lets the user tick tables, a division option and a largest factor, and stores them under the
 * AppPath folder. The constructor builds the controls, then reads the stored choice and fills them
 * through Choose; Chosen is the way back, turning the controls into core::ClassFacts for saving.
 * The two click handlers do the file work and return the problem text, and the button connections
 * close the dialog only when that text is empty.
 */
#include "classfactsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ansitext.h"
#include "artwork.h"
#include "core/sharedstate.h"
#include "coretext.h"
#include "messagebox.h"

namespace ui {

ClassFactsDialog::ClassFactsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ClassFacts"));
    setWindowTitle(tr("Class Facts"));
    setWindowIcon(ProgramIcon());

    auto *about
        = new QLabel(tr("The facts the class works on. Review Due Facts keeps to them and the progress grid outlines "
                        "them; with none chosen, every fact counts. Every account that uses this class folder "
                        "reads the choice."),
            this);
    about->setWordWrap(true);

    auto *tables = new QGroupBox(tr("Tables"), this);
    auto *grid = new QGridLayout(tables);
    for (int table = 1; table <= core::GridSize; ++table) {
        auto *box = new QCheckBox(QString::number(table), tables);
        box->setObjectName(QStringLiteral("chkTable%1").arg(table));
        //: The times table of a number, as a screen reader names its check box.
        box->setAccessibleName(tr("Table of %1").arg(table));
        // Five boxes to a row: table 7 goes to row 1, column 1, as (7 - 1) / 5 = 1 and (7 - 1) % 5
        // = 1.
        grid->addWidget(box, (table - 1) / 5, (table - 1) % 5);
        // Indexed by the table's own number, so slot 0 stays null and loops over the array must
        // start at 1.
        chkTables[std::size_t(table)] = box;
    }
    chkDivision = new QCheckBox(tr("With their &division facts"), this);
    chkDivision->setObjectName(QStringLiteral("chkDivision"));
    auto *upToLabel = //: The largest second factor of the facts practised: x10, x12 or x20.
        new QLabel(tr("&Up to:"), this);
    cboUpTo = new QComboBox(this);
    cboUpTo->setObjectName(QStringLiteral("cboUpTo"));
    cboUpTo->setAccessibleName(tr("Up to"));
    // The number is kept as item data; Chosen and Choose go by it, not by the caption with its
    // times sign.
    for (const int reach : core::ClassFactsReaches)
        cboUpTo->addItem(QStringLiteral("\u00D7%1").arg(reach), reach);
    upToLabel->setBuddy(cboUpTo);
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->hide();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("cmdSave"));
    QPushButton *every = buttons->addButton(tr("&Every Fact"), QDialogButtonBox::ResetRole);
    every->setObjectName(QStringLiteral("cmdEveryFact"));
    every->setToolTip(tr("Remove the choice, so that every fact counts"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    // The box's accepted signal is left unconnected: closing depends on the handler's result, and
    // after a problem the dialog stays open with the ticks as they were.
    connect(save, &QPushButton::clicked, this, [this] {
        if (cmdSave_Click().isEmpty())
            accept();
    });
    connect(every, &QPushButton::clicked, this, [this] {
        if (cmdEveryFact_Click().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *upToRow = new QHBoxLayout;
    upToRow->addWidget(upToLabel);
    upToRow->addWidget(cboUpTo);
    upToRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(tables);
    layout->addWidget(chkDivision);
    layout->addLayout(upToRow);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);

    // Without usable facts the controls take the defaults of core::ClassFacts. The label appears
    // only if the read also gave an error, so having no stored choice is not in itself reported as
    // a problem.
    const core::ClassFactsRead read = core::ReadClassFacts(core::State().AppPath);
    if (read.facts) {
        Choose(*read.facts);
    } else {
        Choose(core::ClassFacts {});
        if (!read.error.empty()) {
            lblProblem->setText(
                CoreText(core::ClassFactsProblem(core::ClassFactsPath(core::State().AppPath), read.error)));
            lblProblem->show();
        }
    }
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

core::ClassFacts ClassFactsDialog::Chosen() const
{
    core::ClassFacts facts;
    for (int table = 1; table <= core::GridSize; ++table)
        facts.tables[std::size_t(table)] = chkTables[std::size_t(table)]->isChecked();
    facts.division = chkDivision->isChecked();
    facts.upTo = cboUpTo->currentData().toInt();
    return facts;
}

void ClassFactsDialog::Choose(const core::ClassFacts &facts)
{
    for (int table = 1; table <= core::GridSize; ++table)
        chkTables[std::size_t(table)]->setChecked(facts.tables[std::size_t(table)]);
    chkDivision->setChecked(facts.division);
    // findData gives -1 for a number the list lacks; max turns that into 0, so the first entry is
    // selected and the box is not left blank.
    cboUpTo->setCurrentIndex(std::max(0, cboUpTo->findData(facts.upTo)));
}

QString ClassFactsDialog::cmdSave_Click()
{
    const core::ClassFacts facts = Chosen();
    QString problem;
    // Refused before the file is touched, so an earlier choice stays in force; having every fact
    // count goes through the other button.
    if (!facts.AnyTable()) {
        problem = tr("Choose at least one table, or Every Fact.");
        Tell(this, QMessageBox::Information, windowTitle(), problem);
        return problem;
    }
    const std::string path = core::ClassFactsPath(core::State().AppPath);
    // An empty text means the file was written; anything else is the reason, shown here and
    // returned to keep the dialog open.
    problem = CoreText(core::WriteClassFacts(core::State().AppPath, facts));
    if (!problem.isEmpty())
        //: %1 is the file's path, %2 the reason.
        Tell(this, QMessageBox::Warning, windowTitle(),
            tr("The class's facts could not be saved in %1: %2").arg(fromAnsi(path), problem));
    return problem;
}

// Takes no notice of the controls: the stored choice is removed whatever is ticked.
QString ClassFactsDialog::cmdEveryFact_Click()
{
    const std::string path = core::ClassFactsPath(core::State().AppPath);
    const QString problem = CoreText(core::RemoveClassFacts(core::State().AppPath));
    if (!problem.isEmpty())
        //: %1 is the file's path, %2 the reason.
        Tell(this, QMessageBox::Warning, windowTitle(),
            tr("The class's facts file %1 could not be removed: %2").arg(fromAnsi(path), problem));
    return problem;
}

} // namespace ui
