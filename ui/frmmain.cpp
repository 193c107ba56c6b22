#include "frmmain.h"

#include <cmath>

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QRadioButton>

#include "ansitext.h"
#include "buttonstate.h"
#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "formlistbox.h"
#include "formtextbox.h"
#include "frmlogin.h"
#include "frmmissed.h"
#include "frmusers.h"
#include "helpkey.h"
#include "hover.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/common/keycodes.h"
#include "platform/forms/common/panel3d.h"
#include "platform/forms/host/bevelbutton.h"
#include "platform/runtime/program.h"
#include "platform/runtime/random.h"
#include "table.h"
#include "textfit.h"
#include "textscale.h"

Q_LOGGING_CATEGORY(lcPractice, "tavrin.practice", QtWarningMsg)

using core::PracticeSet;

namespace ui {

// --- Load, activation, unload -------------------------------------------------

void frmMain::Form_Load()
{
    NameProgramHelpFile();
    platform::ProgramRandom().Randomize();
    PnlTimes->setVisible(true);
    TimesButtons[QuitButton]->widget()->raise();
    mnuViewTables->setEnabled(false);
    mnuViewDivision->setEnabled(false);
    Label8->clear();
    Label15->clear();
    engine_.ResetLevel();
}

void frmMain::Form_Activate()
{
    if (core::TeacherStart()) {
        setWindowTitle(tr("Vantro Tables Practice Demo Program And  (teacher: nobody is practising)"));
        return;
    }
    if (core::ReadOnlyStart()) {
        setWindowTitle(tr("Vantro Tables Practice Demo Program And  (read-only: nobody is practising)"));
        return;
    }
    //: The main window's title while a pupil practises; %1 is the pupil's name.
    setWindowTitle(
        tr("Vantro Tables Practice Demo Program And  *%1*  Is Practicing").arg(fromAnsi(core::State().UserName)));
}

void frmMain::ShowReadOnly()
{
    for (QAction *item : {mnuTimes, mnuHigh, mnuFileDivision, mnuRandomD, mnuMissed})
        item->setEnabled(false);
}

void frmMain::Form_Unload()
{
    // An append opens and closes the pupil's file within itself; should one have
    // been cut short, its channel is closed here. The window is then discarded, and
    // with it the program's last window.
    core::CloseAppendChannel();
    setAttribute(Qt::WA_DeleteOnClose);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QMainWindow::closeEvent(event);
}

bool frmMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

// Another language (a pupil's own, at sign-in): every text again, the bevel
// buttons' captions, the title, and the window turned for the new direction.
void frmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
        for (platform::BevelButton *button : TimesButtons)
            button->retranslateCaption();
        Form_Activate();
        updateModeSign();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // Turned at its built size, the turned places then being the built ones.
        const double scale = textScale_;
        SetTextScale(NormalTextScale);
        MirrorForRightToLeft(this);
        RebaseWidgetTree(this);
        if (buttonFontPoints_[0] != 0)
            for (std::size_t i = 0; i < TimesButtons.size(); ++i)
                buttonPlaces_[i] = TimesButtons[i]->widget()->geometry();
        SetTextScale(scale);
    }
    QMainWindow::changeEvent(event);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form_ && event->type() == QEvent::MouseMove)
        Form_MouseMove();
    return QMainWindow::eventFilter(watched, event);
}

// --- Hover ----------------------------------------------------------------------

void frmMain::Form_MouseMove()
{
    MoveOffButtons(TimesButtons);
}

void frmMain::PnlTimes_MouseMove()
{
    MoveOffButtons(TimesButtons);
}

void frmMain::PnlDivision_MouseMove()
{
    MoveOffButtons(TimesButtons);
}

void frmMain::TimesButtons_MouseMove(int Index)
{
    MoveOffButtons(TimesButtons, Index);
    ShowHoverCaption(TimesButtons[Index]);
}

// --- Practice -------------------------------------------------------------------

void frmMain::TimesButtons_Click(int Index)
{
    if (!TimesButtons[Index]->isEnabled())
        return;
    switch (Index) {
    case CheckTimes:
    case CheckDivision: {
        const core::CheckOutcome outcome = engine_.CheckAnswer();
        qCDebug(lcPractice) << "checked:" << fromAnsi(Text(currentSet(), core::DisplayField::AnswerBox))
                            << (outcome == core::CheckOutcome::Right          ? "right"
                                       : outcome == core::CheckOutcome::Wrong ? "wrong"
                                                                              : "blank");
        if (outcome == core::CheckOutcome::Blank)
            FocusAnswerBox(currentSet());
        else
            announceVerdict(outcome == core::CheckOutcome::Right);
        break;
    }
    case NextTimes:
    case NextDivision: AskNextQuestion(); break;
    case ClearTimes:
    case ClearDivision: engine_.ClearStats(); break;
    case QuitButton:
        close();
        platform::EndProgram();
        break;
    default: break;
    }
}

