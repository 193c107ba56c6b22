#include "learnmenu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "ansitext.h"
#include "classfactsdialog.h"
#include "classoverview.h"
#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/factstate.h"
#include "core/missedfile.h"
#include "core/missedpractice.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "coretext.h"
#include "frmmain.h"
#include "learnreading.h"
#include "messagebox.h"
#include "ondemand.h"
#include "platform/runtime/program.h"
#include "platform/runtime/random.h"
#include "progressgrid.h"
#include "pupilsettingsdialog.h"
#include "pupilsettingsui.h"
#include "pupilview.h"
#include "timedcheckdialog.h"

namespace ui {

LearnMenu *LearnMenu::Install(frmMain *window)
{
    return new LearnMenu(window);
}

// The menu's texts in the language in use: when it is made, and again when the
// language changes (a pupil's own, at sign-in).
void LearnMenu::setTexts()
{
    menu_->setTitle(tr("&Learn"));
    const std::pair<const char *, QString> captions[] = {
        {"mnuPractiseMissed", tr("Practise &Missed Questions")},
        {"mnuReviewDue", tr("&Review Due Facts")},
        {"mnuTimedCheck", tr("&Timed Check...")},
        {"mnuProgressGrid", tr("Progress &Grid...")},
        {"mnuClassOverview", tr("&Class Overview...")},
        {"mnuClassFacts", tr("Class &Facts...")},
        {"mnuPupilSettings", tr("Pupil &Settings...")},
        {"mnuPrint", tr("&Print...")},
    };
    for (const auto &[name, caption] : captions)
        menu_->findChild<QAction *>(QLatin1String(name))->setText(caption);
}

bool LearnMenu::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    return QObject::event(event);
}

