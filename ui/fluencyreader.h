#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <QObject>

#include "backgroundruns.h"

#include "core/factstate.h"

namespace ui {

// A pupil's answer log read off the GUI thread, as TallyReader reads the
// missed-questions file: emits finished once, on the GUI thread; a new Start drops
// the earlier read's result; deleting it stops the read and waits for it.
class FluencyReader : public QObject {
    Q_OBJECT

public:
    explicit FluencyReader(QObject *parent = nullptr);

    // Fluency judged by `fluencyMs`, the pupil's own fluency time.
    void Start(const std::string &logPath, std::int64_t fluencyMs = core::DefaultFluencyMs);
    void Cancel();
    bool Running() const;

signals:
    void finished(const core::FactStatesRead &result);

private:
    BackgroundRuns runs_;
};

} // namespace ui

Q_DECLARE_METATYPE(core::FactStatesRead)
