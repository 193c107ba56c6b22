#pragma once

#include <QtTest>

#include <memory>
#include <vector>

#include "core/answerlog.h"
#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "platform/runtime/filefaults.h"
#include "platform/runtime/program.h"

// A scratch AppPath with a fresh shared state, message boxes recorded instead of
// shown, and no file faults; what every core test starts from.
class CoreFixture {
public:
    void setUp()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        core::ResetState();
        core::State().AppPath = dir_->path().toStdString();
        messages.clear();
        platform::SetMessageBoxHandler(
            [this](const platform::MessageBoxRequest &request) { messages.push_back(request); });
        platform::SetEndHandler({});
        platform::ResetEndRequest();
        platform::SetFileFaultHook({});
    }

    void tearDown()
    {
        platform::SetFileFaultHook({});
        platform::SetMessageBoxHandler({});
        core::CloseAppendChannel();
        dir_.reset();
    }

    QString path(const QString &name) const { return dir_->filePath(name); }
    std::string spath(const QString &name) const { return path(name).toStdString(); }
    QString dirPath() const { return dir_->path(); }

    void writeRaw(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray readRaw(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList files() const
    {
        return QDir(dirPath()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Lines "L1" ... "Ln", each padded to `width` bytes with its CR LF.
    static QByteArray numberedLines(int count, int width = 40, int first = 1)
    {
        QByteArray bytes;
        for (int i = first; i < first + count; ++i) {
            QByteArray line = "L" + QByteArray::number(i) + " ";
            line = line.leftJustified(width - 2, 'x', true);
            bytes += line + "\r\n";
        }
        return bytes;
    }

    std::vector<platform::MessageBoxRequest> messages;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// An answer to `fact` on `day` at `clock` (local time with its offset): right
// with the expected answer, wrong with "0".
inline core::LoggedAnswer AnswerOn(core::Day day, const core::Fact &fact, bool right, std::int64_t ms,
    core::PracticeKind kind = core::PracticeKind::Table, const char *clock = "10:00:00+01:00")
{
    core::LoggedAnswer answer;
    answer.when = core::DayText(day) + "T" + clock;
    answer.day = day;
    answer.kind = kind;
    answer.fact = fact;
    answer.expected = fact.ExpectedAnswer();
    answer.typed = right ? answer.expected : "0";
    answer.right = right;
    answer.ms = ms;
    return answer;
}
