#include "pupilsettings.h"

#include <algorithm>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/filereplace.h"
#include "platform/runtime/linereader.h"
#include "startup.h"
#include "texts.h"

namespace core {

namespace {

using platform::FileError;

// Longer than any line the file holds; a longer one is damage, not kept.
constexpr std::size_t MaxLineLength = 200;

const char *yesNo(bool value)
{
    return value ? "yes" : "no";
}

bool parseYesNo(std::string_view text, bool &value)
{
    if (text != "yes" && text != "no")
        return false;
    value = text == "yes";
    return true;
}

std::string secondsText(int seconds)
{
    return seconds == NoTimeLimit ? std::string("none") : std::to_string(seconds);
}

// One of `choices`, exactly as the file writes it: "9", never "09" or "9 ".
template <std::size_t N> bool parseSeconds(std::string_view text, const std::array<int, N> &choices, int &value)
{
    for (int choice : choices) {
        if (text == secondsText(choice)) {
            value = choice;
            return true;
        }
    }
    return false;
}

// A language code or nothing: two or three small letters, never anything that
// could lead a file name elsewhere.
bool parseLanguage(std::string_view text, std::string &value)
{
    if (!text.empty() && (text.size() < 2 || text.size() > 3))
        return false;
    for (char c : text)
        if (c < 'a' || c > 'z')
            return false;
    value = std::string(text);
    return true;
}

// Each setting's name in the file, how its value is read and how it is written: the
// one table both directions use, in the order the file is written.
struct Setting {
    const char *name;
    bool (*parse)(std::string_view text, PupilSettings &settings);
    std::string (*format)(const PupilSettings &settings);
};

bool parseMeasured(std::string_view text, PupilSettings &s)
{
    const std::size_t blank = text.find(' ');
    std::int64_t ms = 0;
    if (blank == std::string_view::npos || !ParsePlainNumber(text.substr(0, blank), 4, ms)
        || ms < FluencyFromTypingMinMs || ms > FluencyFromTypingMaxMs)
        return false;
    const std::optional<Day> day = ParseDayText(text.substr(blank + 1));
    if (!day)
        return false;
    s.measuredFluencyMs = ms;
    s.measuredOn = *day;
    return true;
}

constexpr std::size_t SettingCount = 11;

const std::array<Setting, SettingCount> &settingsTable()
{
    static const std::array<Setting, SettingCount> table {{
        {"read-aloud", [](std::string_view text, PupilSettings &s) { return parseYesNo(text, s.readAloud); },
            [](const PupilSettings &s) { return std::string(yesNo(s.readAloud)); }},
        {"text-size",
            [](std::string_view text, PupilSettings &s) {
                for (TextSize size : TextSizeChoices) {
                    if (text == TextSizeName(size)) {
                        s.textSize = size;
                        return true;
                    }
                }
                return false;
            },
            [](const PupilSettings &s) { return std::string(TextSizeName(s.textSize)); }},
        {"high-contrast", [](std::string_view text, PupilSettings &s) { return parseYesNo(text, s.highContrast); },
            [](const PupilSettings &s) { return std::string(yesNo(s.highContrast)); }},
        {"check-seconds",
            [](std::string_view text, PupilSettings &s) {
                return parseSeconds(text, CheckSecondsChoices, s.checkSeconds);
            },
            [](const PupilSettings &s) { return secondsText(s.checkSeconds); }},
        {"fluency-seconds",
            [](std::string_view text, PupilSettings &s) {
                return parseSeconds(text, FluencySecondsChoices, s.fluencySeconds);
            },
            [](const PupilSettings &s) { return secondsText(s.fluencySeconds); }},
        {"language", [](std::string_view text, PupilSettings &s) { return parseLanguage(text, s.language); },
            [](const PupilSettings &s) { return s.language; }},
        // The lines below are written only when they say something a file without
        // them would not: the files of pupils who never set them stay as they were.
        {"fluency-by-hand",
            [](std::string_view text, PupilSettings &s) {
                bool value = false;
                if (!parseYesNo(text, value))
                    return false;
                s.fluencyByHand = value;
                return true;
            },
            [](const PupilSettings &s) {
                return s.fluencyByHand ? std::string(yesNo(*s.fluencyByHand)) : std::string();
            }},
        {"measured-fluency-ms", parseMeasured,
            [](const PupilSettings &s) {
                return s.measuredFluencyMs > 0 ? std::to_string(s.measuredFluencyMs) + " " + DayText(s.measuredOn)
                                               : std::string();
            }},
        {"today-length",
            [](std::string_view text, PupilSettings &s) {
                s.today.length = ParseSessionLength(text);
                return s.today.length.has_value();
            },
            [](const PupilSettings &s) { return s.today.length ? SessionLengthText(*s.today.length) : std::string(); }},
        {"today-new-facts",
            [](std::string_view text, PupilSettings &s) {
                s.today.newFactsADay = ParseNewFactsADay(text);
                return s.today.newFactsADay.has_value();
            },
            [](const PupilSettings &s) {
                return s.today.newFactsADay ? std::to_string(*s.today.newFactsADay) : std::string();
            }},
        {"today-at-sign-in",
            [](std::string_view text, PupilSettings &s) {
                bool value = false;
                if (!parseYesNo(text, value))
                    return false;
                s.today.openAtSignIn = value;
                return true;
            },
            [](const PupilSettings &s) {
                return s.today.openAtSignIn ? std::string(yesNo(*s.today.openAtSignIn)) : std::string();
            }},
    }};
    return table;
}

// A value as an error message quotes it: at most 40 bytes.
std::string quoted(std::string_view text)
{
    constexpr std::size_t Shown = 40;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of "\"" + string.
    std::string shown(1, '"');
    shown.append(text.substr(0, Shown));
    shown.append(text.size() > Shown ? "...\"" : "\"");
    return shown;
}

std::string lineError(int number, const std::string &what)
{
    return "line " + std::to_string(number) + ": " + what;
}

std::string reasonOf(const FileError &error)
{
    return error.Reason().empty() ? error.Description() : error.Reason();
}

} // namespace

const char *TextSizeName(TextSize size)
{
    switch (size) {
    case TextSize::Normal: return "normal";
    case TextSize::Larger: return "larger";
    case TextSize::Largest: return "largest";
    }
    return "normal";
}

std::string SettingsPath(const std::string &missedFilePath)
{
    constexpr std::string_view Extension = ".mis";
    constexpr std::string_view Settings = ".set";
    const std::size_t size = missedFilePath.size();
    if (size < Extension.size())
        return {};
    std::string path = missedFilePath;
    // Letter by letter in the case of the missed-questions file's, as the answer log's.
    for (std::size_t i = 0; i < Extension.size(); ++i) {
        const char c = missedFilePath[size - Extension.size() + i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != Extension[i])
            return {};
        path[size - Extension.size() + i] = c != lower ? static_cast<char>(Settings[i] - 'a' + 'A') : Settings[i];
    }
    return path;
}

std::string FormatPupilSettings(const PupilSettings &settings)
{
    std::string text = std::string(PupilSettingsHeader) + "\n";
    for (const Setting &setting : settingsTable()) {
        const std::string value = setting.format(settings);
        // The desktop's language is no line at all: the file of a pupil who never
        // chose one is as it always was (so for the other optional lines).
        if (value.empty())
            continue;
        text += std::string(setting.name) + "\t" + value + "\n";
    }
    return text;
}

PupilSettings ParsePupilSettings(std::string_view text, std::string &error)
{
    error.clear();
    PupilSettings settings;
    std::array<bool, SettingCount> seen {};
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size() || number == 0) {
        // The next line and its end: CR LF, a lone LF or a lone CR.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        ++number;
        if (number == 1) {
            if (line != PupilSettingsHeader) {
                error = lineError(number, "not \"" + std::string(PupilSettingsHeader) + "\"");
                return {};
            }
            continue;
        }
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            error = lineError(number, "no tab between the setting and its value in " + quoted(line));
            return {};
        }
        const std::string_view name = line.substr(0, tab);
        const std::string_view value = line.substr(tab + 1);
        for (std::size_t i = 0; i < settingsTable().size(); ++i) {
            const Setting &setting = settingsTable()[i];
            if (name != setting.name)
                continue;
            if (seen[i]) {
                error = lineError(number, std::string(setting.name) + " is given a second time");
                return {};
            }
            seen[i] = true;
            if (!setting.parse(value, settings)) {
                error = lineError(number, std::string(setting.name) + " cannot be " + quoted(value));
                return {};
            }
        }
    }
    return settings;
}

