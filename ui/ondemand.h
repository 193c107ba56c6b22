#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QString>

class QWidget;

namespace ui {

class SpeechEngine;

// The windows and the engine that need Qt's chart, printing and speech libraries:
// the print dialog, the weekly progress and reading aloud. They are built into a
// module of their own beside the program, loaded the first time one is asked for,
// so that a session that never prints, charts or speaks never maps those
// libraries (about 1.4 MB from the start on).
struct OnDemandWindows {
    void (*print)(QWidget *parent);
    void (*weeklyProgress)(
        const std::string &pupil, const std::string &logPath, std::int64_t fluencyMs, QWidget *parent);
    std::unique_ptr<SpeechEngine> (*speechEngine)();
};

// The module's file in the program's folder.
inline constexpr char OnDemandModuleFile[] = "libtavrin-ondemand.so";
// The entry the module exports: `const OnDemandWindows *TavrinOnDemandWindows()`.
inline constexpr char OnDemandEntry[] = "TavrinOnDemandWindows";

// The module's windows, loaded once and kept; nullptr with the reason in `why`
// when the module is missing, not protected as the program's code must be, or
// does not load (tried again on the next call).
const OnDemandWindows *LoadOnDemandWindows(QString *why);
// These windows in place of the module's (the tests, which link them in).
void UseOnDemandWindows(const OnDemandWindows *windows);
// The windows themselves, defined with them: in the module, and in the library
// the tests link.
const OnDemandWindows *LinkedOnDemandWindows();

// The print dialog and the weekly progress, run modally; when the module cannot
// be loaded a message box says so, with the reason.
void RunPrintDialog(QWidget *parent);
void RunWeeklyProgress(const std::string &pupil, const std::string &logPath, std::int64_t fluencyMs, QWidget *parent);
// Qt's speech engine; nullptr with the reason in `why` when there is none.
std::unique_ptr<SpeechEngine> MakeSpeechEngine(QString *why);

} // namespace ui
