#include "readaloud.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include "language.h"
#include "ondemand.h"

Q_LOGGING_CATEGORY(lcReadAloud, "tavrin.ui.readaloud", QtWarningMsg)

namespace ui {

namespace {

struct ReadAloud {
    bool on = false;
    std::function<std::unique_ptr<SpeechEngine>()> factory;
    std::unique_ptr<SpeechEngine> engine;
    bool engineTried = false; // made, or found missing: not tried again
    QString silence;          // why the program is silent, said once; empty while it speaks
};

ReadAloud &readAloud()
{
    static ReadAloud state;
    return state;
}

} // namespace

void TellReadingAloudSilent(const QString &why)
{
    ReadAloud &state = readAloud();
    if (!state.silence.isEmpty())
        return;
    state.silence = why.isEmpty() ? QStringLiteral("the speech engine failed.") : why;
    // The engine stays (an engine may tell this from inside its own Say) but is
    // given no sentence again.
    qCWarning(lcReadAloud).noquote() << "Reading aloud is silent:" << state.silence;
}

QString ReadingAloudSilence()
{
    return readAloud().silence;
}

namespace {

const char *const Units[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const Tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
const char *const Scales[] = {"", "thousand", "million", "billion", "trillion", "quadrillion", "quintillion"};

// 1 to 99: "seven", "fifty-eight".
QString belowHundred(unsigned number)
{
    if (number < 20)
        return QLatin1String(Units[number]);
    QString words = QLatin1String(Tens[number / 10]);
    if (number % 10)
        words += QLatin1Char('-') + QLatin1String(Units[number % 10]);
    return words;
}

} // namespace

void SetReadingAloud(bool on)
{
    ReadAloud &state = readAloud();
    state.on = on;
    if (!on && state.engine)
        state.engine->Stop();
}

bool ReadingAloud()
{
    return readAloud().on;
}

void SayAloud(const QString &sentence)
{
    ReadAloud &state = readAloud();
    if (!state.on || sentence.isEmpty() || !state.silence.isEmpty())
        return;
    if (!state.engineTried) {
        state.engineTried = true;
        QString why = QStringLiteral("no speech engine.");
        state.engine = state.factory ? state.factory() : MakeSpeechEngine(&why);
        if (!state.engine)
            TellReadingAloudSilent(why);
    }
    if (state.engine && state.silence.isEmpty())
        state.engine->Say(sentence);
}

void SetSpeechEngineFactory(std::function<std::unique_ptr<SpeechEngine>()> factory)
{
    ReadAloud &state = readAloud();
    state.engine.reset();
    state.factory = std::move(factory);
    state.engineTried = false;
    state.silence.clear();
}

// British English, as the program's menus are: "one hundred and forty-four",
// "two thousand and five".
QString NumberWords(long long number)
{
    if (number == 0)
        return QLatin1String(Units[0]);
    // The magnitude as unsigned, which holds that of the most negative number too.
    unsigned long long rest
        = number < 0 ? 0ull - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    QStringList groups; // highest first
    for (int scale = 0; rest > 0; ++scale, rest /= 1000) {
        const unsigned group = unsigned(rest % 1000);
        if (group == 0)
            continue;
        QStringList words;
        if (group >= 100)
            words << QLatin1String(Units[group / 100]) + QStringLiteral(" hundred");
        if (group % 100) {
            // "and" before the tens and units, after a hundred or, in the lowest
            // group, after a thousand or more.
            if (group >= 100 || (scale == 0 && rest >= 1000))
                words << QStringLiteral("and");
            words << belowHundred(group % 100);
        }
        if (scale > 0)
            words << QLatin1String(Scales[scale]);
        groups.prepend(words.join(QLatin1Char(' ')));
    }
    return (number < 0 ? QStringLiteral("minus ") : QString()) + groups.join(QLatin1Char(' '));
}

// Numbers are said as English words in English, so that every engine says them
// alike; in another language the engine of that language reads the digits.
QString SpokenNumber(long long number)
{
    return LanguageInUse().isEmpty() ? NumberWords(number) : QString::number(number);
}

QString TimesText(const QString &first, const QString &second)
{
    //: A times question as a sentence; %1 and %2 are its numbers.
    return QCoreApplication::translate("ReadAloud", "%1 times %2").arg(first, second);
}

QString DivisionText(const QString &dividend, const QString &divisor)
{
    //: A division question as a sentence; %1 is divided by %2.
    return QCoreApplication::translate("ReadAloud", "%1 divided by %2").arg(dividend, divisor);
}

QString RemainderText(const QString &quotient, const QString &remainder)
{
    //: A division's answer with a remainder as a sentence; %1 is the quotient.
    return QCoreApplication::translate("ReadAloud", "%1 remainder %2").arg(quotient, remainder);
}

QString TimesSentence(long long first, long long second)
{
    return TimesText(SpokenNumber(first), SpokenNumber(second));
}

QString DivisionSentence(long long dividend, long long divisor)
{
    return DivisionText(SpokenNumber(dividend), SpokenNumber(divisor));
}

QString AnswerWords(const QString &answer)
{
    const QStringList parts = answer.trimmed().split(QLatin1Char('r'));
    if (parts.size() > 2)
        return answer.trimmed();
    QStringList words;
    for (const QString &part : parts) {
        bool ok = false;
        const long long number = part.trimmed().toLongLong(&ok);
        if (!ok)
            return answer.trimmed();
        words << SpokenNumber(number);
    }
    return words.size() == 2 ? RemainderText(words[0], words[1]) : words.value(0);
}

} // namespace ui
