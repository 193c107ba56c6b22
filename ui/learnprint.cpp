/*
 * Turns the choices made in a dialog into a print request, has the request planned on a worker
 * thread, and then writes the plan to a PDF file or paints it on a printer. Saving and printing
 * share the same path: the controls are read and checked first, then the plan is made behind a
 * progress box, then one routine decides whether there is anything to paint and tells the user if
 * not. List positions serve as enum values and as offsets into the sorted pupil list, so the items
 * and the list must keep their order while the dialog lives.
 */
#include "learnprint.h"

#include <algorithm>
#include <atomic>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "ansitext.h"
#include "artwork.h"
#include "assistive.h"
#include "core/missedfile.h"
#include "core/pupilname.h"
#include "core/questionengine.h"
#include "core/sharedstate.h"
#include "coretext.h"
#include "displayaccessible.h"
#include "learnreading.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/program.h"

namespace ui {

namespace {

// The singular and plural are separate strings so that each can be translated whole: 1 gives "1
// page", while 0 and 12 give "0 pages" and "12 pages".
QString pages(int count)
{
    return count == 1 ? QCoreApplication::translate("ui::PrintDialog", "%1 page").arg(count)
                      : QCoreApplication::translate("ui::PrintDialog", "%1 pages").arg(count);
}

} // namespace

// The controls are filled before their change signals are connected, so setting the starting
// choices calls no slot; the last lines then run the slot once to bring the enabled states into
// line.
PrintDialog::PrintDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Print"));
    setWindowIcon(ProgramIcon());

    cboWhat = new QComboBox(this);
    cboWhat->setObjectName(QStringLiteral("cboWhat"));
    cboWhat->setAccessibleName(tr("What to print"));
    // The items must stand in the order of the What enum, because the current index is compared
    // with its values throughout and also picks the suggested file name.
    cboWhat->addItems({tr("Missed questions worksheet, with answers"), tr("Progress grid"), tr("Times table"),
        tr("Division table"), tr("Fluency grid")});

