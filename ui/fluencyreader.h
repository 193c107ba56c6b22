#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <QObject>

#include "backgroundruns.h"

#include "core/factstate.h"

namespace ui {

// What a pupil's answer log gave.
struct FluencyResult {
    core::FactStates states {core::DefaultFluencyMs};
    bool found = false; // the log is there
    std::string error;  // why it could not be read to its end; empty when it could
};

// Reads the answer log at `path` into each fact's state, line by line with the
// program's line reader: it never waits on a file that is not an ordinary one and
// holds one line of bounded length. A missing log (or no path) reads as no
// answers. Shows nothing, so that it may run on any thread; once *cancel is set it
// stops with what it has read.
FluencyResult ReadAnswerLog(const std::string &path, const std::atomic<bool> *cancel = nullptr,
    std::int64_t fluencyMs = core::DefaultFluencyMs);

// A pupil's answer log read off the GUI thread, as TallyReader reads the
// missed-questions file: emits finished once, on the GUI thread; a new Start drops
// the earlier read's result; deleting it stops the read and waits for it.
class FluencyReader : public QObject {
    Q_OBJECT

public:
    explicit FluencyReader(QObject *parent = nullptr);

    void Start(const std::string &logPath);
    void Cancel();
    bool Running() const;

signals:
    void finished(const FluencyResult &result);

private:
    BackgroundRuns runs_;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::FluencyResult)
