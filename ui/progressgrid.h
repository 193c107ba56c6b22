#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QDialog>

#include "core/missedfacts.h"
#include "core/roster.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace ui {

class FactGrid;
class TallyReader;

// How often a fact was missed, in five steps, with the colour that shows it.
struct MissBand {
    int from;          // the fewest misses of the band
    const char *label; // as the legend reads it
    QColor color;
};
const std::array<MissBand, 5> &MissBands();
const MissBand &BandOf(std::int64_t misses);

// The progress grid: a times grid (first factor down, second across, 1 to 20) and
// a division grid (dividend down, divisor across), each cell coloured by how often
// that fact was missed, its count in the tooltip. Facts beyond 20 (the Master
// level) and unreadable lines are counted under the grids. Shows the signed-in
// pupil first; any pupil of the roster, listed by name without regard to case,
// can be picked at the top. The file is read off the GUI thread, with a progress
// bar when that takes more than a moment.
class ProgressGrid : public QDialog {
    Q_OBJECT

public:
    explicit ProgressGrid(QWidget *parent = nullptr);
    ~ProgressGrid() override;

    // The pupil whose file is shown, by the index of its roster entry.
    void cboPupil_Change(int index);

    // For tests: the figures the window shows once read.
    const core::MissedTallies &tallies() const { return tallies_; }
    bool reading() const;

signals:
    void shown(); // the picked pupil's figures are on screen

private:
    void showTallies(const core::TallyResult &result);

    std::vector<core::PupilFile> pupils_;
    core::MissedTallies tallies_;
    TallyReader *reader_;
    QComboBox *cboPupil;      // the roster's pupils
    QTabWidget *tabGrids;     // times, division
    FactGrid *grdTimes;       // first factor x second factor
    FactGrid *grdDivision;    // dividend / divisor
    QLabel *lblSummary;       // missed, outside the grid, unreadable
    QProgressBar *barReading; // shown while a slow read runs
    QTimer *showBarLater;
};

} // namespace ui
