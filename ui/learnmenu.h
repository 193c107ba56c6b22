#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "core/missedpractice.h"
#include "core/reviewpractice.h"

class QAction;
class QString;
class QMenu;

namespace ui {

class frmMain;

// The Learn menu of the main window: practise the signed-in pupil's missed
// questions, the progress grid, the class overview and printing.
//
// How a missed question moves through it: Practise Missed Questions reads the
// pupil's file (off the GUI thread) and starts the mode, core::MissedPractice,
// which draws the first fact; the menu makes the window's practice buttons ready,
// points the engine at the mode and asks the window for the next question. From
// then on every Next Question (button, or the key after Enter) asks the engine,
// which asks the mode for the next fact, and the window shows it on the panel of
// its kind. Checking works as ever and the engine reports each fact's first test
// back to the mode for its resting rule. The engine ends the mode at any Practice
// menu command or table pick; the window's pupilChanged signal makes the mode
// forget the previous pupil's facts. The menu reaches the window only through its
// named calls (MakePracticeReady, AskNextQuestion, engine()) and its signal.
class LearnMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, after the menus already there.
    static LearnMenu *Install(frmMain *window);
    ~LearnMenu() override;

    void mnuPractiseMissed_Click();
    void mnuReviewDue_Click();
    void mnuTimedCheck_Click();
    void mnuProgressGrid_Click();
    void mnuClassOverview_Click();
    void mnuClassFacts_Click();
    void mnuPupilSettings_Click();
    void mnuPrint_Click();

    // True while the engine asks this menu's facts.
    bool Practising() const;
    const core::ReviewPractice &Review() const { return review_; }
    // Asks the pupil a yes-or-no question (Review Due Facts' offer when nothing is
    // due); a message box unless replaced (tests answer it).
    void SetAskYesNo(std::function<bool(const QString &text)> ask) { askYesNo_ = std::move(ask); }

protected:
    bool event(QEvent *event) override;

private:
    explicit LearnMenu(frmMain *window);

    frmMain *window_;
    QMenu *menu_ = nullptr;
    void setTexts();
    core::MissedPractice missed_;
    core::ReviewPractice review_;
    std::function<bool(const QString &text)> askYesNo_;
    bool reading_ = false; // the pupil's file is being read; a second start waits
};

} // namespace ui