void frmMain::List1_Click()
{
    enableDisabledButtons();
    engine_.SelectTable(List1->listIndex());
    const bool times = !engine_.InDivisionPractice();
    FormTextBox *answerBox = times ? Text1 : txtDivAnswer;
    if (!answerBox->isEnabled())
        answerBox->setEnabled(true);
    TimesButtons_Click(times ? NextTimes : NextDivision);
}

void frmMain::OptDiff_Click(int Index)
{
    engine_.SelectLevel(Index);
}

void frmMain::Text1_KeyPress(std::int16_t &KeyAscii)
{
    if (!Text1->text().isEmpty() && KeyAscii == platform::KeyReturn) {
        TimesButtons_Click(CheckTimes);
        engine_.AwaitNextKey();
        Text2->setFocus();
    }
}

void frmMain::txtDivAnswer_KeyPress(std::int16_t &KeyAscii)
{
    if (!txtDivAnswer->text().isEmpty() && KeyAscii == platform::KeyReturn) {
        TimesButtons_Click(CheckDivision);
        engine_.AwaitNextKey();
        Text3->setFocus();
    }
}

// The key is not cancelled: it lands in the sink and never reaches the new,
// empty answer box.
void frmMain::Text2_KeyPress(std::int16_t &)
{
    if (engine_.TakeAwaitedKey())
        TimesButtons_Click(NextTimes);
}

void frmMain::Text3_KeyPress(std::int16_t &)
{
    if (engine_.TakeAwaitedKey())
        TimesButtons_Click(NextDivision);
}

void frmMain::AskNextQuestion()
{
    // The answer box is emptied only once it has the focus. A screen reader that
    // sees its text change first takes the box as focused silently when it comes
    // to that change, and then says nothing of the focus event that carries the
    // question.
    holdAnswerBoxClear_ = true;
    const bool asked = engine_.NextQuestion();
    holdAnswerBoxClear_ = false;
    const auto clearHeld = [this] {
        for (PracticeSet set : {PracticeSet::Times, PracticeSet::Division}) {
            bool &held = answerBoxClearHeld_[set == PracticeSet::Times ? 0 : 1];
            if (held)
                (set == PracticeSet::Times ? Text1 : txtDivAnswer)->clear();
            held = false;
        }
    };
    if (!asked) {
        clearHeld();
        if (modeReady_)
            restoreBeforeMode();
        updateModeSign();
        return;
    }
    // A practice mode's fact may be of the other kind: it shows on its own panel.
    if (!panelShown(currentSet()))
        showPanel(currentSet());
    logQuestion();
    // Division practice enables these buttons but not Text1; after a switch to
    // the times panel the times question just asked must still take an answer.
    FormTextBox *answerBox = currentSet() == PracticeSet::Times ? Text1 : txtDivAnswer;
    if (!answerBox->isEnabled())
        answerBox->setEnabled(true);
    updateModeSign();
    announceQuestion();
    FocusAnswerBox(currentSet());
    clearHeld();
}

void frmMain::MakePracticeReady()
{
    // What a practice mode's end with nothing to go back to puts back.
    for (std::size_t i = 0; i < TimesButtons.size(); ++i)
        enabledBeforeMode_[i] = TimesButtons[i]->isEnabled();
    listEnabledBeforeMode_ = List1->isEnabled();
    modeReady_ = true;
    enableDisabledButtons();
}

// A practice mode ran out and had interrupted no practice: the window goes back
// to the state it had before, with no question on screen.
void frmMain::restoreBeforeMode()
{
    modeReady_ = false;
    for (std::size_t i = 0; i < TimesButtons.size(); ++i) {
        if (TimesButtons[i]->isEnabled() != enabledBeforeMode_[i])
            TimesButtons[i]->setEnabled(enabledBeforeMode_[i]);
    }
    for (QLabel *operand : {Label3, Label2, txtDivByNum, txtDivNum})
        operand->clear();
    Text1->clear();
    txtDivAnswer->clear();
    showPanel(currentSet());
    List1->setEnabled(listEnabledBeforeMode_);
    if (List1->isEnabled())
        List1->setFocus();
}

void frmMain::enableDisabledButtons()
{
    SetButtonsEnabled(TimesButtons, true);
}

core::PracticeSet frmMain::currentSet() const
{
    return engine_.InDivisionPractice() ? PracticeSet::Division : PracticeSet::Times;
}

void frmMain::logQuestion() const
{
    if (currentSet() == PracticeSet::Times)
        qCDebug(lcPractice).noquote() << "question:" << Label3->text().trimmed() << "x" << Label2->text().trimmed();
    else
        qCDebug(lcPractice).noquote() << "question:" << txtDivNum->text().trimmed() << "/"
                                      << txtDivByNum->text().trimmed();
}

// --- Menus ----------------------------------------------------------------------

