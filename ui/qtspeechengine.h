#pragma once

#include <memory>

#include "readaloud.h"

namespace ui {

// Qt's speech engine: Speech Dispatcher where it runs, else Flite, else whatever
// engine there is; nullptr, told once, when none can start.
std::unique_ptr<SpeechEngine> MakeQtSpeechEngine();

} // namespace ui
