#include "timedcheckdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "artwork.h"
#include "readaloud.h"

namespace ui {

namespace {

constexpr int TickMs = 100;

enum Page { CheckPage = 0, EndPage };
enum AnswerColumn { QuestionColumn = 0, AnswerColumn, ResultColumn, TimeColumn, AnswerColumnCount };

QString questionText(const core::Fact &fact)
{
    return QStringLiteral("%1 \u00D7 %2 =").arg(fact.first).arg(fact.second);
}

QFont scaledFont(const QFont &base, qreal factor, bool bold)
{
    QFont font = base;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(int(font.pixelSize() * factor));
    font.setBold(bold);
    return font;
}

} // namespace

TimedCheckDialog::TimedCheckDialog(std::vector<core::Fact> facts, std::int64_t limitMs, QWidget *parent)
    : QDialog(parent)
    , check_(std::move(facts), limitMs)
{
    setObjectName(QStringLiteral("TimedCheck"));
    setWindowTitle(tr(Title));
    setWindowIcon(ProgramIcon());
    elapsed_.start();
    clock_ = [this] { return elapsed_.elapsed(); };

    // --- The check ---
    auto *checkPage = new QWidget(this);
    checkPage->setObjectName(QStringLiteral("pgeCheck"));
    //: The page that shows the question being asked
    checkPage->setAccessibleName(tr("Question"));
    lblNumber = new QLabel(checkPage);
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblQuestion = new QLabel(checkPage);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->setFont(scaledFont(font(), 3.0, true));
    lblQuestion->setMinimumWidth(lblQuestion->fontMetrics().horizontalAdvance(tr("Get ready...")) + 24);
    auto *answerLabel = new QLabel(tr("Your &answer:"), checkPage);
    txtAnswer = new QLineEdit(checkPage);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setAccessibleName(tr("Your answer"));
    txtAnswer->setFont(scaledFont(font(), 2.0, false));
    txtAnswer->setAlignment(Qt::AlignCenter);
    txtAnswer->setMaximumWidth(txtAnswer->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
    // Digits only: an answer is a whole number of at most three digits.
    txtAnswer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), txtAnswer));
    answerLabel->setBuddy(txtAnswer);
    prgTimeLeft = new QProgressBar(checkPage);
    prgTimeLeft->setObjectName(QStringLiteral("prgTimeLeft"));
    prgTimeLeft->setAccessibleName(tr("Time left"));
    prgTimeLeft->setRange(0, int(check_.LimitMs()));
    prgTimeLeft->setTextVisible(false);
    prgTimeLeft->setVisible(check_.LimitMs() > 0);
    lblTimeLeft = new QLabel(checkPage);
    lblTimeLeft->setObjectName(QStringLiteral("lblTimeLeft"));
    lblTimeLeft->setAlignment(Qt::AlignCenter);
    txtAnswer->installEventFilter(this);

    auto *answerRow = new QHBoxLayout;
    answerRow->addStretch(1);
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(txtAnswer);
    answerRow->addStretch(1);
    auto *checkLayout = new QVBoxLayout(checkPage);
    checkLayout->addWidget(lblNumber);
    checkLayout->addStretch(1);
    checkLayout->addWidget(lblQuestion);
    checkLayout->addLayout(answerRow);
    checkLayout->addStretch(1);
    checkLayout->addWidget(prgTimeLeft);
    checkLayout->addWidget(lblTimeLeft);

    // --- The end ---
    auto *endPage = new QWidget(this);
    endPage->setObjectName(QStringLiteral("pgeEnd"));
    endPage->setAccessibleName(tr("Your score"));
    lblScore = new QLabel(endPage);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    lblScore->setFont(scaledFont(font(), 1.6, true));
    grdAnswers = new QTableWidget(0, AnswerColumnCount, endPage);
    grdAnswers->setObjectName(QStringLiteral("grdAnswers"));
    grdAnswers->setAccessibleName(tr("Your answers"));
    grdAnswers->setHorizontalHeaderLabels({tr("Question"), tr("Your answer"),
        //: Column header: right, wrong or no answer
        tr("Result"),
        //: Column header: the time the question took
        tr("Time")});
    grdAnswers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAnswers->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAnswers->setTabKeyNavigation(false);
    grdAnswers->verticalHeader()->setVisible(false);
    grdAnswers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cmdPractise = new QPushButton(tr("Practise the &Missed Ones"), endPage);
    cmdPractise->setObjectName(QStringLiteral("cmdPractise"));
    cmdClose = new QPushButton(tr("&Close"), endPage);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdPractise, &QPushButton::clicked, this, &TimedCheckDialog::cmdPractise_Click);
    connect(cmdClose, &QPushButton::clicked, this, &TimedCheckDialog::reject);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cmdPractise);
    buttonRow->addWidget(cmdClose);
    auto *endLayout = new QVBoxLayout(endPage);
    endLayout->addWidget(lblScore);
    endLayout->addWidget(grdAnswers, 1);
    endLayout->addLayout(buttonRow);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("stkPages"));
    pages->setAccessibleName(tr(Title));
    pages->addWidget(checkPage);
    pages->addWidget(endPage);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    resize(480, 400);

    timer_.setInterval(TickMs);
    connect(&timer_, &QTimer::timeout, this, &TimedCheckDialog::Tick);
}

void TimedCheckDialog::SetClock(std::function<qint64()> monotonicMs)
{
    const qint64 before = now();
    clock_ = std::move(monotonicMs);
    clockOffset_ = before - clock_();
}

qint64 TimedCheckDialog::now() const
{
    return clock_() + clockOffset_;
}

void TimedCheckDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (check_.Phase() != core::CheckPhase::NotStarted)
        return;
    check_.Start(now());
    timer_.start();
    showPhase();
}

// Enter in the answer box is taken here and goes no further: the Enter that answers
// the last question must not also press the end page's default button, which it
// would as a key the box passes on to the dialog.
bool TimedCheckDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtAnswer && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtAnswer_Return();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TimedCheckDialog::Tick()
{
    check_.Tick(now());
    showPhase();
}

void TimedCheckDialog::txtAnswer_Return()
{
    // The time is read first: Enter counts when it was pressed, and a question
    // whose time ran out meanwhile is no answer however it was typed.
    check_.Answer(txtAnswer->text().toStdString(), now());
    showPhase();
}

void TimedCheckDialog::showPhase()
{
    const core::CheckPhase phase = check_.Phase();
    switch (phase) {
    case core::CheckPhase::NotStarted:
    case core::CheckPhase::Stopped: break;
    case core::CheckPhase::Pause:
        if (shownPhase_ != phase) {
            shownQuestion_.reset();
            lblNumber->setText(tr("Question %1 of %2").arg(check_.Index() + 1).arg(check_.Facts().size()));
            lblQuestion->setText(tr("Get ready..."));
            txtAnswer->clear();
            txtAnswer->setEnabled(false);
            txtAnswer->setAccessibleDescription({});
        }
        showCountdown();
        break;
    case core::CheckPhase::Question:
        if (shownQuestion_ != check_.Index()) {
            shownQuestion_ = check_.Index();
            const core::Fact fact = *check_.Current();
            lblQuestion->setText(questionText(fact));
            // The focused box carries the question, so a screen reader reads it with the box.
            //: The question as a screen reader reads it, such as "7 times 8"
            txtAnswer->setAccessibleDescription(tr("%1 times %2").arg(fact.first).arg(fact.second));
            txtAnswer->clear();
            txtAnswer->setEnabled(true);
            txtAnswer->setFocus();
            SayAloud(TimesSentence(fact.first, fact.second));
        }
        showCountdown();
        break;
    case core::CheckPhase::Done:
        if (shownPhase_ != phase) {
            timer_.stop();
            check_.Write();
            showEnd();
        }
        break;
    }
    shownPhase_ = phase;
}

void TimedCheckDialog::showCountdown()
{
    if (check_.LimitMs() == 0) {
        lblTimeLeft->setText(tr("No time limit"));
        return;
    }
    const std::int64_t left = check_.RemainingMs();
    prgTimeLeft->setValue(int(left));
    // Whole seconds, rounded up: "1 s left" until the time is up.
    //: %1 is a number of seconds
    const QString text = tr("%1 s left").arg((left + 999) / 1000);
    if (lblTimeLeft->text() != text) {
        lblTimeLeft->setText(text);
        prgTimeLeft->setAccessibleDescription(text);
    }
}

void TimedCheckDialog::showEnd()
{
    const std::vector<core::CheckResult> &results = check_.Results();
    lblScore->setText(tr("Your score: %1 out of %2").arg(check_.Score().value_or(0)).arg(check_.Facts().size()));
    grdAnswers->setRowCount(int(results.size()));
    // The times with the language's decimal point; no thousands separator, as ever.
    QLocale seconds;
    seconds.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int row = 0; row < int(results.size()); ++row) {
        const core::CheckResult &result = results[std::size_t(row)];
        const QString cells[AnswerColumnCount] = {
            questionText(result.fact) + QStringLiteral(" ") + QString::fromStdString(result.fact.ExpectedAnswer()),
            QString::fromStdString(result.typed),
            //: The result of a question at the end of the check
            !result.answered ? tr("no answer")
                //: The result of a question at the end of the check: the answer was right
                : result.right ? tr("right")
                               //: The result of a question at the end of the check: the answer was wrong
                               : tr("wrong"),
            //: The time a question took; %1 is a number of seconds such as 2.5
            tr("%1 s").arg(seconds.toString(double(result.ms) / 1000.0, 'f', 1)),
        };
        for (int column = 0; column < AnswerColumnCount; ++column)
            grdAnswers->setItem(row, column, new QTableWidgetItem(cells[column]));
        // An empty cell is read as nothing at all: a screen reader hears what it means.
        if (result.typed.empty())
            //: What a screen reader says for an answer cell left empty
            grdAnswers->item(row, AnswerColumn)->setData(Qt::AccessibleTextRole, tr("none"));
    }
    if (!results.empty())
        grdAnswers->setCurrentCell(0, 0);
    const bool missed = !check_.Missed().empty();
    cmdPractise->setEnabled(missed);
    QPushButton *next = missed ? cmdPractise : cmdClose;
    next->setDefault(true);
    pages->setCurrentIndex(EndPage);
    next->setFocus();
}

void TimedCheckDialog::cmdPractise_Click()
{
    practise_ = check_.Missed();
    accept();
}

void TimedCheckDialog::reject()
{
    if (!check_.Running()) {
        QDialog::reject();
        return;
    }
    // The clock stands still while the pupil decides; No goes on where it was.
    check_.Hold(now());
    timer_.stop();
    const bool stop
        = QMessageBox::question(this, tr(Title), tr(StopQuestion), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
    if (stop) {
        check_.Stop();
        QDialog::reject();
        return;
    }
    check_.Resume(now());
    timer_.start();
    if (txtAnswer->isEnabled())
        txtAnswer->setFocus();
    Tick();
}

} // namespace ui
