#include "qtspeechengine.h"

#include <array>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTextToSpeech>

#include "language.h"

namespace ui {

namespace {

// Qt's engine behind the interface. The QTextToSpeech belongs to the application
// object, so that it goes before its plugin is unloaded; whatever ends first, the
// application or this, the other finds it gone.
class QtSpeechEngine : public SpeechEngine {
public:
    explicit QtSpeechEngine(QTextToSpeech *speech)
        : speech_(speech)
    { }
    ~QtSpeechEngine() override { delete speech_.data(); }

    void Say(const QString &sentence) override
    {
        if (!speech_)
            return;
        speech_->stop();
        useVoiceOfLanguage();
        speech_->say(sentence);
    }
    void Stop() override
    {
        if (speech_)
            speech_->stop();
    }

private:
    // A voice of the language the program runs in, where the engine has one; in
    // English the engine's own choice stands.
    void useVoiceOfLanguage()
    {
        const QString language = LanguageInUse();
        if (language.isEmpty() || speech_->locale().language() == QLocale(language).language())
            return;
        const QList<QLocale> locales = speech_->availableLocales();
        for (const QLocale &locale : locales) {
            if (locale.language() == QLocale(language).language()) {
                speech_->setLocale(locale);
                return;
            }
        }
    }

    QPointer<QTextToSpeech> speech_;
};

// Speech Dispatcher where it runs (it speaks with the voice the desktop is set
// to), else Flite, which needs no server, else whatever engine there is.
} // namespace

std::unique_ptr<SpeechEngine> MakeQtSpeechEngine()
{
    QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        TellReadingAloudSilent(QStringLiteral("no text-to-speech engine is installed."));
        return nullptr;
    }
    const std::array<QString, 2> preferred {QStringLiteral("speechd"), QStringLiteral("flite")};
    for (auto first = preferred.rbegin(); first != preferred.rend(); ++first) {
        if (engines.removeAll(*first) > 0)
            engines.prepend(*first);
    }
    QStringList failures;
    for (const QString &name : std::as_const(engines)) {
        auto *speech = new QTextToSpeech(name, QCoreApplication::instance());
        speech->setObjectName(QStringLiteral("ReadAloudEngine"));
        // An engine without an audio device or sound server (Flite without one)
        // starts "Ready" but with its error already told: it cannot speak either.
        if (speech->state() == QTextToSpeech::Error || !speech->errorString().isEmpty()) {
            failures << name + QStringLiteral(": ") + speech->errorString();
            delete speech;
            continue;
        }
        // An engine that fails while speaking (no audio device, the server gone)
        // silences reading aloud, told once: the practice goes on without it.
        QObject::connect(speech, &QTextToSpeech::errorOccurred, speech,
            [speech, name](QTextToSpeech::ErrorReason, const QString &error) {
                TellReadingAloudSilent(name + QStringLiteral(": ") + error);
                speech->deleteLater();
            });
        return std::make_unique<QtSpeechEngine>(speech);
    }
    TellReadingAloudSilent(
        QStringLiteral("no text-to-speech engine could start (%1).").arg(failures.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace ui
