/*
 * Stands in for the window while a question engine runs: each write replaces the string, colour or
 * focus kept for that set and field, and a test reads back what was last shown.
 */
#include "stringdisplay.h"

using core::DisplayField;
using core::PracticeSet;
using core::StatField;

namespace {
int setIndex(PracticeSet set)
{
    // Every set other than Times takes slot 1, which keeps the index inside the two-element
    // arrays.
    return set == PracticeSet::Times ? 0 : 1;
}
} // namespace

std::string StringDisplay::Text(PracticeSet set, DisplayField field) const
{
    return texts_[setIndex(set)][static_cast<int>(field)];
}

void StringDisplay::SetText(PracticeSet set, DisplayField field, const std::string &text)
{
    texts_[setIndex(set)][static_cast<int>(field)] = text;
}

void StringDisplay::SetVerdictColor(PracticeSet set, std::uint32_t bgr)
{
    colors_[setIndex(set)] = bgr;
}

void StringDisplay::SetStatText(StatField field, const std::string &text)
{
    stats_[static_cast<int>(field)] = text;
}

void StringDisplay::FocusAnswerBox(PracticeSet set)
{
    focusRequested_ = true;
    lastFocus_ = set;
}

std::string StringDisplay::StatText(StatField field) const
{
    return stats_[static_cast<int>(field)];
}

std::uint32_t StringDisplay::VerdictColor(PracticeSet set) const
{
    return colors_[setIndex(set)];
}
