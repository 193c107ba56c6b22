#pragma once

#include <cstdint>
#include <string>

#include "core/questionengine.h"

// A question display made of plain strings, so the engine runs without a window.
class StringDisplay : public core::QuestionDisplay {
public:
    std::string Text(core::PracticeSet set, core::DisplayField field) const override;
    void SetText(core::PracticeSet set, core::DisplayField field, const std::string &text) override;
    void SetVerdictColor(core::PracticeSet set, std::uint32_t bgr) override;
    void SetStatText(core::StatField field, const std::string &text) override;
    void FocusAnswerBox(core::PracticeSet set) override;

    std::string StatText(core::StatField field) const;
    std::uint32_t VerdictColor(core::PracticeSet set) const;
    // The set whose answer box last received the focus, if any.
    bool HasFocusRequest() const { return focusRequested_; }
    core::PracticeSet LastFocus() const { return lastFocus_; }

private:
    std::string texts_[2][5];
    std::string stats_[3];
    std::uint32_t colors_[2] = {0, 0};
    bool focusRequested_ = false;
    core::PracticeSet lastFocus_ = core::PracticeSet::Times;
};
