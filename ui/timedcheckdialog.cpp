#include "timedcheckdialog.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "artwork.h"
#include "assistive.h"
#include "language.h"
#include "messagebox.h"
#include "readaloud.h"

namespace ui {

namespace {

constexpr int TickMs = 100;
// The dialog's size at normal text.
constexpr QSize BaseSize(480, 400);
// Keys that reach the results' buttons this soon after the results appear were
// meant for the last question: they press nothing.
constexpr qint64 ResultsKeyGraceMs = 500;

enum Page { CheckPage = 0, EndPage };
enum AnswerColumn { QuestionColumn = 0, AnswerColumn, ResultColumn, TimeColumn, AnswerColumnCount };

QString questionText(const core::Fact &fact)
{
    return QStringLiteral("%1 \u00D7 %2 =").arg(LocalNumber(fact.first), LocalNumber(fact.second));
}

// What the answer box takes: a whole number of at most four digits, each typed as
// the practice reads it (the language's own digits as well as 0 to 9).
class AnswerValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{0,4}$"));
        return digits.match(WithAsciiDigits(input)).hasMatch() ? Acceptable : Invalid;
    }
};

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

// The times left at which a screen reader hears the countdown: half time and 2
// seconds before the end, latest first; only those within the limit.
std::vector<std::int64_t> timePointsMs(std::int64_t limitMs)
{
    std::vector<std::int64_t> points;
    for (const std::int64_t point : {limitMs / 2, std::int64_t {2000}}) {
        if (point > 0 && point < limitMs && (points.empty() || point < points.back()))
            points.push_back(point);
    }
    return points;
}

