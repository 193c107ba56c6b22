#include "language.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include "programfiles.h"

Q_LOGGING_CATEGORY(lcLanguage, "tavrin.language", QtWarningMsg)

namespace ui {

namespace {

struct Installed {
    bool used = false; // a language has been put on
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed state;
    return state;
}

QString qmFile(const QString &language)
{
    return TranslationsFolder() + QStringLiteral("/tavrin_") + language + QStringLiteral(".qm");
}

// A code as the files are named: "de" of "de-DE", "pt" of "pt_BR".
QString languageOf(const QString &name)
{
    return QLocale(name).name().section(QLatin1Char('_'), 0, 0);
}

QString &namedFolder()
{
    static QString folder;
    return folder;
}

// Whether a translation may be read from `path` in the translations' folder: the
// data folder's rule (or, for a folder the tests named, that folder's).
bool isProtectedTranslation(const QString &path)
{
    QString why;
    const QString root = namedFolder().isEmpty() ? ProgramDataFolder() : namedFolder();
    if (IsProtectedData(root, path, &why))
        return true;
    qCInfo(lcLanguage) << "translation not taken:" << why;
    return false;
}

QString percentPattern()
{
    //: How a percent is written in this language: %1 is the number ("85,00"),
    //: e.g. "%1 %" with a no-break space, or "%%1" where the sign comes first.
    return QCoreApplication::translate("Percent", "%1%");
}

} // namespace

void SetTranslationsFolder(const QString &folder)
{
    namedFolder() = folder;
}

QString TranslationsFolder()
{
    if (!namedFolder().isEmpty())
        return namedFolder();
    return ProgramDataPath(QStringLiteral("translations"));
}

QStringList ShippedLanguages()
{
    QStringList languages;
    // A folder another account can write to has no language of the program's.
    if (!QFileInfo(TranslationsFolder()).isDir() || !isProtectedTranslation(TranslationsFolder()))
        return languages;
    const QStringList files
        = QDir(TranslationsFolder()).entryList({QStringLiteral("tavrin_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(7, file.size() - 7 - 3);
    return languages;
}

QString DesktopLanguage()
{
    const QStringList shipped = ShippedLanguages();
    // The desktop's choices in order; English among them ends the search, as the
    // program is written in English.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = languageOf(name);
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return {};
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QString UseLanguage(const QString &language)
{
    QString wanted = language.isEmpty() ? DesktopLanguage() : languageOf(language);
    if (wanted == QLatin1String("en"))
        wanted.clear();
    Installed &state = installed();
    // The language in use already: the windows are left as they are.
    if (state.used && wanted == state.language)
        return state.language;
    state.used = true;
    if (state.program)
        QCoreApplication::removeTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    state.program.reset();
    state.qt.reset();
    state.language.clear();

    if (!wanted.isEmpty()) {
        auto program = std::make_unique<QTranslator>();
        // This very file, no other name tried beside it, and only from a folder no
        // other account can write to.
        const QString file = qmFile(wanted);
        if (QFileInfo(file).isFile() && isProtectedTranslation(file)
            && program->load(file, QString(), QStringLiteral(""), QStringLiteral(""))) {
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt.get());
            else
                qCInfo(lcLanguage) << "no Qt translation for" << wanted;
            QCoreApplication::installTranslator(program.get());
            state.program = std::move(program);
            state.qt = std::move(qt);
            state.language = wanted;
        } else {
            qCInfo(lcLanguage) << "no translation" << qmFile(wanted);
        }
    }
    // Numbers and dates the windows show follow the language; English keeps the
    // program's own forms.
    const QLocale locale = state.language.isEmpty() ? QLocale::c() : QLocale(state.language);
    QLocale::setDefault(locale);
    // A start that only prints (--help, a refusal without a display) has no
    // windows to lay out, and no GUI application to lay them out with.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale.textDirection());
    return state.language;
}

QString LanguageInUse()
{
    return installed().language;
}

QString LocalPercent(const QString &percent)
{
    if (installed().language.isEmpty() || !percent.endsWith(QLatin1Char('%')))
        return percent;
    bool ok = false;
    const double value = percent.chopped(1).toDouble(&ok);
    if (!ok)
        return percent;
    return percentPattern().arg(QLocale().toString(value, 'f', 2));
}

QString PercentText(long long percent)
{
    return percentPattern().arg(QLocale().toString(percent));
}

QString RemainderLetter()
{
    //: The letter pupils of this language write between a division's quotient and
    //: its remainder: the first letter of the word for "remainder" ("R" for Rest,
    //: "k" for kalan). Answers are accepted with it and with "r".
    return QCoreApplication::translate("RemainderLetter", "r");
}

QString WithAsciiDigits(const QString &typed)
{
    if (installed().language.isEmpty())
        return typed;
    QString answer = typed;
    // Arabic-Indic digits, as an Arabic keyboard types them, are the digits 0 to 9.
    for (QChar &c : answer) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QLatin1Char(char('0' + (c.unicode() - 0x0660)));
        else if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
            c = QLatin1Char(char('0' + (c.unicode() - 0x06F0)));
    }
    return answer;
}

QString WithRemainderR(const QString &typed)
{
    const QString letter = RemainderLetter();
    if (installed().language.isEmpty())
        return typed;
    QString answer = WithAsciiDigits(typed);
    if (letter.size() != 1 || letter == QLatin1String("r"))
        return answer;
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // After the quotient, before the remainder or not yet followed by one ("8R"
    // as "8r", the same wrong answer an English pupil types).
    for (qsizetype i = 1; i < answer.size(); ++i) {
        if (answer[i].toCaseFolded() == letter[0].toCaseFolded() && digit(answer[i - 1])
            && (i + 1 == answer.size() || digit(answer[i + 1])))
            answer[i] = QLatin1Char('r');
    }
    return answer;
}

QString LocalDigits(const QString &ascii)
{
    // The language's zero, the other digits following it, as in every script whose
    // digits are one character each; a zero of two (outside the basic plane) is
    // left to the digits 0 to 9.
    const QString zero = QLocale().zeroDigit();
    if (zero.size() != 1 || zero == QLatin1String("0"))
        return ascii;
    QString local = ascii;
    for (QChar &c : local) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(char16_t(zero[0].unicode() + (c.unicode() - '0')));
    }
    return local;
}

QString LocalNumber(long long number)
{
    return LocalDigits(QString::number(number));
}

QString LanguageName(const QString &language)
{
    const QString name = QLocale(language).nativeLanguageName();
    return name.isEmpty() ? language : name.left(1).toUpper() + name.mid(1);
}

} // namespace ui
