#include "learnmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "classoverview.h"
#include "core/missedpractice.h"
#include "core/sharedstate.h"
#include "frmmain.h"
#include "learnprint.h"
#include "learnreading.h"
#include "platform/forms/bevelbutton.h"
#include "platform/runtime/program.h"
#include "platform/runtime/random.h"
#include "progressgrid.h"

namespace ui {

namespace {
constexpr char PractiseTitle[] = "Practise Missed Questions";
} // namespace

LearnMenu *LearnMenu::Install(frmMain *window)
{
    return new LearnMenu(window);
}

LearnMenu::LearnMenu(frmMain *window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("LearnMenu"));
    menu_ = window->menuBar()->addMenu(QStringLiteral("&Learn"));
    menu_->setObjectName(QStringLiteral("mnuLearn"));
    auto item = [this](const char *name, const QString &caption, void (LearnMenu::*handler)()) {
        QAction *action = menu_->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item("mnuPractiseMissed", QStringLiteral("Practise &Missed Questions"), &LearnMenu::mnuPractiseMissed_Click);
    menu_->addSeparator();
    item("mnuProgressGrid", QStringLiteral("Progress &Grid..."), &LearnMenu::mnuProgressGrid_Click);
    item("mnuClassOverview", QStringLiteral("&Class Overview..."), &LearnMenu::mnuClassOverview_Click);
    menu_->addSeparator();
    item("mnuPrint", QStringLiteral("&Print..."), &LearnMenu::mnuPrint_Click);

    // The panel switches of the Practice menu end the mode; its random picks end
    // it in the engine, as a table pick does.
    for (const char *name : {"mnuTimes", "mnuFileDivision"}) {
        if (QAction *switchItem = window->findChild<QAction *>(QLatin1String(name)))
            connect(switchItem, &QAction::triggered, this, &LearnMenu::leave);
    }
    // A sign-in shows in the title; another pupil ends the mode and its rests.
    connect(window, &QWidget::windowTitleChanged, this, &LearnMenu::followPupil);
}

LearnMenu::~LearnMenu() = default;

bool LearnMenu::Practising() const
{
    return window_->engine().Source() == this;
}

void LearnMenu::leave()
{
    pending_.reset();
    if (Practising())
        window_->engine().AskFrom(nullptr);
}

void LearnMenu::followPupil()
{
    if (picker_ && pupil_ != core::State().UserName) {
        leave();
        picker_.reset();
        pupil_.clear();
    }
}

void LearnMenu::mnuPractiseMissed_Click()
{
    if (reading_)
        return;
    followPupil();
    // The file is read afresh each time, for the wrong answers given since; the
    // facts that rest keep resting. The window takes input meanwhile (the read
    // runs in a nested event loop), so a second start is turned away.
    reading_ = true;
    const core::TallyResult read = ReadTalliesShowingProgress(window_, core::State().UserFilePath);
    reading_ = false;
    if (read.cancelled)
        return;
    if (!read.error.empty()) {
        platform::MsgBox("The missed-questions file could not be read:\n" + core::State().UserFilePath + "\n"
                             + read.error,
                         PractiseTitle, platform::MsgIcon::Exclamation);
        return;
    }
    if (read.tallies.facts.empty()) {
        platform::MsgBox("There are no missed questions to practise.", PractiseTitle, platform::MsgIcon::Information);
        return;
    }
    if (picker_) {
        picker_->Reload(read.tallies);
    } else {
        picker_ = std::make_unique<core::MissedPicker>(read.tallies, platform::ProgramRandom());
        pupil_ = core::State().UserName;
    }
    const std::optional<core::Fact> first = picker_->Draw();
    if (!first) {
        platform::MsgBox("Every missed question has been answered right three times in a row.", PractiseTitle,
                         platform::MsgIcon::Information);
        return;
    }
    showPanelOf(*first);
    for (int i : {frmMain::CheckTimes, frmMain::NextTimes, frmMain::ClearTimes, frmMain::CheckDivision,
                  frmMain::NextDivision, frmMain::ClearDivision}) {
        if (!window_->timesButton(i)->isEnabled())
            window_->timesButton(i)->setEnabled(true);
    }
    pending_ = first;
    window_->engine().AskFrom(this);
    window_->TimesButtons_Click(first->kind == core::FactKind::Times ? frmMain::NextTimes : frmMain::NextDivision);
}

std::optional<core::Fact> LearnMenu::NextFact()
{
    if (!picker_ || pupil_ != core::State().UserName) {
        pending_.reset();
        return std::nullopt; // another pupil: the engine's own questions return
    }
    std::optional<core::Fact> fact = pending_ ? pending_ : picker_->Draw();
    pending_.reset();
    if (!fact) {
        platform::MsgBox("Every missed question has been answered right three times in a row.", PractiseTitle,
                         platform::MsgIcon::Information);
        return std::nullopt;
    }
    showPanelOf(*fact);
    return fact;
}

void LearnMenu::Tested(const core::Fact &fact, bool right)
{
    if (picker_ && pupil_ == core::State().UserName)
        picker_->Tested(fact, right);
}

void LearnMenu::showPanelOf(const core::Fact &fact)
{
    // The Practice menu's own switches, called as procedures: they show the panel
    // and set the menu items, and do not end the mode as a menu pick does.
    QWidget *timesPanel = window_->findChild<QWidget *>(QStringLiteral("PnlTimes"));
    const bool timesShown = timesPanel && !timesPanel->isHidden();
    if (fact.kind == core::FactKind::Times && !timesShown)
        window_->mnuTimes_Click();
    else if (fact.kind == core::FactKind::Division && timesShown)
        window_->mnuFileDivision_Click();
}

void LearnMenu::mnuProgressGrid_Click()
{
    ProgressGrid grid(window_);
    grid.exec();
}

void LearnMenu::mnuClassOverview_Click()
{
    ClassOverviewDialog overview(window_);
    overview.exec();
}

void LearnMenu::mnuPrint_Click()
{
    PrintDialog print(window_);
    print.exec();
}

} // namespace ui
