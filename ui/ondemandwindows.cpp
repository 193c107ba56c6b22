/*
 * Supplies the table of functions through which the program opens the print and weekly progress
 * dialogs and makes the speech engine.
 */
#include "ondemand.h"

#include "learnprint.h"
#include "qtspeechengine.h"
#include "weeklyprogress.h"

namespace ui {

namespace {

void runPrint(QWidget *parent)
{
    PrintDialog print(parent);
    print.exec();
}

void runWeeklyProgress(const std::string &pupil, const std::string &logPath, std::int64_t fluencyMs, QWidget *parent)
{
    WeeklyProgressDialog dialog(pupil, logPath, fluencyMs, parent);
    dialog.exec();
}

// Filled by position, so the order must match the struct's fields.
const OnDemandWindows Windows {runPrint, runWeeklyProgress, MakeQtSpeechEngine};

} // namespace

const OnDemandWindows *LinkedOnDemandWindows()
{
    return &Windows;
}

} // namespace ui
