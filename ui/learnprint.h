#pragma once

#include <string>

#include <QDialog>
#include <QPageSize>

#include "core/factstate.h"
#include "core/missedfacts.h"

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QSpinBox;

namespace ui {

// What is printed, on which paper.
struct PrintJob {
    enum class Kind { Worksheet, ProgressGrid, TimesTable, DivisionTable, FluencyGrid };
    Kind kind = Kind::Worksheet;
    int table = 1; // TimesTable, DivisionTable: 1 to 20
    int level = 0; // TimesTable, DivisionTable: the level index, so its bound of rows
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::string pupil;                                // Worksheet, ProgressGrid, FluencyGrid
    core::MissedTallies tallies;                      // Worksheet, ProgressGrid
    core::FactStates states {core::DefaultFluencyMs}; // FluencyGrid
};

// Paints the job page after page on a printer or a PDF writer whose page size is
// already set. A worksheet lists each missed fact once, most missed first, with
// room to write, and then the same facts with their answers from a new page; the
// progress grid and the fluency grid each take a page for times and one for
// division; a table runs over as many pages as its rows need. Returns the number
// of pages.
int PaintJob(QPagedPaintDevice &device, const PrintJob &job);
// Writes the job as a PDF file; the number of pages, or 0 when it could not be written.
int WritePdf(const QString &path, const PrintJob &job);

// The print dialog of the Learn menu: what to print (the signed-in pupil's
// worksheet, progress grid or fluency grid, or a times or division table of any
// number at any level), on A4 or Letter, printed or saved as a PDF file.
class PrintDialog : public QDialog {
    Q_OBJECT

public:
    enum What : int { WorksheetItem = 0, GridItem, TimesTableItem, DivisionTableItem, FluencyGridItem };

    explicit PrintDialog(QWidget *parent = nullptr);

    void cboWhat_Change();
    void cmdSavePdf_Click();
    void cmdPrint_Click();

    // The job as the controls set it; reads the pupil's file or answer log when the job needs it.
    // False when there is nothing to print (told to the user) or the read was cancelled.
    bool MakeJob(PrintJob &job);
    // Saves the job to the file, telling the outcome in the status line.
    void SaveTo(const QString &path);

private:
    QComboBox *cboWhat;  // worksheet, grid, times table, division table, fluency grid
    QSpinBox *spnTable;  // the table's number
    QComboBox *cboLevel; // the level, whose bound is the number of rows
    QComboBox *cboPaper; // A4, Letter
    QLabel *lblStatus;   // what was last saved or printed
};

} // namespace ui
