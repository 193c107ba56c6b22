#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QDialog>

#include "core/classfacts.h"
#include "core/factstate.h"
#include "core/missedfacts.h"
#include "core/roster.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace ui {

class FactGrid;
class FluencyReader;
class TallyReader;

// How often a fact was missed, in five steps, with the colour that shows it.
struct MissBand {
    int from;          // the fewest misses of the band
    const char *label; // as the legend reads it, in English (marked for translation)
    QColor color;
};
const std::array<MissBand, 5> &MissBands();
const MissBand &BandOf(std::int64_t misses);

// How well a fact is known, as its answers in the answer log tell.
enum class Fluency { NeverAnswered, MissedLastTime, RightButSlow, Fluent, LongTerm };
inline constexpr int FluencyCount = 5;

// The rule: no answer yet, never answered; the newest answer wrong, missed last
// time; in review box 4 or 5, long-term; the two newest answers right within the
// fluency time, fluent; else right but slow.
Fluency FluencyOf(const core::FactState *state, std::int64_t fluencyMs);

// Each state with its colour (a colour-blind-safe set, none of them the white of
// "Never missed"), its text colour and the mark a cell shows, so that the states
// are told apart without their colours too.
struct FluencyBand {
    Fluency state;
    const char *label; // as the key reads it, in English (marked for translation)
    const char *mark;  // UTF-8
    QColor color;
    QColor text;
};
const std::array<FluencyBand, FluencyCount> &FluencyBands();
const FluencyBand &FluencyBandOf(Fluency state);
// How many facts of the grid of that kind are in each state, by Fluency.
std::array<int, FluencyCount> CountFluency(const core::FactStates &states, core::FactKind kind);

// The progress grid: a times grid (first factor down, second across, 1 to 20) and
// a division grid (dividend down, divisor across). In the Missed view, the one it
// opens in, each cell is coloured by how often that fact was missed, its count in
// the tooltip; facts beyond 20 (the Master level) and unreadable lines are counted
// under the grids. In the Fluency view each cell shows how well the fact is known
// from the pupil's answer log, its answers, share right, median time and next
// review in the tooltip. Shows the signed-in pupil first; any pupil of the
// roster, listed by name without regard to case, can be picked at the top. The
// pupil's missed-questions file and answer log are read off the GUI thread, with
// a progress bar when that takes more than a moment.
class ProgressGrid : public QDialog {
    Q_OBJECT

public:
    enum class View { Missed, Fluency }; // as the view list has them

    // Shows the pupil whose missed-questions file is at `pupilPath`, or with none
    // given, the signed-in pupil.
    explicit ProgressGrid(QWidget *parent = nullptr, const std::string &pupilPath = {});
    ~ProgressGrid() override;

    // The pupil whose files are shown, by the index of its roster entry.
    void cboPupil_Change(int index);
    // The view the grids show, by its index in the view list.
    void cboView_Change(int index);

    // For tests: the figures the window shows once read.
    const core::MissedTallies &tallies() const { return tallies_; }
    const core::FactStates &states() const { return states_; }
    View view() const;
    bool reading() const;

signals:
    void shown(); // the picked pupil's figures are on screen

private:
    void showTallies(const core::TallyResult &result);
    void showStates(const core::FactStatesRead &result);
    // Both files read: the figures on screen, then what could not be read told.
    void showWhenRead();
    // The grids, key and summary of the view picked.
    void showView();

    std::vector<core::PupilFile> pupils_;
    core::MissedTallies tallies_;
    core::FactStates states_;
    std::string tallyError_;   // why the missed-questions file could not be read to its end
    std::string statesError_;  // the same of the answer log
    std::string shownPath_;    // the missed-questions file being shown
    bool talliesRead_ = false; // of the pupil picked
    bool statesRead_ = false;
    TallyReader *reader_;
    FluencyReader *fluencyReader_;
    QComboBox *cboPupil;      // the roster's pupils
    QComboBox *cboView;       // missed, fluency
    QTabWidget *tabGrids;     // times, division
    FactGrid *grdTimes;       // first factor x second factor
    FactGrid *grdDivision;    // dividend / divisor
    QWidget *keyMissed;       // the colours of the Missed view
    QWidget *keyFluency;      // the colours of the Fluency view
    QLabel *lblSummary;       // the view's figures: missed or answered, unreadable
    QProgressBar *barReading; // shown while a slow read runs
    QTimer *showBarLater;
};

} // namespace ui
