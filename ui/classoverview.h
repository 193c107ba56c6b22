#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <QDialog>
#include <QFutureWatcher>

#include "core/classfigures.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QTableWidget;

namespace ui {

// The class overview: every pupil of the program's folder with what the answer
// logs say: answers, minutes and share right of the last seven days, facts known
// by heart (of the 144 of tables 1 to 12, and of all), facts due today, the last
// practice and the last miss, the three most missed facts with their counts, and
// a mark for a log that could not be read whole. Any column sorts it (its header,
// or the sort list from the keyboard); a row opens that pupil's progress grid. The
// logs are read off the GUI thread. The figures export as CSV.
class ClassOverviewDialog : public QDialog {
    Q_OBJECT

public:
    enum Column : int {
        PupilColumn = 0,
        AnswersColumn,
        MinutesColumn,
        RightColumn,
        FluentCoreColumn,
        FluentAllColumn,
        DueColumn,
        LastPracticeColumn,
        LastMissColumn,
        LastCheckColumn,
        MostMissedColumn,
        LogColumn,
        ColumnCount
    };

    explicit ClassOverviewDialog(QWidget *parent = nullptr);
    ~ClassOverviewDialog() override;

    QTableWidget *table() const { return tblPupils; }
    bool reading() const { return watcher_.isRunning(); }
    const std::vector<core::PupilFigures> &figures() const { return rows_; }

    // The progress grid, or the weekly figures, of the pupil in the row.
    void OpenGrid(int row);
    void OpenWeeks(int row);
    // The pupil's own settings (more time, larger text, read aloud), as a teacher sets them.
    void OpenSettings(int row);
    // Writes the overview as CSV; the reason it could not be, empty when it was.
    QString SaveCsvTo(const QString &path);

signals:
    void shown(); // every row is on screen

private:
    void showRows();
    void fitRows();
    void sortBy(int column, bool descending);
    // The figures of the pupil in a row of the table, sorted as it is.
    const core::PupilFigures *rowFigures(int row) const;

    std::shared_ptr<std::atomic<bool>> cancel_;
    QFutureWatcher<std::vector<core::PupilFigures>> watcher_;
    std::vector<core::PupilFigures> rows_;
    QTableWidget *tblPupils;  // one row a pupil
    QComboBox *cboSortBy;     // the column the table is sorted by
    QCheckBox *chkDescending; // largest, latest or last in the alphabet first
    QLabel *lblStatus;        // how many pupils, or that the logs are being read
    QProgressBar *barReading; // logs read of logs in all
};

} // namespace ui
