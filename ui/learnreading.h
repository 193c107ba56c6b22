#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <QObject>

#include "backgroundruns.h"

#include "core/answerlog.h"
#include "core/missedfacts.h"

class QDate;
class QWidget;

namespace ui {

// A pupil's file read off the GUI thread, so that a file of any size never
// freezes a window. Reports progress in per mille while it reads and emits
// finished once, on the GUI thread. Deleting it stops the read and waits for it.
class TallyReader : public QObject {
    Q_OBJECT

public:
    explicit TallyReader(QObject *parent = nullptr);

    void Start(const std::string &path);
    void Cancel();
    bool Running() const;

signals:
    void progress(int perMille);
    void finished(const core::TallyResult &result);

private:
    BackgroundRuns runs_;
};

// Reads a pupil's file before a window goes on, showing a progress box with a
// Cancel button when that takes longer than a moment. A cancelled read has
// `cancelled` set.
core::TallyResult ReadTalliesShowingProgress(QWidget *parent, const std::string &path);

// "7 x 8", "58 ÷ 7": a fact as a pupil reads it.
QString FactCaption(const core::Fact &fact);

// A day as the windows show it: "2026-12-18" in English, as the answer logs write
// it, and the locale's short date in any other language.
QString DateCaption(const QDate &date);
QString DayCaption(core::Day day);

} // namespace ui

Q_DECLARE_METATYPE(core::TallyResult)