LearnMenu::LearnMenu(frmMain *window)
    : QObject(window)
    , window_(window)
    , missed_(platform::ProgramRandom())
{
    setObjectName(QStringLiteral("LearnMenu"));
    menu_ = window->menuBar()->addMenu(QString());
    menu_->setObjectName(QStringLiteral("mnuLearn"));
    auto item = [this](const char *name, void (LearnMenu::*handler)()) {
        QAction *action = menu_->addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item("mnuPractiseMissed", &LearnMenu::mnuPractiseMissed_Click);
    item("mnuReviewDue", &LearnMenu::mnuReviewDue_Click);
    item("mnuTimedCheck", &LearnMenu::mnuTimedCheck_Click);
    menu_->addSeparator();
    item("mnuProgressGrid", &LearnMenu::mnuProgressGrid_Click);
    item("mnuClassOverview", &LearnMenu::mnuClassOverview_Click);
    item("mnuClassFacts", &LearnMenu::mnuClassFacts_Click);
    item("mnuPupilSettings", &LearnMenu::mnuPupilSettings_Click);
    QAction *pupilSettings = menu_->actions().constLast();
    menu_->addSeparator();
    item("mnuPrint", &LearnMenu::mnuPrint_Click);
    setTexts();

    // Another pupil ends the mode and its rests.
    connect(window, &frmMain::pupilChanged, this, [this] {
        if (Practising())
            window_->engine().AskFrom(nullptr);
        missed_.FollowPupil(core::State().UserName);
    });
    // Each pupil's own settings are in force from the sign-in; with nobody signed
    // in there are none to change.
    const auto enableSettings
        = [pupilSettings] { pupilSettings->setEnabled(!core::State().UserName.empty() && !core::ReadOnlyStart()); };
    // The text size and contrast follow the pupil's settings at each sign-in and Save.
    auto *view = new PupilView(window);
    connect(SignedInSettingsChanges(), &SignedInSettingsNotifier::changed, view, &PupilView::Apply);
    connect(window, &frmMain::pupilChanged, this, [enableSettings] {
        LoadSignedInSettings();
        enableSettings();
    });
    enableSettings();
}

LearnMenu::~LearnMenu() = default;

bool LearnMenu::Practising() const
{
    const core::FactSource *source = window_->engine().Source();
    return source && (source == &missed_ || source == &review_);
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
    // The rests the answer log records last across runs.
    const core::FactStates logged = core::ReadFactStates(core::UserAnswerLogPath());
    if (missed_.Start(read.tallies, core::State().UserName, &logged) != core::MissedPractice::StartResult::Started)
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

void LearnMenu::mnuClassFacts_Click()
{
    ClassFactsDialog facts(window_);
    facts.exec();
}

void LearnMenu::mnuPupilSettings_Click()
{
    if (core::State().UserFilePath.empty() || core::ReadOnlyStart()) {
        platform::MsgBox(
            tr("The settings are a pupil's own: they can be changed once a pupil has signed in.").toStdString(),
            tr("Pupil Settings").toStdString(), platform::MsgIcon::Information);
        return;
    }
    PupilSettingsDialog settings(fromAnsi(core::State().UserName), core::State().UserFilePath, window_);
    settings.exec();
}

void LearnMenu::mnuPrint_Click()
{
    RunPrintDialog(window_);
}

} // namespace ui

namespace ui {

// The due facts, most overdue first; with none due, when the next one is, and an
// offer of the weakest facts.
void LearnMenu::mnuReviewDue_Click()
{
    if (core::ReadOnlyStart())
        return;
    core::FactStates states = core::ReadFactStates(core::UserAnswerLogPath(), SignedInSettings().FluencyMs());
    const core::Day today = core::TodayLocal();
    // The class's facts, where its teacher chose them; a file that cannot be used
    // is told, and every fact counts.
    const core::ClassFactsRead classFacts = core::ReadClassFacts(core::State().AppPath);
    if (!classFacts.error.empty())
        platform::MsgBox(
            CoreText(core::ClassFactsProblem(core::ClassFactsPath(core::State().AppPath), classFacts.error))
                .toStdString(),
            CoreText(core::ReviewPractice::Title).toStdString(), platform::MsgIcon::Exclamation);
    const core::ClassFacts *within = classFacts.facts ? &*classFacts.facts : nullptr;
    std::vector<core::Fact> facts = states.Due(today, within);
    if (facts.empty()) {
        const std::string nothing = core::NothingDueMessage(states, today, within);
        facts = states.Weakest(core::ReviewPractice::WeakestOffered, within);
        if (facts.empty()) {
            platform::MsgBox(CoreText(nothing).toStdString(), CoreText(core::ReviewPractice::Title).toStdString(),
                platform::MsgIcon::Information);
            return;
        }
        //: %1 says that no fact is due for review, %2 is a number of facts
        const QString offer = tr("%1\n\nPractise the %2 facts that are slowest or missed most now?")
                                  .arg(CoreText(nothing), QString::number(facts.size()));
        const bool yes = askYesNo_ ? askYesNo_(offer) : AskYesNo(window_, CoreText(core::ReviewPractice::Title), offer);
        if (!yes)
            return;
    }
    review_.Start(std::move(facts), std::move(states));
    window_->MakePracticeReady();
    window_->engine().AskFrom(&review_);
    window_->AskNextQuestion();
}

} // namespace ui

namespace ui {

// The Timed Check; the facts the pupil missed in it, if asked for at its end, are
// then practised as a review, so that the answers update the pupil's fact states.
void LearnMenu::mnuTimedCheck_Click()
{
    if (core::ReadOnlyStart())
        return;
    // Reseeded from the clock, so that no two checks start alike.
    platform::ProgramRandom().Randomize();
    // The pupil's own time per question (NoTimeLimit, 0, is the check's "no limit").
    TimedCheckDialog check(core::DrawCheck(platform::ProgramRandom()), SignedInSettings().checkSeconds * 1000, window_);
    check.exec();
    std::vector<core::Fact> facts = check.FactsToPractise();
    if (facts.empty())
        return;
    review_.Start(std::move(facts), core::ReadFactStates(core::UserAnswerLogPath(), SignedInSettings().FluencyMs()));
    window_->MakePracticeReady();
    window_->engine().AskFrom(&review_);
    window_->AskNextQuestion();
}

} // namespace ui
