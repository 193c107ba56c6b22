#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "factstate.h"
#include "todaysettings.h"

// A pupil's own settings, in a small file beside the pupil's missed-questions file
// (same name, extension ".set", in the case of the ".mis" one). A pupil without the
// file has the defaults, which are the program as it always was.
//
// The file is UTF-8 text with LF line ends. Its first line names the format:
//   tavrin-pupil-settings 1
// then one line per setting, its name and its value separated by a tab:
//   read-aloud	yes
//   text-size	larger
//   high-contrast	no
//   check-seconds	9
//   fluency-seconds	4
// and, each only when set, Today's Practice's (see todaysettings.h) and the fluency
// time a typing check measured, with its day:
//   fluency-by-hand	yes
//   measured-fluency-ms	4200 2026-12-15
//   today-length	10            (minutes: 3, 5 or 10; or "40 answers")
//   today-new-facts	2
//   today-at-sign-in	yes
// A setting left out has its default; a line naming a setting this program does not
// know is passed over, so that a file a later version wrote keeps the rest.
namespace core {

inline constexpr char PupilSettingsHeader[] = "tavrin-pupil-settings 1";
// Past this size the file is not read: a settings file is a few dozen bytes.
inline constexpr std::int64_t PupilSettingsMaxBytes = 4096;

enum class TextSize { Normal, Larger, Largest };

// "check-seconds none": the Timed Check gives as long as the pupil needs.
inline constexpr int NoTimeLimit = 0;
// The values each setting may take, in the order the settings dialog offers them.
inline constexpr std::array<int, 4> CheckSecondsChoices {6, 9, 12, NoTimeLimit};
inline constexpr std::array<int, 4> FluencySecondsChoices {3, 4, 5, 6};
inline constexpr std::array<TextSize, 3> TextSizeChoices {TextSize::Normal, TextSize::Larger, TextSize::Largest};

struct PupilSettings {
    bool readAloud = false;
    TextSize textSize = TextSize::Normal;
    bool highContrast = false;
    int checkSeconds = CheckSecondsChoices[0]; // NoTimeLimit: none
    int fluencySeconds = int(DefaultFluencyMs / 1000);
    // The language the windows speak to this pupil in ("de", "ar"); empty: the
    // desktop's. Only two or three small letters, as it names a translation file.
    std::string language;
    // Whether fluencySeconds was set by hand (by a teacher); it then wins over a
    // measured time. Unset (a file without the line) counts a value other than
    // the default as set by hand, so that files written before keep their time.
    std::optional<bool> fluencyByHand;
    // The fluency time a typing check measured (FluencyMsFromTyping) and its day;
    // 0 and -1 for none.
    std::int64_t measuredFluencyMs = 0;
    Day measuredOn = -1;
    // Today's Practice: unset ones take the class's value.
    TodayChoices today;

    bool FluencyByHand() const { return fluencyByHand.value_or(fluencySeconds != int(DefaultFluencyMs / 1000)); }
    // The fluency time as the fact states take it: the hand-set one, else the
    // measured one, else fluencySeconds (the default).
    std::int64_t FluencyMs() const
    {
        if (!FluencyByHand() && measuredFluencyMs > 0)
            return measuredFluencyMs;
        return std::int64_t(fluencySeconds) * 1000;
    }

    bool operator==(const PupilSettings &) const = default;
};

// Keeps a typing check's result: its fluency time and day. A hand-set time stays
// the one used (FluencyMs); the measurement is kept beside it.
void RecordTypingCheck(PupilSettings &settings, std::int64_t fluencyMs, Day day);

// What reading a pupil's settings gave: the defaults unless the file was read whole.
struct PupilSettingsRead {
    PupilSettings settings;
    bool found = false; // the file is there
    std::string error;  // why it could not be used ("line 3: ..."); empty when it could
};

// "normal", "larger", "largest".
const char *TextSizeName(TextSize size);

// The settings file beside a pupil's missed-questions file: "ANNA.MIS" -> "ANNA.SET",
// "bob.mis" -> "bob.set". Empty for a path that does not end in ".mis".
std::string SettingsPath(const std::string &missedFilePath);

// The whole file for `settings`: the header and every setting, each line with LF.
std::string FormatPupilSettings(const PupilSettings &settings);
// The settings a file's text holds (LF, CR LF or CR line ends). On damage (no header,
// a line without a tab, a value the setting does not take, a setting twice) gives
// the defaults and sets `error` to the line and what is wrong with it.
PupilSettings ParsePupilSettings(std::string_view text, std::string &error);

// Reads the settings beside `missedFilePath` through the pupils' files' line reader:
// no file (or no path) gives the defaults and no error; a damaged, overlong or
// unreadable file gives the defaults and the reason. Shows nothing.
PupilSettingsRead ReadPupilSettings(const std::string &missedFilePath);

// Writes the settings beside `missedFilePath` as a whole (the file holds its old
// settings or all of the new ones, never a part). Refused in a read-only start, the
// teacher's included, which writes nothing to the pupils' folder. Returns why it was
// not written; empty when it was. Shows nothing.
std::string WritePupilSettings(const std::string &missedFilePath, const PupilSettings &settings);

} // namespace core
