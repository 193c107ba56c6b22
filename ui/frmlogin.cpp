/*
 * Builds the sign-in dialog in code and handles its buttons. Typed keys are changed or dropped in
 * txtUserName_KeyPress before the box takes them; the resulting text, like pasted text, then
 * passes NameValidator, which also keeps the length limit. OK hands the name to core::SignIn and
 * closes or stays open by its answer. Cancel, Esc and the close box all end in cmdCancel_Click,
 * where the shared LoginShown flag decides whether the program ends too.
 */
#include "frmlogin.h"

#include <QLabel>
#include <QPushButton>
#include <QValidator>

#include "ansitext.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "formshape.h"
#include "formtextbox.h"
#include "platform/forms/common/formsupport.h"
#include "platform/runtime/program.h"

using platform::layoutColor;
using platform::layoutFont;
using platform::twipsRect;

namespace ui {

namespace {

// Text that reaches the name box without a key press (pasted or dropped) obeys
// the same rule as typed keys: capitals, only the letters A to Z. The limit of 8
// applies after that filter, so pasted blanks or digits take no room; a full box
// refuses anything more.
class NameValidator : public QValidator {
public:
    NameValidator(QObject *parent, int limit)
        : QValidator(parent)
        , limit_(limit)
    { }

    // Rewrites the text in place rather than judging it, so the answer is Acceptable except when a
    // full box would overflow; Invalid then makes the line edit restore its earlier text.
    State validate(QString &input, int &pos) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (const char letter = core::NameLetter(input.at(i).unicode())) {
                kept.append(QLatin1Char(letter));
                // Counts the kept letters left of the cursor, so that it stays beside the same
                // letter: "A1B" with the cursor at 3 becomes "AB" with the cursor at 2.
                if (i < pos)
                    ++keptBeforeCursor;
            }
        }
        if (kept.size() > limit_) {
            if (accepted_.size() >= limit_)
                return Invalid;
            // The cut is made at the end of the whole text, not of the pasted part: with a limit
            // of 8, WXYZ pasted in front of ABCDEF leaves WXYZABCD. The cursor may have stood in
            // the part cut off, hence the qMin below.
            kept.truncate(limit_);
        }
        input = kept;
        pos = qMin(keptBeforeCursor, int(kept.size()));
        accepted_ = kept;
        return Acceptable;
    }

private:
    int limit_;
    // The box's text as last accepted: while a change is validated the box
    // already holds the changed text.
    mutable QString accepted_;
};

} // namespace

frmLogin::frmLogin(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(tr("Please Enter First Name"));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setGeometry(twipsRect(3585, 3045, 3945, 2265));
    setFixedSize(size());

    const QColor red = layoutColor(0x00000080);
    const QColor yellow = layoutColor(0x0000FFFF);
    const QColor olive = layoutColor(0x0000C0C0);
    const QFont nameFont = layoutFont(QStringLiteral("MS Sans Serif"), 12, true);

    // Each oval is created before the control that lies over it, because later siblings are
    // stacked on top.
    Shape1 = new FormShape(red, yellow, this);
    Shape1->setAccessibleName(tr("First Name"));
    Shape1->setGeometry(twipsRect(60, 120, 1935, 765));

    lblLabels0 = new QLabel(tr("First Name:"), this);
    lblLabels0->setObjectName(QStringLiteral("lblLabels"));
    lblLabels0->setGeometry(twipsRect(210, 330, 1620, 435));
    lblLabels0->setFont(nameFont);
    lblLabels0->setAlignment(Qt::AlignCenter);
    QPalette labelPalette = lblLabels0->palette();
    labelPalette.setColor(QPalette::WindowText, olive);
    lblLabels0->setPalette(labelPalette);

    Shape2 = new FormShape(red, yellow, this);
    Shape2->setAccessibleName(tr("First Name"));
    Shape2->setGeometry(twipsRect(1980, 120, 1935, 765));

    txtUserName = new FormTextBox(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setAccessibleName(tr("First Name"));
    txtUserName->setGeometry(twipsRect(2100, 360, 1695, 345));
    txtUserName->setFrame(false);
    txtUserName->setAlignment(Qt::AlignCenter);
    // The limit of 8 is kept by the validator, after filtering.
    txtUserName->setFont(nameFont);
    txtUserName->setToolTip(tr(" Only 8 letters allowed "));
    txtUserName->setValidator(new NameValidator(txtUserName, int(core::NameLimit)));
    QPalette namePalette = txtUserName->palette();
    // The same red as the oval behind, so the frameless box blends into it.
    namePalette.setColor(QPalette::Base, red);
    namePalette.setColor(QPalette::Text, olive);
    txtUserName->setPalette(namePalette);

    Label1 = new QLabel(tr("Enter First Name. If There Are More Than 1 With The Same First Name Then "
                           "Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(60, 960, 3795, 645));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QPalette notePalette = Label1->palette();
    notePalette.setColor(QPalette::WindowText, layoutColor(0x80000008));
    Label1->setPalette(notePalette);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(540, 1650, 1140, 510));
    cmdOK->setDefault(true);

    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(2250, 1650, 1140, 510));

    setTabOrder(txtUserName, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // Sender and receiver share a thread, so the handler runs inside the emit and the box sees its
    // change to the code passed by reference.
    connect(txtUserName, &FormTextBox::keyPress, this, &frmLogin::txtUserName_KeyPress);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    // Must come last, as it uses the text box built above.
    Form_Load();
}

void frmLogin::Form_Load()
{
    txtUserName->clear();
    // When this runs from the constructor the dialog is not yet visible; Qt remembers the choice
    // and gives the box the focus once the window is active.
    txtUserName->setFocus();
}

// The filter gets the code already passed through CapitalKey, and its result goes back to the box:
// 0 drops the key, a changed code is typed in place of the original.
void frmLogin::txtUserName_KeyPress(std::int16_t &KeyAscii)
{
    KeyAscii = core::CapitalKey(KeyAscii);
    KeyAscii = core::FilterNameKey(KeyAscii);
}

void frmLogin::cmdOK_Click()
{
    if (txtUserName->text().isEmpty()) {
        // An empty name keeps the dialog open either way, but the message comes only while
        // LoginShown is False; later, OK on an empty box does nothing.
        if (core::State().LoginShown == core::False) {
            platform::MsgBox(tr("Must Enter First Name, try again!").toStdString(), tr("Login").toStdString());
            txtUserName->setFocus();
            txtUserName->selectAll();
        }
        return;
    }
    const core::SignInResult result = core::SignIn(toAnsi(txtUserName->text()));
    // Calling done() directly goes round cmdCancel_Click, so this path does not reach its
    // EndProgram call even at the first login.
    if (result == core::SignInResult::ReadOnly) {
        // Refused with its message: nobody signs in, the window goes as after Cancel.
        done(QDialog::Rejected);
        return;
    }
    if (result != core::SignInResult::Accepted) {
        // Only letters reach the box, so this is not expected; keep the dialog open.
        txtUserName->setFocus();
        txtUserName->selectAll();
        return;
    }
    done(QDialog::Accepted);
}

void frmLogin::cmdCancel_Click()
{
    // Read before the dialog closes, since done() emits signals whose handlers could change the
    // shared state.
    const bool firstLogin = core::State().LoginShown == core::False;
    // This must not be reject(), which is overridden to call this method and would recurse without
    // end.
    done(QDialog::Rejected);
    if (firstLogin)
        platform::EndProgram();
}

// QDialog calls this for Esc and for closing the visible window, so both follow the same rule as
// the Cancel button.
void frmLogin::reject()
{
    cmdCancel_Click();
}

} // namespace ui
