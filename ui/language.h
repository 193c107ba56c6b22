#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// The folder of the program's translations (tavrin_<language>.qm): beside the
// code folder as the help is, installed or in the build.
QString TranslationsFolder();
// Puts the translations in another folder (the tests: the build's); empty goes
// back to the one beside the program.
void SetTranslationsFolder(const QString &folder);

// The languages the program has a translation for, as codes ("de", "ar"), sorted.
QStringList ShippedLanguages();

// The language the desktop asks for (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG),
// the first of its choices the program has a translation for; empty for English
// or when none is shipped.
QString DesktopLanguage();

// Puts the program in a language: `language` empty follows the desktop. Loads
// the program's translation and Qt's own (the standard buttons), sets the
// locale numbers and dates are shown in, and lays windows out right to left for
// a language written so. Without a translation the program stays in English,
// exactly as it is written. Asked for the language already in use, nothing is
// touched. Returns the language used, empty for English.
QString UseLanguage(const QString &language = {});

// The language in use: empty for English.
QString LanguageInUse();

// A language's own name for itself ("Deutsch", "العربية").
QString LanguageName(const QString &language);

// The percent of the statistics strip ("85.00%", as the practice gives it) in
// the language's own form ("85,00 %"); in English as given.
QString LocalPercent(const QString &percent);

// A whole percent as the windows show it: "77%", "77 %", "%77".
QString PercentText(long long percent);

// The letter a pupil of the language in use writes for a remainder ("R" for
// Rest, "k" for kalan); "r" in English.
QString RemainderLetter();

// A typed answer's digits as the practice reads them: Arabic-Indic digits (and
// the extended ones of Persian and Urdu keyboards) as 0 to 9. Anything else is
// kept as typed; in English nothing changes.
QString WithAsciiDigits(const QString &typed);

// A typed answer as the practice reads it: its digits as WithAsciiDigits reads
// them, and the language's remainder letter after the quotient read as "r", so
// "8R2" or "8k2" is the answer "8r2". Anything else is kept as typed; in English
// nothing changes.
QString WithRemainderR(const QString &typed);

// The digits 0 to 9 of `ascii` in the language's own digits ("56" is "٥٦" in
// Arabic), so that a window writes all its figures alike; the rest as it is.
QString LocalDigits(const QString &ascii);
// A whole number in the language's digits, without a thousands separator.
QString LocalNumber(long long number);

} // namespace ui
