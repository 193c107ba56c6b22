/*
 * Reads a pupil's answer log on a pool thread and posts the result back to the reader's own
 * thread, where it is emitted unless a newer run or a cancel has overtaken it.
 */
#include "fluencyreader.h"

#include <QFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace ui {

FluencyReader::FluencyReader(QObject *parent)
    : QObject(parent)
{
    // Lets queued connections carry the result type.
    qRegisterMetaType<core::FactStatesRead>();
}

bool FluencyReader::Running() const
{
    return runs_.Running();
}

void FluencyReader::Cancel()
{
    runs_.Cancel();
}

void FluencyReader::Start(const std::string &logPath, std::int64_t fluencyMs)
{
    const std::shared_ptr<BackgroundRuns::Run> run = runs_.Next();
    QPointer<FluencyReader> self(this);
    run->future = QtConcurrent::run([run, self, logPath, fluencyMs] {
        core::FactStatesRead result = core::ReadFactStatesQuietly(logPath, &run->cancel, fluencyMs);
        QMetaObject::invokeMethod(
            self,
            [self, run, result = std::move(result)] {
                // Tested on delivery, since a newer Start may have come while the call waited in
                // the queue.
                if (self && self->runs_.IsCurrent(run) && !run->cancel)
                    emit self->finished(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace ui
