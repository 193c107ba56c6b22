#include "frmmain.h"

#include <QLabel>

#include "ansitext.h"
#include "assistive.h"
#include "formstyle.h"
#include "formtextbox.h"
#include "platform/forms/common/formsupport.h"

// The engine's question display mapped onto the main window's controls: the times
// texts on PnlTimes, the division texts on PnlDivision, the counts on the strip.

using core::PracticeSet;
using platform::layoutColor;

namespace ui {

std::string frmMain::Text(PracticeSet set, core::DisplayField field) const
{
    const bool times = set == PracticeSet::Times;
    switch (field) {
    case core::DisplayField::FirstOperand: return toAnsi((times ? Label3 : txtDivByNum)->text());
    case core::DisplayField::SecondOperand: return toAnsi((times ? Label2 : txtDivNum)->text());
    case core::DisplayField::AnswerBox: return toAnsi((times ? Text1 : txtDivAnswer)->text());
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
    case core::DisplayField::AnswerBox: (times ? Text1 : txtDivAnswer)->setText(value); break;
    case core::DisplayField::Verdict:
        (times ? Label8 : Label15)->setText(value);
        if (!value.isEmpty())
            Announce(times ? Label8 : Label15, value);
        break;
    case core::DisplayField::CorrectAnswer:
        (times ? lblCorrect : Label14)->setText(value);
        if (!value.trimmed().isEmpty())
            Announce(times ? lblCorrect : Label14, QStringLiteral("Expected answer ") + value.trimmed());
        break;
    }
}

// The question on screen as a sentence: "7 times 3", "17 divided by 5", on the
// answer box that takes the focus next.
void frmMain::announceQuestion()
{
    if (currentSet() == PracticeSet::Times)
        Announce(Text1, Label3->text().trimmed() + QStringLiteral(" times ") + Label2->text().trimmed());
    else
        Announce(
            txtDivAnswer, txtDivNum->text().trimmed() + QStringLiteral(" divided by ") + txtDivByNum->text().trimmed());
}

void frmMain::SetVerdictColor(PracticeSet set, std::uint32_t bgr)
{
    setTextColor(set == PracticeSet::Times ? Label8 : Label15, layoutColor(bgr));
}

void frmMain::SetStatText(core::StatField field, const std::string &text)
{
    const QString value = fromAnsi(text);
    switch (field) {
    case core::StatField::RightCount: Label10->setText(value); break;
    case core::StatField::WrongCount: Label11->setText(value); break;
    case core::StatField::Percent: Label1->setText(value); break;
    }
}

void frmMain::FocusAnswerBox(PracticeSet set)
{
    (set == PracticeSet::Times ? Text1 : txtDivAnswer)->setFocus();
}

} // namespace ui