void RecordTypingCheck(PupilSettings &settings, std::int64_t fluencyMs, Day day)
{
    settings.measuredFluencyMs = std::clamp(fluencyMs, FluencyFromTypingMinMs, FluencyFromTypingMaxMs);
    settings.measuredOn = day;
}

PupilSettingsRead ReadPupilSettings(const std::string &missedFilePath)
{
    PupilSettingsRead result;
    const std::string path = SettingsPath(missedFilePath);
    if (path.empty())
        return result;
    platform::LineReader reader;
    try {
        reader.Open(path);
    } catch (const FileError &error) {
        if (error.Number() != platform::ErrFileNotFound) {
            result.found = true;
            result.error = reasonOf(error);
        }
        return result;
    }
    result.found = true;
    const std::string tooLong = "the file is longer than " + std::to_string(PupilSettingsMaxBytes) + " bytes";
    if (reader.OpenedLength() > PupilSettingsMaxBytes) {
        result.error = tooLong;
        return result;
    }
    // The lines joined again with LF for the parser; the reader has taken their ends off.
    std::string text;
    std::string line;
    try {
        for (int number = 1;; ++number) {
            const platform::LineReader::Read read = reader.Next(&line, MaxLineLength);
            if (read == platform::LineReader::Read::End)
                break;
            // The file may have grown since it was opened.
            if (reader.BytesRead() > PupilSettingsMaxBytes) {
                result.error = tooLong;
                return result;
            }
            if (read == platform::LineReader::Read::Overlong) {
                result.error = lineError(number, "longer than " + std::to_string(MaxLineLength) + " bytes");
                return result;
            }
            text += line;
            text += '\n';
        }
    } catch (const FileError &) {
        result.error = CORE_TEXT("core", "the file could not be read to its end");
        return result;
    }
    result.settings = ParsePupilSettings(text, result.error);
    return result;
}

std::string WritePupilSettings(const std::string &missedFilePath, const PupilSettings &settings)
{
    // The teacher's start writes no pupil's answers, but setting a pupil's way of
    // working (more time, larger text) is the teacher's to do.
    if (ReadOnlyStart() && !TeacherStart())
        return CORE_TEXT("core", "Tavrin was started read-only, so no pupil's settings are saved.");
    const std::string path = SettingsPath(missedFilePath);
    if (path.empty())
        return CORE_TEXT("core", "There is no pupil's file to keep the settings beside.");
    const std::string text = FormatPupilSettings(settings);
    // A value the file cannot hold would read back as damage: it is refused here.
    std::string damage;
    if (!(ParsePupilSettings(text, damage) == settings) || !damage.empty())
        return CORE_TEXT("core", "A setting has a value the file cannot hold.");
    try {
        platform::ReplaceFile(path, text);
    } catch (const FileError &error) {
        return reasonOf(error);
    }
    return {};
}

} // namespace core
