#pragma once

// Marks a text of the practice logic that a person reads, for the translation
// tools: it stays the English text here, and the windows show it in the pupil's
// language (ui::CoreText). Texts written to files are never marked: the files
// keep one format whatever the language.
#define CORE_TEXT(context, text) text