// The panel and the menu items of a set, as the Practice menu's switches set them.
void frmMain::showPanel(PracticeSet set)
{
    const bool times = set == PracticeSet::Times;
    mnuRandomD->setEnabled(!times);
    mnuHigh->setEnabled(times);
    PnlTimes->setVisible(times);
    PnlDivision->setVisible(!times);
    TimesButtons[QuitButton]->widget()->raise();
    mnuViewTables->setEnabled(times);
    mnuViewDivision->setEnabled(!times);
    List1->setEnabled(true);
}

bool frmMain::panelShown(PracticeSet set) const
{
    return !(set == PracticeSet::Times ? PnlTimes : PnlDivision)->isHidden();
}

// A switch hides the panel that may hold the focus; it goes to the table list, the
// pupil's next step, rather than wherever the focus chain would leave it (Quit).
void frmMain::mnuTimes_Click()
{
    showPanel(PracticeSet::Times);
    engine_.SelectTimesPractice();
    updateModeSign();
    List1->setFocus();
}

void frmMain::mnuFileDivision_Click()
{
    showPanel(PracticeSet::Division);
    engine_.SelectDivisionPractice();
    updateModeSign();
    List1->setFocus();
}

void frmMain::mnuHigh_Click()
{
    List1->setEnabled(false);
    enableDisabledButtons();
    if (!Text1->isEnabled())
        Text1->setEnabled(true);
    engine_.StartRandomTimes();
    TimesButtons_Click(NextTimes);
}

void frmMain::mnuRandomD_Click()
{
    // Division questions are asked on the division panel: show it first.
    if (PnlTimes->isVisible())
        mnuFileDivision_Click();
    List1->setEnabled(false);
    enableDisabledButtons();
    engine_.StartRandomDivision();
    TimesButtons_Click(NextDivision);
}

void frmMain::Label9_Click()
{
    mnuMissed_Click();
}

void frmMain::mnuMissed_Click()
{
    if (core::CountMissedLines(core::State().UserFilePath) == 0) {
        platform::MsgBox(tr(" No Missed Questions to Show...").toStdString(), tr("No Data").toStdString(),
            platform::MsgIcon::Information);
        return;
    }
    frmMissed missed(this);
    missed.exec();
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::mnuViewTables_Click()
{
    Table table(this);
    table.exec();
}

void frmMain::mnuViewDivision_Click()
{
    Table table(this);
    table.exec();
}

void frmMain::mnuNewUser_Click()
{
    frmLogin login(this);
    login.exec();
}

void frmMain::mnuCurrentUser_Click()
{
    frmUsers users(this);
    users.exec();
}

void frmMain::mnuHelp_Click()
{
    ShowHelp();
}

void frmMain::ShowHelp()
{
    OpenProgramHelp();
}

// --- Reset for a new pupil ------------------------------------------------------

void frmMain::ResetForNewPupil()
{
    List1->setEnabled(false);
    engine_.ClearStats();
    Label3->clear();
    Label2->clear();
    txtDivByNum->clear();
    txtDivNum->clear();
    engine_.ResetLevel();
    // Selecting Easy runs its click, which selects the level again; an option that
    // is already selected raises no click, so it is run by hand.
    if (OptDiff[core::EasyLevel]->isChecked())
        OptDiff_Click(core::EasyLevel);
    else
        OptDiff[core::EasyLevel]->setChecked(true);
    for (int i : {CheckTimes, NextTimes, ClearTimes})
        TimesButtons[i]->setEnabled(false);
    engine_.ForgetPick();
    modeReady_ = false;
    emit pupilChanged();
    updateModeSign();
}

void frmMain::SetTextScale(double factor)
{
    // Never scaled and asked for as designed: nothing is touched, so the window
    // stays exactly as it was built.
    if (factor == textScale_)
        return;
    if (buttonFontPoints_[0] == 0) {
        for (std::size_t i = 0; i < TimesButtons.size(); ++i) {
            buttonFontPoints_[i] = TimesButtons[i]->font()->size();
            buttonPlaces_[i] = TimesButtons[i]->widget()->geometry();
            ScaleAsOnePiece(TimesButtons[i]->widget());
        }
    }
    textScale_ = factor;
    ScaleWidgetTree(this, factor);
    // The bevel buttons draw their captions with fonts of their own, and lay out
    // their inside when the host sizes them, in twips.
    for (std::size_t i = 0; i < TimesButtons.size(); ++i) {
        TimesButtons[i]->font()->setSize(buttonFontPoints_[i] * factor);
        const QRect place = buttonPlaces_[i];
        const auto twips = [factor](int pixels) { return int(std::lround(pixels * factor)) * platform::TwipsPerPixel; };
        TimesButtons[i]->moveTwips(twips(place.x()), twips(place.y()));
        TimesButtons[i]->resizeTwips(
            twips(place.x() + place.width()) - twips(place.x()), twips(place.y() + place.height()) - twips(place.y()));
    }
    adjustSize();
}

} // namespace ui