    cboPupil = new QComboBox(this);
    cboPupil->setObjectName(QStringLiteral("cboPupil"));
    cboPupil->setAccessibleName(tr("Pupil"));
    pupils_ = core::PupilFiles(core::State().AppPath);
    // The signed-in pupil's entry is the first of that name in listing order, found
    // before the list is sorted, as the progress grid finds it. A pupil signed in
    // without a file yet is listed too, so that the dialog says there is nothing
    // to print for them.
    const std::string &signedIn = core::State().UserName;
    // The entry is remembered by its path, not its position, because the sort below moves the
    // entries.
    std::string signedInPath;
    for (const core::PupilFile &file : pupils_) {
        // Only the file's name is put in upper case here, so a match needs the signed-in name to
        // be in upper case already.
        if (!signedIn.empty() && platform::UCase(file.pupil) == signedIn) {
            signedInPath = file.path;
            break;
        }
    }
    // Adding the entry before the sort puts it at its place by name, and its path then lets the
    // loop below select it like any other pupil.
    if (!signedIn.empty() && signedInPath.empty()) {
        signedInPath = core::State().UserFilePath;
        pupils_.push_back({signedIn, signedInPath});
    }
    core::SortPupilsByName(pupils_);
    cboPupil->addItem(tr("Whole class"));
    // Item i + 1 of the box stands for pupils_[i], so pupils_[2] is item 3. The box starts on the
    // whole class and stays there when nobody is signed in. The test on the current index lets
    // only the first matching path be selected.
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        cboPupil->addItem(fromAnsi(pupils_[i].pupil));
        if (cboPupil->currentIndex() == WholeClassItem && !signedInPath.empty() && pupils_[i].path == signedInPath)
            cboPupil->setCurrentIndex(FirstPupilItem + int(i));
    }

    spnTable = new QSpinBox(this);
    spnTable->setObjectName(QStringLiteral("spnTable"));
    //: The number whose table is printed
    spnTable->setAccessibleName(tr("Table"));
    spnTable->setRange(1, core::GridSize);
    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    cboLevel->setAccessibleName(tr("Level"));
    // The position in this box is later passed on as the level itself, which holds only while the
    // first level added is number 0 and none is left out.
    for (int level = core::EasyLevel; level < core::LevelCount; ++level)
        cboLevel->addItem(CoreText(core::LevelCaption(level)));
    // Starts on the level whose bound equals the current largest number. When no bound matches,
    // the first level stays selected.
    for (int level = core::EasyLevel; level < core::LevelCount; ++level) {
        if (core::LevelBound(level) == core::State().MaxNumber)
            cboLevel->setCurrentIndex(level);
    }
    cboPaper = new QComboBox(this);
    cboPaper->setObjectName(QStringLiteral("cboPaper"));
    cboPaper->setAccessibleName(tr("Paper"));
    // The page size id travels as the item's data and is read back from there, so the order of the
    // papers matters only to the preselection below.
    cboPaper->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    //: The US paper size
    cboPaper->addItem(tr("Letter"), int(QPageSize::Letter));
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        cboPaper->setCurrentIndex(1);

    chkShuffle = new QCheckBox(tr("Shu&ffle the questions"), this);
    chkShuffle->setObjectName(QStringLiteral("chkShuffle"));
    chkShuffle->setAccessibleName(tr("Shuffle the questions"));
    spnAtMost = new QSpinBox(this);
    spnAtMost->setObjectName(QStringLiteral("spnAtMost"));
    spnAtMost->setAccessibleName(tr("At most, questions"));
    spnAtMost->setAccessibleDescription(tr("The most missed questions of each pupil; 0 prints all."));
    // The lowest value, 0, stands for no limit; the spin box shows the special text in place of
    // the number and suffix there, so it reads "All questions" and not "0 questions".
    spnAtMost->setRange(0, 9999);
    spnAtMost->setSpecialValueText(tr("All questions"));
    //: The unit after the number of questions, with its leading blank
    spnAtMost->setSuffix(tr(" questions"));
    txtTables = new QLineEdit(this);
    txtTables->setObjectName(QStringLiteral("txtTables"));
    txtTables->setAccessibleName(tr("Only tables"));
    txtTables->setAccessibleDescription(
        tr("Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table."));
    txtTables->setPlaceholderText(tr("All, or such as 2-5, 7, 10"));
    chkAnswersApart = new QCheckBox(tr("Answers on a separate sh&eet"), this);
    chkAnswersApart->setObjectName(QStringLiteral("chkAnswersApart"));
    chkAnswersApart->setAccessibleName(tr("Answers on a separate sheet"));
    chkAnswersApart->setChecked(true);
    chkTwoSided = new QCheckBox(tr("Two-si&ded printing"), this);
    chkTwoSided->setObjectName(QStringLiteral("chkTwoSided"));
    chkTwoSided->setAccessibleName(tr("Two-sided printing"));
    chkTwoSided->setAccessibleDescription(
        tr("A blank page is left where needed, so that the answers and each pupil start on a new sheet."));

    lblLimit = new QLabel(tr("At most %1 pages are printed in one go.").arg(MaxPrintPages), this);
    lblLimit->setObjectName(QStringLiteral("lblLimit"));
    lblLimit->setWordWrap(true);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    //: What was last saved or printed
    MakeAccessibleStatus(lblStatus, tr("Status"));
    lblStatus->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("&What:"), cboWhat);
    form->addRow(tr("&Pupil:"), cboPupil);
    form->addRow(tr("&Table:"), spnTable);
    form->addRow(tr("&Level:"), cboLevel);
    form->addRow(tr("P&aper:"), cboPaper);
    form->addRow(QString(), chkShuffle);
    form->addRow(tr("At &most:"), spnAtMost);
    form->addRow(tr("&Only tables:"), txtTables);
    form->addRow(QString(), chkAnswersApart);
    form->addRow(QString(), chkTwoSided);
    // This has to follow the addRow calls, since the form can return a box's label only once the
    // row exists.
    for (QComboBox *box : {cboWhat, cboPupil, cboLevel, cboPaper})
        NameWithCurrentChoice(box, qobject_cast<QLabel *>(form->labelForField(box)), box->accessibleName());

    auto *buttons = new QDialogButtonBox(this);
    // The action role keeps a click from closing the dialog, so several prints can be made in a
    // row and the status line stays readable. Only Close is wired to reject.
    QPushButton *save = buttons->addButton(tr("&Save as PDF..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("cmdSavePdf"));
    save->setAccessibleName(tr("Save as PDF"));
    QPushButton *print = buttons->addButton(tr("P&rint..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setAccessibleName(tr("Print"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("&Close"));
    close->setAccessibleName(tr("Close"));
    connect(save, &QPushButton::clicked, this, &PrintDialog::cmdSavePdf_Click);
    connect(print, &QPushButton::clicked, this, &PrintDialog::cmdPrint_Click);
    buttons->setAccessibleName(tr("Buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cboWhat, &QComboBox::currentIndexChanged, this, &PrintDialog::cboWhat_Change);
    connect(chkAnswersApart, &QCheckBox::toggled, this, &PrintDialog::chkAnswersApart_Change);
    save->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblLimit);
    layout->addWidget(lblStatus);
    layout->addWidget(buttons);
    // Nothing has called the slot yet, so without this call the options that do not fit the first
    // item would start out enabled.
    cboWhat_Change();
    cboWhat->setFocus();
}

void PrintDialog::cboWhat_Change()
{
    // Disabled controls keep their values, so a choice returns when the user switches back. Code
    // that reads the controls must therefore check what is being printed and not rely on a control
    // being off.
    const int what = cboWhat->currentIndex();
    const bool table = what == TimesTableItem || what == DivisionTableItem;
    const bool worksheet = what == WorksheetItem;
    spnTable->setEnabled(table);
    cboLevel->setEnabled(table);
    // A table is the same for every pupil.
    cboPupil->setEnabled(!table);
    for (QWidget *option : {static_cast<QWidget *>(chkShuffle), static_cast<QWidget *>(spnAtMost),
             static_cast<QWidget *>(txtTables), static_cast<QWidget *>(chkAnswersApart)})
        option->setEnabled(worksheet);
    // The two-sided box depends on the kind of print as well as on the answers box, so it is
    // worked out again here even though the answers box did not change.
    chkAnswersApart_Change();
}

void PrintDialog::chkAnswersApart_Change()
{
    // Two sides matter only where a new sheet is started: the answers apart.
    chkTwoSided->setEnabled(cboWhat->currentIndex() == WorksheetItem && chkAnswersApart->isChecked());
}

bool PrintDialog::MakeRequest(PrintRequest &request)
{
    // An unreadable table list stops only a worksheet. For the other kinds the field is disabled,
    // and text left in it must not block a print the user cannot correct it for.
    const std::optional<TableSet> tables = ParseTables(txtTables->text());
    if (cboWhat->currentIndex() == WorksheetItem && !tables) {
        platform::MsgBox(tr("Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.").toStdString(),
            tr("Print").toStdString(), platform::MsgIcon::Exclamation);
        txtTables->setFocus();
        return false;
    }
    // Starting from a fresh request keeps any value of an earlier use from surviving in a field
    // that is not set below.
    request = PrintRequest {};
    request.paper = QPageSize::PageSizeId(cboPaper->currentData().toInt());
    request.table = spnTable->value();
    request.level = cboLevel->currentIndex();
    switch (cboWhat->currentIndex()) {
    case GridItem: request.kind = PrintJob::Kind::ProgressGrid; break;
    case TimesTableItem: request.kind = PrintJob::Kind::TimesTable; break;
    case DivisionTableItem: request.kind = PrintJob::Kind::DivisionTable; break;
    case FluencyGridItem: request.kind = PrintJob::Kind::FluencyGrid; break;
    default: request.kind = PrintJob::Kind::Worksheet; break;
    }
    // A single pupil becomes a list of one, so planning receives a list either way. The item
    // number is shifted back by the whole-class entry: item 3 is pupils_[2].
    request.wholeClass = cboPupil->currentIndex() == WholeClassItem;
    if (request.wholeClass)
        request.pupils = pupils_;
    else
        request.pupils = {pupils_[std::size_t(cboPupil->currentIndex() - FirstPupilItem)]};
    WorksheetOptions &options = request.worksheet;
    options.shuffle = chkShuffle->isChecked();
    // A new seed for each print, so that two shuffled prints differ.
    options.seed = seed_ ? *seed_ : QRandomGenerator::global()->generate();
    options.atMost = spnAtMost->value();
    // The fallback is reached only for kinds other than the worksheet, since a worksheet with
    // unreadable tables has already returned.
    options.tables = tables.value_or(TableSet());
    options.answersApart = chkAnswersApart->isChecked();
    // The two-sided box may still be ticked while disabled, so its tick counts only together with
    // separate answers.
    options.twoSided = options.answersApart && chkTwoSided->isChecked();
    return true;
}

bool PrintDialog::MakeJob(PrintJob &job)
{
    // This check also keeps the index below from going negative, as item 0 has no entry in
    // pupils_.
    if (cboPupil->currentIndex() == WholeClassItem)
        return false;
    const core::PupilFile &file = pupils_[std::size_t(cboPupil->currentIndex() - FirstPupilItem)];
    // Field by field: a whole new job assigned here makes GCC warn falsely about
    // the tallies' map being used uninitialized.
    job.kind = PrintJob::Kind::Worksheet;
    // Both records are cleared before the kind is known, so a job object used twice does not carry
    // one pupil's facts into the next print.
    job.tallies = core::MissedTallies {};
    job.states = core::FactStates(core::DefaultFluencyMs);
    job.paper = QPageSize::PageSizeId(cboPaper->currentData().toInt());
    job.table = spnTable->value();
    job.level = cboLevel->currentIndex();
    job.pupil = platform::UCase(file.pupil);
    // Tables need no pupil file and the fluency grid reads only the answer log, so these return
    // early. The progress grid and the worksheet go on to read the tallies.
    switch (cboWhat->currentIndex()) {
    case TimesTableItem: job.kind = PrintJob::Kind::TimesTable; return true;
    case DivisionTableItem: job.kind = PrintJob::Kind::DivisionTable; return true;
    case FluencyGridItem:
        job.kind = PrintJob::Kind::FluencyGrid;
        job.states = core::ReadFactStates(core::AnswerLogPath(file.path));
        return true;
    case GridItem: job.kind = PrintJob::Kind::ProgressGrid; break;
    default: job.kind = PrintJob::Kind::Worksheet; break;
    }
    const core::TallyResult read = ReadTalliesShowingProgress(this, file.path);
    if (read.cancelled)
        return false;
    // What could be read is printed; the pupil is told what could not.
    if (!read.error.empty())
        core::ReportUnreadablePupilFile(file.path, read.error);
    job.tallies = read.tallies;
    // Only a worksheet is refused when empty; a progress grid without any missed facts is still
    // accepted.
    if (job.kind == PrintJob::Kind::Worksheet && job.tallies.facts.empty()) {
        platform::MsgBox(tr("There are no missed questions to print.").toStdString(), tr("Print").toStdString(),
            platform::MsgIcon::Information);
        return false;
    }
    return true;
}

void PrintDialog::runShowingProgress(
    const QString &label, const std::function<void(const PrintControl &)> &work, bool &cancelled)
{
    // The work writes its progress here and the box polls it, so that the work
    // never posts to a box that may be gone.
    struct Shared {
        // The flags are atomic because the GUI thread and the worker both use them without a lock.
        // Shared ownership keeps them alive for whichever side lets go last.
        std::atomic<bool> cancel {false};
        std::atomic<int> done {0};
        std::atomic<int> total {0};
    };
    auto shared = std::make_shared<Shared>();
    // The range is a fixed 0 to 1000 because the real total is not known until the work first
    // reports it.
    QProgressDialog box(label, tr("&Cancel"), 0, 1000, this);
    box.setObjectName(QStringLiteral("PrintProgress"));
    box.setWindowTitle(tr("Print"));
    box.setAccessibleName(label);
    box.setWindowModality(Qt::WindowModal);
    // Work that is expected to end quickly shows no box, which avoids a flicker on small prints.
    box.setMinimumDuration(400);
    // Without these two settings the box would reset and hide itself on reaching 1000, although
    // the work may still be finishing or about to start a further stage with a new total.
    box.setAutoReset(false);
    box.setAutoClose(false);
    box.setValue(0);
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, &box, [&box, shared] {
        // The total is 0 until the first report, and the test avoids dividing by it. The product
        // is taken in 64 bits so that large counts cannot overflow: 3 done of 8 gives 3000 / 8, so
        // the bar stands at 375.
        const int total = shared->total;
        if (total > 0)
            box.setValue(int(std::int64_t(shared->done) * 1000 / total));
    });
    // Cancel sets the flag; the box stays until the work has seen it and ended.
    connect(&box, &QProgressDialog::canceled, &box, [&box, shared] {
        shared->cancel = true;
        box.setLabelText(tr("Cancelling..."));
    });
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    // The connection is made before the future is set, so that work which ends at once still stops
    // the loop.
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    // The work is captured by reference and itself refers to the caller's local variables, so this
    // function must not return before the work has ended. The event loop below is what holds it
    // here.
    watcher.setFuture(QtConcurrent::run([shared, &work] {
        PrintControl control;
        control.cancel = &shared->cancel;
        control.progress = [shared](int done, int total) {
            shared->done = done;
            shared->total = total;
        };
        work(control);
    }));
    poll.start();
    loop.exec();
    // This says only that Cancel was pressed, perhaps after the last page was done. Callers
    // compare it with what the work produced before they call the print cancelled.
    cancelled = shared->cancel;
}

QString PrintDialog::skippedNote(const PrintPlan &plan) const
{
    // With a single pupil picked the count would tell nothing new, so the note appears only for
    // the whole class.
    if (plan.skipped == 0 || cboPupil->currentIndex() != WholeClassItem)
        return QString();
    // Follows a sentence of the status line, hence the blank before it.
    return QLatin1Char(' ')
        + (plan.skipped == 1 ? tr("%1 pupil skipped: nothing to print.") : tr("%1 pupils skipped: nothing to print."))
              .arg(plan.skipped);
}

bool PrintDialog::reportPlan(const PrintPlan &plan, const PrintRequest &request)
{
    // What could be read is printed; the pupil is told what could not.
    for (const auto &[path, error] : plan.errors)
        core::ReportUnreadablePupilFile(path, error);
    // Cancelling is tested before the page count and the parts, because a plan stopped midway may
    // hold too few of either to judge by.
    if (plan.cancelled) {
        SetStatusText(lblStatus, tr("Cancelled: nothing was printed or saved."));
        return false;
    }
    // Refused rather than cut short: a worksheet that quietly left out questions,
    // or a class print that stopped halfway through the class, would mislead.
    if (plan.TooLong()) {
        const QString text = tr("This would take %1 pages; at most %2 pages are printed in one go. Print fewer "
                                "questions (At most, Only tables) or fewer pupils.")
                                 .arg(plan.pages)
                                 .arg(MaxPrintPages);
        platform::MsgBox(text.toStdString(), tr("Print").toStdString(), platform::MsgIcon::Exclamation);
        SetStatusText(
            lblStatus, tr("Not printed: %1 would be more than %2.").arg(pages(plan.pages)).arg(MaxPrintPages));
        return false;
    }
    // Reached only by a complete plan of acceptable length, so having no parts really means that
    // there was nothing to print.
    if (plan.parts.empty()) {
        if (request.kind == PrintJob::Kind::Worksheet)
            platform::MsgBox(tr("There are no missed questions to print.").toStdString(), tr("Print").toStdString(),
                platform::MsgIcon::Information);
        else
            platform::MsgBox(tr("There is nothing to print for any pupil of the class.").toStdString(),
                tr("Print").toStdString(), platform::MsgIcon::Information);
        SetStatusText(lblStatus, tr("Nothing to print.") + skippedNote(plan));
        return false;
    }
    return true;
}

void PrintDialog::SaveTo(const QString &path)
{
    PrintRequest request;
    if (!MakeRequest(request))
        return;
    PrintPlan plan;
    // Stays 0 unless pages were written, which is how the code below tells a saved file from a
    // cancelled, refused or failed one.
    int written = 0;
    bool cancelled = false;
    runShowingProgress(
        tr("Preparing the pages..."),
        [&](const PrintControl &control) {
            plan = PlanPrint(request, control);
            // These are the same three conditions under which reportPlan returns false, so no file
            // is begun for a plan the user is about to be told is not printed. The two must be
            // changed together.
            if (!plan.cancelled && !plan.TooLong() && !plan.parts.empty())
                written = WritePlanPdf(path, plan, control);
        },
        cancelled);
    // A cancel that came once the file was whole leaves it saved.
    plan.cancelled = written == 0 && (plan.cancelled || cancelled);
    if (!reportPlan(plan, request))
        return;
    // Cancelled, overlong and empty plans have returned by now, so 0 pages here can only mean that
    // writing failed.
    if (written == 0) {
        SetStatusText(lblStatus, tr("The file could not be written: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    //: %1 is the file, %2 its number of pages
    SetStatusText(
        lblStatus, tr("Saved %1 (%2).").arg(QDir::toNativeSeparators(path), pages(written)) + skippedNote(plan));
}

void PrintDialog::cmdSavePdf_Click()
{
    // Indexed by the What value, so a new kind of print needs its name at the same position.
    static const char *const names[] = {"worksheet", "grid", "times", "division", "fluency"};
    const int what = cboWhat->currentIndex();
    QString who;
    // The pupil box is disabled for tables, so its choice is ignored and the signed-in name is
    // used. With nobody signed in the name part is left out, giving "times.pdf", while a class
    // grid gives "class-grid.pdf".
    if (what == TimesTableItem || what == DivisionTableItem)
        who = fromAnsi(core::State().UserName);
    else if (cboPupil->currentIndex() == WholeClassItem)
        who = QStringLiteral("class"); // file names stay the same in every language
    else
        who = fromAnsi(platform::UCase(pupils_[std::size_t(cboPupil->currentIndex() - FirstPupilItem)].pupil));
    const QString suggested = QDir::home().filePath(
        (who.isEmpty() ? QString() : who + QLatin1Char('-')) + QLatin1String(names[what]) + QStringLiteral(".pdf"));
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save as PDF"), suggested, tr("PDF files (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    SaveTo(path);
}

void PrintDialog::cmdPrint_Click()
{
    PrintRequest request;
    if (!MakeRequest(request))
        return;
    PrintPlan plan;
    bool cancelled = false;
    // Planning comes before the printer is chosen, so a print that is empty or too long is refused
    // without showing the printer dialog.
    runShowingProgress(
        tr("Reading the files..."), [&](const PrintControl &control) { plan = PlanPrint(request, control); },
        cancelled);
    // Nothing has been painted yet, so a Cancel pressed just as planning ended can still be
    // honoured in full.
    plan.cancelled = plan.cancelled || cancelled;
    if (!reportPlan(plan, request))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(plan.paper));
    // The kind is checked again because the two-sided option is copied from the controls for every
    // kind of print. Setting it before the printer dialog opens makes it the starting choice
    // there.
    if (request.worksheet.twoSided && request.kind == PrintJob::Kind::Worksheet)
        printer.setDuplex(QPrinter::DuplexLongSide);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Painted off the GUI thread too: QPainter may paint a printer on any thread.
    // A cancelled print is aborted before its painter ends, which drops its pages
    // wherever the printing system has not yet sent them on.
    int printed = 0;
    // This second run overwrites the cancelled flag, so the test below concerns the painting
    // alone.
    runShowingProgress(
        tr("Printing..."), [&](const PrintControl &control) { printed = PaintPlan(printer, plan, control); },
        cancelled);
    // Pages that were painted are reported even if Cancel was pressed: 5 pages with the flag set
    // still reads as printed, and only 0 pages counts as cancelled.
    if (cancelled && printed == 0)
        SetStatusText(lblStatus, tr("Cancelled: nothing was printed."));
    else
        SetStatusText(lblStatus,
            printed > 0 ? tr("Printed %1.").arg(pages(printed)) + skippedNote(plan) : tr("Nothing could be printed."));
}

} // namespace ui
