/*
 * Holds one shared Run: raising its flag only asks the read to stop, so Next and the destructor
 * also block on its future.
 */
#include "backgroundruns.h"

namespace ui {

BackgroundRuns::~BackgroundRuns()
{
    Cancel();
    if (run_)
        run_->future.waitForFinished();
}

std::shared_ptr<BackgroundRuns::Run> BackgroundRuns::Next()
{
    if (run_) {
        run_->cancel = true; // the earlier read's result is dropped
        run_->future.waitForFinished();
    }
    run_ = std::make_shared<Run>();
    return run_;
}

void BackgroundRuns::Cancel()
{
    if (run_)
        run_->cancel = true;
}

bool BackgroundRuns::Running() const
{
    return run_ && !run_->future.isFinished();
}

} // namespace ui
