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

FluencyReader::FluencyReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<FluencyResult>();
}

bool FluencyReader::Running() const
{
    return runs_.Running();
}

void FluencyReader::Cancel()
{
    runs_.Cancel();
}

void FluencyReader::Start(const std::string &logPath)
{
    const std::shared_ptr<BackgroundRuns::Run> run = runs_.Next();
    QPointer<FluencyReader> self(this);
    run->future = QtConcurrent::run([run, self, logPath] {
        FluencyResult result = ReadAnswerLog(logPath, &run->cancel);
        QMetaObject::invokeMethod(
            self,
            [self, run, result = std::move(result)] {
                if (self && self->runs_.IsCurrent(run) && !run->cancel)
                    emit self->finished(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace ui
