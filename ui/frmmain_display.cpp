#include "frmmain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include "ansitext.h"
#include "assistive.h"
#include "coretext.h"
#include "formstyle.h"
#include "formtextbox.h"
#include "highcontrast.h"
#include "language.h"
#include "platform/forms/common/formsupport.h"
#include "readaloud.h"

// The engine's question display mapped onto the main window's controls: the times
// texts on PnlTimes, the division texts on PnlDivision, the counts on the strip.

using core::PracticeSet;
using platform::layoutColor;

namespace ui {

namespace {

// The question on screen in the words it is read aloud with: "seven times eight",
// "fifty-eight divided by seven" (the first operand of a division is its divisor).
// Empty while the operands are not numbers.
QString spokenQuestion(const core::QuestionDisplay &display, PracticeSet set)
{
    bool firstOk = false;
    bool secondOk = false;
    const long long first
        = fromAnsi(display.Text(set, core::DisplayField::FirstOperand)).trimmed().toLongLong(&firstOk);
    const long long second
        = fromAnsi(display.Text(set, core::DisplayField::SecondOperand)).trimmed().toLongLong(&secondOk);
    if (!firstOk || !secondOk)
        return {};
    return set == PracticeSet::Times ? TimesSentence(first, second) : DivisionSentence(second, first);
}

// "Correct. 7 times 3 is 21.", "Incorrect. 17 divided by 5 is 3 remainder 2."
QString verdictSentence(bool right, const QString &question, const QString &answer)
{
    //: The verdict as a sentence; %1 is the question ("7 times 3"), %2 its answer.
    return right ? QCoreApplication::translate("frmMain", "Correct. %1 is %2.").arg(question, answer)
                 : QCoreApplication::translate("frmMain", "Incorrect. %1 is %2.").arg(question, answer);
}

} // namespace

std::string frmMain::Text(PracticeSet set, core::DisplayField field) const
{
    const bool times = set == PracticeSet::Times;
    switch (field) {
    case core::DisplayField::FirstOperand: return toAnsi((times ? Label3 : txtDivByNum)->text());
    case core::DisplayField::SecondOperand: return toAnsi((times ? Label2 : txtDivNum)->text());
    case core::DisplayField::AnswerBox:
        if (answerBoxClearHeld_[times ? 0 : 1])
            return {};
        return toAnsi(WithRemainderR((times ? Text1 : txtDivAnswer)->text()));
    case core::DisplayField::Verdict: return toAnsi((times ? Label8 : Label15)->text());
    case core::DisplayField::CorrectAnswer: return toAnsi((times ? lblCorrect : Label14)->text());
    }
    return {};
}

void frmMain::SetText(PracticeSet set, core::DisplayField field, const std::string &text)
{
    const bool times = set == PracticeSet::Times;
    const QString value = fromAnsi(text);
    switch (field) {
    case core::DisplayField::FirstOperand: (times ? Label3 : txtDivByNum)->setText(value); break;
    case core::DisplayField::SecondOperand: (times ? Label2 : txtDivNum)->setText(value); break;
    case core::DisplayField::AnswerBox:
        if (holdAnswerBoxClear_ && value.isEmpty()) {
            answerBoxClearHeld_[times ? 0 : 1] = true;
            break;
        }
        answerBoxClearHeld_[times ? 0 : 1] = false;
        (times ? Text1 : txtDivAnswer)->setText(value);
        break;
    case core::DisplayField::Verdict:
        (times ? Label8 : Label15)->setText(CoreText(text));
        if (!value.isEmpty())
            Announce(times ? Label8 : Label15, CoreText(text));
        break;
    case core::DisplayField::CorrectAnswer:
        (times ? lblCorrect : Label14)->setText(value);
        if (!value.trimmed().isEmpty())
            //: Said by a screen reader as the expected answer shows; %1 is the answer.
            Announce(times ? lblCorrect : Label14, tr("Expected answer %1").arg(value.trimmed()));
        break;
    }
}

// The question on screen as a sentence: "7 times 3", "17 divided by 5".
QString frmMain::questionSentence() const
{
    if (currentSet() == PracticeSet::Times)
        return TimesText(Label3->text().trimmed(), Label2->text().trimmed());
    return DivisionText(txtDivNum->text().trimmed(), txtDivByNum->text().trimmed());
}

// On the answer box, which takes the focus next: a screen reader speaks it with
// the box, or at once when the box has the focus already.
void frmMain::announceQuestion()
{
    QString sentence = questionSentence();
    if (lblModeSign && lblModeSign->isVisibleTo(this) && !modeSignSaid_) {
        sentence = lblModeSign->text() + QStringLiteral(". ") + sentence;
        modeSignSaid_ = true;
    }
    Announce(currentSet() == PracticeSet::Times ? Text1 : txtDivAnswer, sentence);
    // Read aloud for a pupil who asked for it: the question alone, its numbers as
    // words so that every speech engine says them alike.
    SayAloud(spokenQuestion(*this, currentSet()));
}

// The sign of the practice mode the engine asks from, in a status bar under the
// window's documented area; with no mode on there is no status bar at all.
void frmMain::updateModeSign()
{
    const core::FactSource *source = engine_.Source();
    const QString sign = source ? CoreText(source->Sign()) : QString();
    if (sign.isEmpty()) {
        if (lblModeSign)
            statusBar()->hide();
        modeSignSaid_ = false;
        return;
    }
    if (!lblModeSign) {
        lblModeSign = new QLabel(statusBar());
        lblModeSign->setObjectName(QStringLiteral("lblModeSign"));
        lblModeSign->setAccessibleName(tr("Practice mode"));
        statusBar()->setSizeGripEnabled(false);
        statusBar()->addWidget(lblModeSign);
    }
    if (lblModeSign->text() != sign)
        modeSignSaid_ = false;
    lblModeSign->setText(sign);
    statusBar()->show();
}

// The verdict with the expected answer, "Incorrect. 7 times 3 is 21.", on the key
// sink that takes the focus after a check: spoken as the focus moves there. A
// remainder is said as a word: "17 divided by 5 is 3 remainder 2."
void frmMain::announceVerdict(bool right)
{
    const bool times = currentSet() == PracticeSet::Times;
    QString expected = (times ? lblCorrect : Label14)->text().trimmed();
    if (const QStringList parts = expected.split(QLatin1Char('r')); parts.size() == 2)
        expected = RemainderText(parts[0], parts[1]);
    Announce(times ? Text2 : Text3, verdictSentence(right, questionSentence(), expected));
    SayAloud(verdictSentence(
        right, spokenQuestion(*this, currentSet()), AnswerWords((times ? lblCorrect : Label14)->text())));
}

void frmMain::SetVerdictColor(PracticeSet set, std::uint32_t bgr)
{
    SetTextColorUnder(this, set == PracticeSet::Times ? Label8 : Label15, layoutColor(bgr));
}

void frmMain::SetStatText(core::StatField field, const std::string &text)
{
    const QString value = fromAnsi(text);
    switch (field) {
    case core::StatField::RightCount: Label10->setText(value); break;
    case core::StatField::WrongCount: Label11->setText(value); break;
    case core::StatField::Percent: Label1->setText(LocalPercent(value)); break;
    }
}

void frmMain::FocusAnswerBox(PracticeSet set)
{
    (set == PracticeSet::Times ? Text1 : txtDivAnswer)->setFocus();
}

} // namespace ui
