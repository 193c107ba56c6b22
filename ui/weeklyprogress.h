#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <QDialog>
#include <QFutureWatcher>

#include "core/weeklyprogress.h"

class QChartView;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

namespace ui {

// Paints a pupil's progress over weeks on a printer or a PDF writer whose page
// size is already set: a heading with the pupil's name, the chart, then the
// table of every week, continued on as many pages as its rows need. Returns the
// number of pages, or 0 when the device could not be painted on.
int PaintWeeklyProgress(QPagedPaintDevice &device, const QString &pupil, const core::WeeklyProgress &progress);

// Progress Over Weeks: one pupil's answers week by week, read from the answer
// log off the GUI thread. A chart shows the answers of each week as bars and the
// share right and the facts fluent as lines; the table under it holds the same
// figures, and is what a screen reader reads. The figures are printed, saved as
// a PDF file or exported as CSV for a spreadsheet; the buttons ask for a path
// and call SavePdfTo and SaveCsvTo, which tests call directly.
class WeeklyProgressDialog : public QDialog {
    Q_OBJECT

public:
    enum Column : int {
        WeekColumn = 0,
        AnswersColumn,
        RightColumn,
        ShareColumn,
        FluentColumn,
        MedianColumn,
        CheckColumn,
        ColumnCount
    };

    // `pupil` as the roster keeps it (8-bit text); `logPath` its answer log.
    WeeklyProgressDialog(const std::string &pupil, const std::string &logPath,
        std::int64_t fluencyMs = core::DefaultFluencyMs, QWidget *parent = nullptr);
    ~WeeklyProgressDialog() override;

    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdExportCsv_Click();

    // Write the figures to the file, telling the outcome in the status line and a
    // failure, with its reason, in a message box. The pages written, or 0.
    int SavePdfTo(const QString &path);
    bool SaveCsvTo(const QString &path);

    // For tests: the figures once read, and the controls that show them.
    const core::WeeklyProgress &progress() const { return progress_; }
    QTableWidget *table() const { return tblWeeks; }
    QChartView *chart() const { return chtWeeks; }
    bool reading() const { return watcher_.isRunning(); }

signals:
    void shown(); // the figures are on screen

private:
    void showProgress();
    void fillTable();
    void tellFailure(const QString &what, const QString &path, const QString &reason);

    std::string pupil_;
    std::string logPath_;
    std::int64_t fluencyMs_;
    core::WeeklyProgress progress_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QFutureWatcher<core::WeeklyProgressRead> watcher_;
    QLabel *lblPupil;       // whose figures
    QChartView *chtWeeks;   // bars of answers, lines of share right and facts fluent
    QLabel *lblEmpty;       // in place of the chart and table while there are no answers
    QTableWidget *tblWeeks; // one row a week, oldest first
    QLabel *lblNotes;       // what fluent means, what a compacted log leaves out
    QLabel *lblStatus;      // reading, or what was last saved or printed
    QPushButton *cmdPrint;
    QPushButton *cmdSavePdf;
    QPushButton *cmdExportCsv;
};

} // namespace ui
