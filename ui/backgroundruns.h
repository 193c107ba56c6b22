#pragma once

#include <atomic>
#include <memory>

#include <QFuture>

namespace ui {

// The reads a window's reader runs off the GUI thread, one at a time: a new read
// cancels the one before and waits for it, so that only the newest delivers its
// result. Destroying it cancels the read under way and waits for it.
class BackgroundRuns {
public:
    struct Run {
        std::atomic<bool> cancel {false};
        QFuture<void> future; // set by the caller once the read is started
    };

    BackgroundRuns() = default;
    ~BackgroundRuns();
    BackgroundRuns(const BackgroundRuns &) = delete;
    BackgroundRuns &operator=(const BackgroundRuns &) = delete;

    // Ends the read before (cancelled, then waited for) and makes a new one current.
    std::shared_ptr<Run> Next();
    // Whether `run` is still the newest read, whose progress and result count.
    bool IsCurrent(const std::shared_ptr<Run> &run) const { return run_ == run; }
    void Cancel();
    bool Running() const;

private:
    std::shared_ptr<Run> run_;
};

} // namespace ui
