#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/roster.h"
#include "printjobs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace ui {

// The print dialog of the Learn menu: what to print (a pupil's worksheet, progress
// grid or fluency grid, the same for the whole class in one document, or a times
// or division table of any number at any level), on A4 or Letter, printed or
// saved as a PDF file. Any pupil of the class folder can be picked, so that a
// teacher prints with nobody signed in; the signed-in pupil is picked first.
//
// A print reads the files and paints its pages off the GUI thread (printjobs.h),
// with a progress box whose Cancel stops it; the window goes on meanwhile, and
// the dialog's calls return once the print has ended. A print of more than
// MaxPrintPages pages is refused before any page is painted.
class PrintDialog : public QDialog {
    Q_OBJECT

public:
    enum What : int { WorksheetItem = 0, GridItem, TimesTableItem, DivisionTableItem, FluencyGridItem };
    // The pupil list: the whole class first, then the roster's pupils by name.
    enum : int { WholeClassItem = 0, FirstPupilItem };

    explicit PrintDialog(QWidget *parent = nullptr);

    void cboWhat_Change();
    void chkAnswersApart_Change();
    void cmdSavePdf_Click();
    void cmdPrint_Click();

    // The picked pupil's job as the controls set it, read on the spot; false for
    // the whole class, when there is nothing to print (told to the user) or the
    // read was cancelled.
    bool MakeJob(PrintJob &job);
    // The print the controls ask for; false (told to the user) when the tables
    // asked for cannot be read.
    bool MakeRequest(PrintRequest &request);
    // Saves the print to the file, telling the outcome in the status line.
    void SaveTo(const QString &path);
    // The shuffle of the next prints starts from this seed instead of a new random one.
    void SeedShuffle(std::uint32_t seed) { seed_ = seed; }

private:
    // Runs `work` off the GUI thread with a progress box that can cancel it, the
    // events of the program going on meanwhile; returns once `work` has ended.
    void runShowingProgress(
        const QString &label, const std::function<void(const PrintControl &)> &work, bool &cancelled);
    // Tells what a plan could not read, and why it prints nothing if it does not;
    // false when nothing is to be painted.
    bool reportPlan(const PrintPlan &plan, const PrintRequest &request);
    QString skippedNote(const PrintPlan &plan) const;

    std::vector<core::PupilFile> pupils_; // by name, as the pupil list shows them after its first item
    std::optional<std::uint32_t> seed_;
    QComboBox *cboWhat;         // worksheet, grid, times table, division table, fluency grid
    QComboBox *cboPupil;        // whole class, then each pupil
    QSpinBox *spnTable;         // the table's number
    QComboBox *cboLevel;        // the level, whose bound is the number of rows
    QComboBox *cboPaper;        // A4, Letter
    QCheckBox *chkShuffle;      // worksheet: questions in random order
    QSpinBox *spnAtMost;        // worksheet: the most missed questions only; 0 all
    QLineEdit *txtTables;       // worksheet: "2-5, 7, 10"; empty all
    QCheckBox *chkAnswersApart; // worksheet: answers from a new page
    QCheckBox *chkTwoSided;     // worksheet: answers and each pupil from a new sheet
    QLabel *lblLimit;           // the page limit
    QLabel *lblStatus;          // what was last saved or printed
};

} // namespace ui