// The countdown bar for assistive tools: a progress bar with its name and its
// description ("5 s left") but no value, so that its value, which changes ten
// times a second, is never announced as a percentage.
class QuietBarAccessible : public QAccessibleWidget {
public:
    explicit QuietBarAccessible(QProgressBar *bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    { }
};

constexpr char QuietBarProperty[] = "tavrinQuietBar";

QAccessibleInterface *quietBarFactory(const QString &, QObject *object)
{
    auto *bar = qobject_cast<QProgressBar *>(object);
    if (bar && bar->property(QuietBarProperty).toBool())
        return new QuietBarAccessible(bar);
    return nullptr;
}

void makeQuietBar(QProgressBar *bar)
{
    static const bool installed = [] {
        QAccessible::installFactory(quietBarFactory);
        return true;
    }();
    (void)installed;
    bar->setProperty(QuietBarProperty, true);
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
    auto *answerLabel = new QLabel(tr("Your &answer:"), checkPage);
    txtAnswer = new QLineEdit(checkPage);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setAccessibleName(tr("Your answer"));
    txtAnswer->setFont(scaledFont(font(), 2.0, false));
    txtAnswer->setAlignment(Qt::AlignCenter);
    // Digits only, as the practice reads them: an answer has at most three.
    txtAnswer->setValidator(new AnswerValidator(txtAnswer));
    answerLabel->setBuddy(txtAnswer);
    prgTimeLeft = new QProgressBar(checkPage);
    prgTimeLeft->setObjectName(QStringLiteral("prgTimeLeft"));
    makeQuietBar(prgTimeLeft);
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
    // The results page opens on the score, which carries the facts missed as its
    // description for a screen reader.
    lblScore->setFocusPolicy(Qt::StrongFocus);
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
    // No button is the default while the check runs or as its results appear, so
    // a late Enter never presses one; a button the pupil moves to takes Enter then
    // (auto-default, put back in showEnd). Left auto-default here, the first of them
    // would be made the dialog's default as the dialog is shown.
    for (QPushButton *button : {cmdPractise, cmdClose}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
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
    baseFontHeight_ = fontMetrics().height();
    fitToText();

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
    // A pupil's larger text has been put on as the dialog shows (before this):
    // the dialog takes the size of its text before it is first drawn.
    fitToText();
    check_.Start(now());
    timer_.start();
    showPhase();
}

// The controls measured by their text, and the dialog 480 x 400 at normal text,
// grown as its text grows and never smaller than its contents ask for; within the
// screen.
void TimedCheckDialog::fitToText()
{
    const QFontMetrics question = lblQuestion->fontMetrics();
    lblQuestion->setMinimumWidth(std::max(question.horizontalAdvance(tr("Get ready...")),
                                     question.horizontalAdvance(questionText(core::Fact::Times(12, 12))))
        + 24);
    txtAnswer->setMaximumWidth(txtAnswer->fontMetrics().horizontalAdvance(LocalDigits(QStringLiteral("00000"))) + 24);
    const double growth = baseFontHeight_ > 0 ? double(fontMetrics().height()) / baseFontHeight_ : 1.0;
    QSize size = (BaseSize * std::max(1.0, growth)).expandedTo(sizeHint());
    if (screen())
        size = size.boundedTo(screen()->availableGeometry().size());
    resize(size);
}

// Enter in the answer box is taken here and goes no further, as a key the box
// passes on to the dialog. The results' buttons take no key (nor access key) for a
// moment after the results appear: keys typed at the last question's time-out
// must not press them.
bool TimedCheckDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtAnswer && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtAnswer_Return();
            return true;
        }
    }
    if ((watched == cmdPractise || watched == cmdClose)
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::Shortcut)
        && resultsShownAt_ && now() - *resultsShownAt_ < ResultsKeyGraceMs)
        return true;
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
    check_.Answer(WithAsciiDigits(txtAnswer->text()).toStdString(), now());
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
            lblNumber->setText(tr("Question %1 of %2")
                                   .arg(LocalNumber(static_cast<long long>(check_.Index()) + 1),
                                       LocalNumber(static_cast<long long>(check_.Facts().size()))));
            lblQuestion->setText(tr("Get ready..."));
            txtAnswer->clear();
            // Read only rather than disabled: the box keeps the focus through the
            // pause, so the next question announced on it reaches a screen reader.
            txtAnswer->setReadOnly(true);
        }
        showCountdown();
        break;
    case core::CheckPhase::Question:
        if (shownQuestion_ != check_.Index()) {
            shownQuestion_ = check_.Index();
            timePointsTold_ = 0;
            const core::Fact fact = *check_.Current();
            lblQuestion->setText(questionText(fact));
            txtAnswer->clear();
            txtAnswer->setReadOnly(false);
            txtAnswer->setFocus();
            announceQuestion(fact);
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

// The question with its number, on the answer box that has the focus: a screen
// reader speaks it as it shows ("Question 2 of 25: 7 times 8"); read aloud says it
// too, its numbers as words.
void TimedCheckDialog::announceQuestion(const core::Fact &fact)
{
    const long long number = static_cast<long long>(check_.Index()) + 1;
    const long long count = static_cast<long long>(check_.Facts().size());
    //: A question of the Timed Check as a sentence: %1 is its number, %2 the number
    //: of questions, %3 the question ("7 times 8")
    const QString sentence = tr("Question %1 of %2: %3");
    Announce(txtAnswer,
        sentence.arg(
            LocalNumber(number), LocalNumber(count), TimesText(LocalNumber(fact.first), LocalNumber(fact.second))));
    SayAloud(sentence.arg(SpokenNumber(number), SpokenNumber(count), TimesSentence(fact.first, fact.second)));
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
    const std::int64_t seconds = (left + 999) / 1000;
    //: %1 is a number of seconds
    const QString text = tr("%1 s left").arg(LocalNumber(seconds));
    if (lblTimeLeft->text() != text) {
        lblTimeLeft->setText(text);
        prgTimeLeft->setAccessibleDescription(text);
    }
    if (check_.Phase() != core::CheckPhase::Question)
        return;
    // A screen reader hears the time left at a few fixed points, not the bar's every
    // change; a tick past several of them (a late timer) tells only the last.
    const std::vector<std::int64_t> points = timePointsMs(check_.LimitMs());
    std::size_t passed = timePointsTold_;
    while (passed < points.size() && left <= points[passed] && left > 0)
        ++passed;
    if (passed > timePointsTold_) {
        timePointsTold_ = passed;
        //: Said by a screen reader during a question of the Timed Check; %1 is a
        //: number of seconds
        Announce(txtAnswer, tr("Seconds left: %1").arg(LocalNumber(seconds)));
    }
}

void TimedCheckDialog::showEnd()
{
    const std::vector<core::CheckResult> &results = check_.Results();
    lblScore->setText(scoreText(LocalNumber(static_cast<long long>(check_.Score().value_or(0))),
        LocalNumber(static_cast<long long>(check_.Facts().size()))));
    grdAnswers->setRowCount(int(results.size()));
    // The times with the language's decimal point; no thousands separator, as ever.
    QLocale seconds;
    seconds.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int row = 0; row < int(results.size()); ++row) {
        const core::CheckResult &result = results[std::size_t(row)];
        const QString cells[AnswerColumnCount] = {
            questionText(result.fact) + QStringLiteral(" ")
                + LocalDigits(QString::fromStdString(result.fact.ExpectedAnswer())),
            LocalDigits(QString::fromStdString(result.typed)),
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
    resultsShownAt_ = now();
    pages->setCurrentIndex(EndPage);
    for (QPushButton *button : {cmdPractise, cmdClose}) {
        button->setDefault(false);
        button->setAutoDefault(true);
    }
    // The score takes the focus, not a button, so that Enter or Space presses
    // nothing; it carries every wrong and unanswered fact as its description, so a
    // screen reader speaks the results as they show.
    Announce(lblScore, resultsSentence(false));
    lblScore->setFocus();
    SayAloud(resultsSentence(true));
}

// The score and the facts missed as sentences: "Your score: 18 out of 25. Wrong:
// 7 times 8 is 56 and 6 times 9 is 54. No answer: 12 times 3 is 36." `spoken`
// gives the whole of it with numbers as read aloud says them; otherwise only the
// facts, which a screen reader hears after the score label itself.
QString TimedCheckDialog::resultsSentence(bool spoken) const
{
    const auto number = [spoken](long long n) { return spoken ? SpokenNumber(n) : LocalNumber(n); };
    QStringList wrong;
    QStringList unanswered;
    for (const core::CheckResult &result : check_.Results()) {
        if (result.right)
            continue;
        const core::Fact &fact = result.fact;
        //: A fact with its answer in the Timed Check's results, such as "7 times 8 is 56"
        const QString said = tr("%1 is %2")
                                 .arg(TimesText(number(fact.first), number(fact.second)),
                                     number(static_cast<long long>(fact.first) * fact.second));
        (result.answered ? wrong : unanswered) << said;
    }
    QStringList sentences;
    if (spoken)
        sentences << scoreText(SpokenNumber(static_cast<long long>(check_.Score().value_or(0))),
                         SpokenNumber(static_cast<long long>(check_.Facts().size())))
                + QLatin1Char('.');
    if (!wrong.isEmpty())
        //: The facts answered wrong in the Timed Check; %1 lists them
        sentences << tr("Wrong: %1.").arg(QLocale().createSeparatedList(wrong));
    if (!unanswered.isEmpty())
        //: The facts left unanswered in the Timed Check; %1 lists them
        sentences << tr("No answer: %1.").arg(QLocale().createSeparatedList(unanswered));
    return sentences.join(QLatin1Char(' '));
}

QString TimedCheckDialog::scoreText(const QString &score, const QString &count)
{
    return tr("Your score: %1 out of %2").arg(score, count);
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
    const bool stop = AskYesNo(this, tr(Title), tr(StopQuestion), QMessageBox::No);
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
