#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <QDialog>
#include <QFutureWatcher>

#include "core/missedfacts.h"

class QLabel;
class QProgressBar;
class QTableWidget;

namespace ui {

// The class overview: every pupil of the program's folder with the number of
// missed questions, the date of the file's last change (its last missed question)
// and the three most missed facts; a click on a column's header sorts by it. The
// files are read off the GUI thread.
class ClassOverviewDialog : public QDialog {
    Q_OBJECT

public:
    enum Column : int { PupilColumn = 0, MissedColumn, LastColumn, MostMissedColumn, ColumnCount };

    explicit ClassOverviewDialog(QWidget *parent = nullptr);
    ~ClassOverviewDialog() override;

    QTableWidget *table() const { return tblPupils; }
    bool reading() const { return watcher_.isRunning(); }

signals:
    void shown(); // every row is on screen

private:
    void showRows();
    void fitRows();

    std::shared_ptr<std::atomic<bool>> cancel_;
    QFutureWatcher<std::vector<core::PupilOverview>> watcher_;
    QTableWidget *tblPupils;  // one row a pupil
    QLabel *lblStatus;        // how many pupils, or that the files are being read
    QProgressBar *barReading; // files read of files in all
};

} // namespace ui
