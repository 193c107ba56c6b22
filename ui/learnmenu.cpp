#include "learnmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "classoverview.h"
#include "core/missedfile.h"
#include "core/missedpractice.h"
#include "core/sharedstate.h"
#include "frmmain.h"
#include "learnprint.h"
#include "learnreading.h"
#include "platform/runtime/random.h"
#include "progressgrid.h"

namespace ui {

LearnMenu *LearnMenu::Install(frmMain *window)
{
    return new LearnMenu(window);
}

LearnMenu::LearnMenu(frmMain *window)
    : QObject(window)
    , window_(window)
    , missed_(platform::ProgramRandom())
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

    // Another pupil ends the mode and its rests.
    connect(window, &frmMain::pupilChanged, this, [this] {
        if (Practising())
            window_->engine().AskFrom(nullptr);
        missed_.FollowPupil(core::State().UserName);
    });
}

LearnMenu::~LearnMenu() = default;

bool LearnMenu::Practising() const
{
    return window_->engine().Source() == &missed_;
}

void LearnMenu::mnuPractiseMissed_Click()
{
    // The window takes input while the file is read (in a nested event loop), so a
    // second start is turned away.
    if (reading_)
        return;
    reading_ = true;
    const core::TallyResult read = ReadTalliesShowingProgress(window_, core::State().UserFilePath);
    reading_ = false;
    if (read.cancelled)
        return;
    if (!read.error.empty()) {
        core::ReportUnreadablePupilFile(core::State().UserFilePath, read.error);
        return;
    }
    if (missed_.Start(read.tallies, core::State().UserName) != core::MissedPractice::StartResult::Started)
        return;
    window_->MakePracticeReady();
    window_->engine().AskFrom(&missed_);
    window_->AskNextQuestion();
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
