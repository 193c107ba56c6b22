#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "core/questionengine.h"

class QAction;
class QMenu;

namespace core {
class MissedPicker;
}

namespace ui {

class frmMain;

// The Learn menu of the main window: practise the signed-in pupil's missed
// questions, the progress grid, the class overview and printing.
//
// How a missed question moves through it: Practise Missed Questions reads the
// pupil's file (off the GUI thread), builds a picker of its facts and makes
// itself the engine's fact source; the first fact is asked through the window's
// own Next Question, on the panel of its kind. From then on every Next Question
// (button, or the key after Enter) asks the engine, which asks this menu for the
// next fact: a drawn fact of the other kind first switches the panel as the
// Practice menu would. Checking works as ever and the engine reports each fact's
// first test back for the picker's resting rule. Any Practice menu command, a
// table pick, or another pupil signing in ends the mode; the engine's own table
// and random questions then return unchanged.
class LearnMenu : public QObject, private core::FactSource {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, after the menus already there.
    static LearnMenu *Install(frmMain *window);
    ~LearnMenu() override;

    void mnuPractiseMissed_Click();
    void mnuProgressGrid_Click();
    void mnuClassOverview_Click();
    void mnuPrint_Click();

    // True while the engine asks this menu's facts.
    bool Practising() const;

private:
    explicit LearnMenu(frmMain *window);

    std::optional<core::Fact> NextFact() override;
    void Tested(const core::Fact &fact, bool right) override;

    void leave();
    void showPanelOf(const core::Fact &fact);
    // Forgets the picker, and with it the resting facts, when another pupil is signed in.
    void followPupil();

    frmMain *window_;
    QMenu *menu_ = nullptr;
    std::unique_ptr<core::MissedPicker> picker_;
    std::string pupil_;                 // whose facts the picker holds
    std::optional<core::Fact> pending_; // the first fact, drawn before the mode starts
    bool reading_ = false;              // the pupil's file is being read; a second start waits
};

} // namespace ui
