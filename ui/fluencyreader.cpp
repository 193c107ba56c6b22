#include "fluencyreader.h"

#include <QFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/linereader.h"

namespace ui {

FluencyResult ReadAnswerLog(const std::string &path, const std::atomic<bool> *cancel, std::int64_t fluencyMs)
{
    FluencyResult result {core::FactStates(fluencyMs), false, {}};
    if (path.empty())
        return result;
    platform::LineReader reader;
    try {
        reader.Open(path);
    } catch (const platform::FileError &error) {
        if (error.Number() != platform::ErrFileNotFound) {
            result.found = true;
            result.error = error.Reason().empty() ? error.Description() : error.Reason();
        }
        return result;
    }
    result.found = true;
    std::string line;
    try {
        while (!(cancel && cancel->load(std::memory_order_relaxed))) {
            // An overlong line is cut short, which no answer or summary line survives:
            // it is counted unreadable.
            if (reader.Next(&line, core::MaxFactLineLength) == platform::LineReader::Read::End)
                break;
            result.states.AddLine(line);
        }
    } catch (const platform::FileError &) {
        result.error = "the file could not be read to its end";
    }
    return result;
}

struct FluencyReader::Run {
    std::atomic<bool> cancel {false};
    QFuture<void> future;
};

FluencyReader::FluencyReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<FluencyResult>();
}

FluencyReader::~FluencyReader()
{
    Cancel();
    if (run_)
        run_->future.waitForFinished();
}

bool FluencyReader::Running() const
{
    return run_ && !run_->future.isFinished();
}

void FluencyReader::Cancel()
{
    if (run_)
        run_->cancel = true;
}

void FluencyReader::Start(const std::string &logPath)
{
    if (run_) {
        run_->cancel = true; // the earlier read's result is dropped
        run_->future.waitForFinished();
    }
    auto run = std::make_shared<Run>();
    run_ = run;
    QPointer<FluencyReader> self(this);
    run->future = QtConcurrent::run([run, self, logPath] {
        FluencyResult result = ReadAnswerLog(logPath, &run->cancel);
        QMetaObject::invokeMethod(
            self,
            [self, run, result = std::move(result)] {
                if (self && self->run_ == run && !run->cancel)
                    emit self->finished(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace ui
