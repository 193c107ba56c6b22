#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace ui {

// What reads sentences aloud for a pupil who asked for it: the program's own
// sentences (a question, a verdict), never a screen reader's. Behind this
// interface sits Qt's text-to-speech engine, or in tests a recording one.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Says the sentence, cutting short whatever is still being said.
    virtual void Say(const QString &sentence) = 0;
    virtual void Stop() = 0;
};

// Reads aloud when the signed-in pupil's setting asks for it. The engine is made
// the first time a sentence is to be said; without an engine, an audio device or
// a sound server the program goes on silently, says once why on standard error,
// and sends no sentence after.
void SetReadingAloud(bool on);
bool ReadingAloud();
// Says the sentence if reading aloud is on.
void SayAloud(const QString &sentence);
// Puts another engine in place (tests record what would be said); a null factory
// brings back Qt's engine.
void SetSpeechEngineFactory(std::function<std::unique_ptr<SpeechEngine>()> factory);
// What an engine that cannot speak (none starts, no audio device, the sound
// server gone) calls: reading aloud goes silent, no sentence is sent after, and
// once per engine a line on standard error tells whoever looks after the machine
// why a pupil who asked for reading aloud hears nothing.
void TellReadingAloudSilent(const QString &why);
// Why reading aloud is silent (in English, for the machine's keeper); empty while
// it speaks or has not been tried.
QString ReadingAloudSilence();

// The questions and answers as sentences in the language in use, as the screen
// shows them or as they are said: "7 times 8", "58 divided by 7", "8 remainder 2".
QString TimesText(const QString &first, const QString &second);
QString DivisionText(const QString &dividend, const QString &divisor);
QString RemainderText(const QString &quotient, const QString &remainder);

// Sentences as they are read aloud: in English numbers as words ("seven times
// eight", "fifty-eight divided by seven"), so that every engine says them alike.
QString NumberWords(long long number);
// A number as a sentence read aloud says it: words in English, digits in another
// language, whose engine reads them.
QString SpokenNumber(long long number);
QString TimesSentence(long long first, long long second);
QString DivisionSentence(long long dividend, long long divisor);
// "8r2" -> "eight remainder two".
QString AnswerWords(const QString &answer);

} // namespace ui
