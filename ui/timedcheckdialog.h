#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include "core/timedcheck.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ui {

// The Timed Check: 25 times questions, each with its countdown, then the score and
// every answer.
//
// How a question moves through it: the check (core::TimedCheck) starts when the
// dialog is first shown, in the pause before the first question. A timer ticks it
// about ten times a second with the dialog's clock, and the dialog shows the phase
// it is in: "Get ready..." in the pause; the question, the answer box and the
// countdown while a question is shown. The answer box, which keeps the focus, carries
// the question with its number for a screen reader, and the time left at half time
// and 2 seconds before the end; the question is read aloud too when the pupil's
// setting asks for it. Enter in the answer box gives the check the typed answer;
// no verdict is shown. Escape holds the clock and asks whether to stop; a stopped
// check is not scored and writes nothing. After the last question the check is
// written to the pupil's files and the end page shows the score, every answer, and
// offers the wrong and unanswered facts for practice; the score takes the focus and
// the results are spoken. Keys typed as the last question ends press no button:
// none is the default, and for half a second the buttons take no key.
class TimedCheckDialog : public QDialog {
    Q_OBJECT

public:
    // In English; the dialog shows them translated.
    static constexpr char Title[] = QT_TR_NOOP("Timed Check");
    static constexpr char StopQuestion[] = QT_TR_NOOP("Stop the check? It will not be scored.");

    // `limitMs` is the time for each question; 0 sets no limit.
    explicit TimedCheckDialog(
        std::vector<core::Fact> facts, std::int64_t limitMs = core::CheckDefaultLimitMs, QWidget *parent = nullptr);

    // The monotonic clock in milliseconds; a QElapsedTimer by default. The check's
    // time goes on from where it was when the clock is replaced.
    void SetClock(std::function<qint64()> monotonicMs);
    // Moves the check on by the clock and shows where it is; the timer calls it.
    void Tick();

    const core::TimedCheck &Check() const { return check_; }
    // What the pupil asked to practise at the end: the facts missed; empty when the
    // dialog was closed otherwise.
    const std::vector<core::Fact> &FactsToPractise() const { return practise_; }

    // Escape and the window's close: during the check, asks whether to stop.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 now() const;
    void txtAnswer_Return();
    void cmdPractise_Click();
    void showPhase();
    void fitToText();
    void announceQuestion(const core::Fact &fact);
    void showCountdown();
    void showEnd();
    QString resultsSentence(bool spoken) const;
    static QString scoreText(const QString &score, const QString &count);

    QStackedWidget *pages;     // the check, then its end
    QLabel *lblNumber;         // "Question 3 of 25"
    QLabel *lblQuestion;       // "7 × 8 =", or "Get ready..." in the pause
    QLineEdit *txtAnswer;      // the pupil's answer; Enter gives it
    QProgressBar *prgTimeLeft; // the countdown, in milliseconds
    QLabel *lblTimeLeft;       // "5 s left", or "No time limit"
    QLabel *lblScore;          // "Your score: 18 out of 25"
    QTableWidget *grdAnswers;  // every question with its answer, result and time
    QPushButton *cmdPractise;  // practise the wrong and unanswered facts
    QPushButton *cmdClose;

    core::TimedCheck check_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    std::function<qint64()> clock_;
    qint64 clockOffset_ = 0; // keeps the time going on across SetClock
    core::CheckPhase shownPhase_ = core::CheckPhase::NotStarted;
    std::optional<std::size_t> shownQuestion_; // the index of the question on screen
    std::size_t timePointsTold_ = 0;           // of the countdown's points, those told for this question
    std::vector<core::Fact> practise_;
    std::optional<qint64> resultsShownAt_; // by the dialog's clock
    int baseFontHeight_ = 0;               // of the dialog's font as built, before a pupil's text size
};

} // namespace ui
