/*
 * Reads a pupil's missed-question file on a worker thread and hands progress and outcome back to
 * the reader's own thread. Each start takes a new run from runs_, and the worker's queued calls
 * emit nothing once that run is no longer current. ReadTalliesShowingProgress wraps this in a
 * local event loop, so its caller simply waits for a result. The caption functions turn facts and
 * dates into display text.
 */
#include "learnreading.h"

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFuture>
#include <QPointer>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

namespace ui {

TallyReader::TallyReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<core::TallyResult>();
}

bool TallyReader::Running() const
{
    return runs_.Running();
}

void TallyReader::Cancel()
{
    runs_.Cancel();
}

void TallyReader::Start(const std::string &path)
{
    const std::shared_ptr<BackgroundRuns::Run> run = runs_.Next();
    QPointer<TallyReader> self(this);
    // The lambda holds the run by shared pointer, so the cancel flag that control points to lasts
    // as long as the read.
    run->future = QtConcurrent::run([run, self, path] {
        core::ReadControl control;
        control.cancel = &run->cancel;
        control.progress = [run, self](std::int64_t done, std::int64_t total) {
            // With 512 of 2048 done this gives 250; a total of zero counts as complete and is
            // never divided by.
            const int perMille = total > 0 ? int(done * 1000 / total) : 1000;
            QMetaObject::invokeMethod(
                self,
                [self, run, perMille] {
                    if (self && self->runs_.IsCurrent(run))
                        emit self->progress(perMille);
                },
                Qt::QueuedConnection);
        };
        // Moved, not copied, on its way to the window thread.
        core::TallyResult result = core::TallyMissedFile(path, control);
        QMetaObject::invokeMethod(
            self,
            [self, run, result = std::move(result)] {
                // Checked on delivery, not when queued, so a result already on its way when the
                // run is cancelled is still dropped.
                if (self && self->runs_.IsCurrent(run) && !run->cancel)
                    emit self->finished(result);
            },
            Qt::QueuedConnection);
    });
}

core::TallyResult ReadTalliesShowingProgress(QWidget *parent, const std::string &path)
{
    TallyReader reader;
    core::TallyResult result;
    // Holds until finished replaces it; a cancelled run emits none, so the canceled handler has to
    // end the loop itself.
    result.cancelled = true;
    QEventLoop loop;
    QProgressDialog box(QCoreApplication::translate("ui::TallyReader", "Reading the missed questions..."),
        QCoreApplication::translate("ui::TallyReader", "&Cancel"), 0, 1000, parent);
    box.setWindowTitle(QCoreApplication::translate("ui::TallyReader", "Practise Missed Questions"));
    box.setAccessibleName(QCoreApplication::translate("ui::TallyReader", "Reading the missed questions"));
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(400);
    // Otherwise the box would reset and hide itself on reaching 1000, before finished has arrived.
    box.setAutoReset(false);
    box.setValue(0);
    QObject::connect(&reader, &TallyReader::progress, &box, &QProgressDialog::setValue);
    QObject::connect(&reader, &TallyReader::finished, &loop, [&](const core::TallyResult &read) {
        result = read;
        loop.quit();
    });
    QObject::connect(&box, &QProgressDialog::canceled, &loop, [&] {
        reader.Cancel();
        loop.quit();
    });
    reader.Start(path);
    loop.exec();
    return result;
}

QString FactCaption(const core::Fact &fact)
{
    return QString::number(fact.first)
        + (fact.kind == core::FactKind::Times ? QStringLiteral(" x ") : QStringLiteral(" \u00F7 "))
        + QString::number(fact.second);
}

QString DateCaption(const QDate &date)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return date.toString(Qt::ISODate);
    return locale.toString(date, QLocale::ShortFormat);
}

QString DayCaption(core::Day day)
{
    // Day 0 is 1970-01-01, so day 31 gives 1970-02-01.
    return DateCaption(QDate(1970, 1, 1).addDays(day));
}

} // namespace ui
