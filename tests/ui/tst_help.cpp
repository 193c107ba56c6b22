// The help: where the program finds its help file, the help window that F1 opens
// (from a modal dialog too), moving through the pages with the keyboard, which
// links it follows, the missing file's message, what assistive tools read, and
// the help pages themselves: every link of every page leads to a page, and each
// language the program is translated into has every page, translated, with the
// English page's links and parts.

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include "ui/helpkey.h"
#include "ui/helpwindow.h"
#include "ui/language.h"
#include "ui/table.h"
#include "uitestsupport.h"

using ui::HelpWindow;
using uitest::recorders;

namespace {

const QString Contents = QStringLiteral("vantro.hlp");

QString helpFolder()
{
    return QStringLiteral(TAVRIN_HELP_BUILD_DIR);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page as the help window reads it: HTML in the encoding the page declares.
struct Page {
    QString title;
    QString text;
    QStringList links;     // every link target, once each, in page order
    QSet<QString> anchors; // the names links may point at (#name)
    QString encoding;      // as declared, else empty
};

Page readPage(const QString &path)
{
    const QByteArray bytes = readAll(path);
    Page page;
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    page.encoding = decoder.isValid() ? QString::fromLatin1(decoder.name()) : QString();
    QTextDocument document;
    document.setHtml(decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes));
    page.title = document.metaInformation(QTextDocument::DocumentTitle);
    page.text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            if (!format.anchorHref().isEmpty() && !page.links.contains(format.anchorHref()))
                page.links << format.anchorHref();
            for (const QString &name : format.anchorNames())
                page.anchors.insert(name);
        }
    }
    return page;
}

QStringList pageNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.html"), Contents}, QDir::Files, QDir::Name);
}

// The help's folders: the English pages' own, then each translation's ("de").
QStringList helpFolders()
{
    QStringList folders {QString()};
    for (const QString &language : ui::ShippedLanguages())
        folders << language;
    return folders;
}

QString inFolder(const QString &root, const QString &folder, const QString &name)
{
    return folder.isEmpty() ? root + QLatin1Char('/') + name
                            : root + QLatin1Char('/') + folder + QLatin1Char('/') + name;
}

HelpWindow *help()
{
    return HelpWindow::Current();
}

QTextBrowser *pageOf(HelpWindow *window)
{
    return window->findChild<QTextBrowser *>(QStringLiteral("txtPage"));
}

QString shownPage()
{
    return help() ? QFileInfo(help()->CurrentPage().toLocalFile()).fileName() : QString();
}

// What a screen reader reads of the page: the text browser's accessible text, as
// plain text (paragraph, line and table-cell marks as line ends).
QString accessibleText(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->textInterface())
        return QStringLiteral("(no text interface)");
    QAccessibleTextInterface *text = iface->textInterface();
    QString read = text->text(0, text->characterCount());
    for (QChar &c : read) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return read;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        uitest::initProgram();
        ui::SetTranslationsFolder(QStringLiteral(TAVRIN_TRANSLATIONS_DIR));
        QVERIFY(ui::ShippedLanguages().size() >= 10);
    }
    void init()
    {
        scratch_ = std::make_unique<uitest::ScratchState>();
        // The program runs from the build, where its help lies beside it.
        platform::SetProgramPath(TAVRIN_BIN_DIR "/tavrin");
    }
    void cleanup()
    {
        delete help();
        ui::UseLanguage(QStringLiteral("en"));
        scratch_.reset();
    }

    void helpFileLiesBesideTheProgram_data();
    void helpFileLiesBesideTheProgram();
    void missingHelpFileIsReported_data();
    void missingHelpFileIsReported();
    void helpOthersCanChangeIsNotShown_data();
    void helpOthersCanChangeIsNotShown();
    void helpInTheLanguageInUse_data();
    void helpInTheLanguageInUse();
    void languageWithoutItsPagesGetsTheEnglish();
    void openHelpFollowsALanguageChange();

    void f1OpensTheContentsAndTakesInput_data();
    void f1OpensTheContentsAndTakesInput();
    void oneWindowRaisedOnTheContentsAgain();
    void linksByKeyboardBackForwardAndContents();
    void onlyPagesOfTheHelpFolderAreFollowed_data();
    void onlyPagesOfTheHelpFolderAreFollowed();
    void assistiveToolsReadThePage();
    void aLinkTabbedToIsSpokenAsALink();

    void buildHoldsEveryPage();
    void everyPageIsReachedFromTheContents();
    void everyLinkLeadsToAPage_data();
    void everyLinkLeadsToAPage();
    void translatedPagesKeepTheEnglishLinks_data();
    void translatedPagesKeepTheEnglishLinks();

private:
    // Opens the help with F1 pressed in `widget` and waits for its window to take input.
    static HelpWindow *pressF1In(QWidget *widget)
    {
        QTest::keyClick(widget, Qt::Key_F1);
        if (!help())
            return nullptr;
        // The window system's activation, not QWindow::isActive(), which a window
        // transient for the active dialog already reports.
        if (!QTest::qWaitFor([] { return QApplication::activeWindow() == help(); }))
            qWarning("the help window did not become active");
        return help();
    }
    // Tab to the next link of the page and follow it with Enter.
    static void followNextLink(int tabs = 1)
    {
        QTextBrowser *page = pageOf(help());
        page->setFocus();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(page, Qt::Key_Tab);
        QTest::keyClick(page, Qt::Key_Return);
    }
    // A help folder of its own in the scratch folder: a contents page with the link.
    QString helpWithLink(const QString &href) const
    {
        QDir(scratch_->path()).mkpath(QStringLiteral("help"));
        scratch_->writeFile(QStringLiteral("help/vantro.hlp"),
            "<html><head><title>Contents</title></head><body><p><a href=\"" + href.toUtf8()
                + "\">the link</a></p></body></html>");
        scratch_->writeFile(QStringLiteral("help/page.html"),
            "<html><head><title>Page</title></head><body><p><a name=\"part\">A page</a></p></body></html>");
        scratch_->writeFile(QStringLiteral("outside.html"), "<html><body><p>Outside</p></body></html>");
        return scratch_->file(QStringLiteral("help/vantro.hlp"));
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

// --- Where the help is ----------------------------------------------------------------

// The help is the program's: share/tavrin/help beside the build's bin folder or
// the installed lib/tavrin. A vantro.hlp in the pupils' folder, which the class
// may write to, is never taken.
void TestHelp::helpFileLiesBesideTheProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("helpFile"); // made when not empty
    QTest::addColumn<QString>("expected");
    QTest::newRow("build") << "build/bin/tavrin"
                           << "build/share/tavrin/help/vantro.hlp"
                           << "build/share/tavrin/help/vantro.hlp";
    QTest::newRow("installed") << "usr/lib/tavrin/tavrin"
                               << "usr/share/tavrin/help/vantro.hlp"
                               << "usr/share/tavrin/help/vantro.hlp";
    QTest::newRow("none: the installed place")
        << "usr/lib/tavrin/tavrin" << QString() << "usr/share/tavrin/help/vantro.hlp";
    QTest::newRow("not the pupils' folder's") << "usr/lib/tavrin/tavrin"
                                              << "pupils/vantro.hlp"
                                              << "usr/share/tavrin/help/vantro.hlp";
    // Two folders up from a build's bin is no folder of the program's: for a build
    // in /tmp any account can make it.
    QTest::newRow("a build: never the folder above it") << "build/bin/tavrin"
                                                        << "share/tavrin/help/vantro.hlp"
                                                        << "build/share/tavrin/help/vantro.hlp";
}

void TestHelp::helpFileLiesBesideTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, helpFile);
    QFETCH(QString, expected);
    QDir scratch(scratch_->path());
    QVERIFY(scratch.mkpath(QFileInfo(program).path()));
    QVERIFY(scratch.mkpath(QStringLiteral("pupils")));
    scratch_->writeFile(program, "program");
    if (!helpFile.isEmpty()) {
        QVERIFY(scratch.mkpath(QFileInfo(helpFile).path()));
        scratch_->writeFile(helpFile, "<html></html>");
    }
    core::State().AppPath = scratch_->file(QStringLiteral("pupils")).toStdString();
    platform::SetProgramPath(scratch_->file(program).toStdString());
    QCOMPARE(ui::ProgramHelpFile(), QFileInfo(scratch_->file(expected)).absoluteFilePath());
}

void TestHelp::missingHelpFileIsReported_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("no file") << false;
    QTest::newRow("a folder of that name") << true;
}

void TestHelp::missingHelpFileIsReported()
{
    QFETCH(bool, folderInItsPlace);
    // The scratch program folder has no help beside it.
    platform::SetProgramPath((scratch_->path() + QStringLiteral("/lib/tavrin/tavrin")).toStdString());
    const QString file = ui::ProgramHelpFile();
    QVERIFY(file.startsWith(scratch_->path()));
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(file));
    ui::OpenProgramHelp();
    QCOMPARE(int(recorders().messages.size()), 1);
    QCOMPARE(QString::fromStdString(recorders().messages[0].text),
        QStringLiteral("The help file %1 was not found.").arg(file));
    QCOMPARE(recorders().messages[0].icon, platform::MsgIcon::Exclamation);
    QVERIFY(!help());
}

// Help pages another account could have changed are not shown: the message says
// which folder or file, and the help window stays shut. A language's pages of that
// kind give way to the English ones.
void TestHelp::helpOthersCanChangeIsNotShown_data()
{
    QTest::addColumn<QString>("open"); // made writable by every account; empty: none
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown"); // the page opened; empty: a message instead
    QTest::newRow("protected") << ""
                               << "en"
                               << "share/tavrin/help/vantro.hlp";
    QTest::newRow("the data folder") << "share/tavrin"
                                     << "en"
                                     << "";
    QTest::newRow("the help folder") << "share/tavrin/help"
                                     << "en"
                                     << "";
    QTest::newRow("the contents page") << "share/tavrin/help/vantro.hlp"
                                       << "en"
                                       << "";
    QTest::newRow("the language's pages: the English ones") << "share/tavrin/help/fr"
                                                            << "fr"
                                                            << "share/tavrin/help/vantro.hlp";
    QTest::newRow("the language's pages, protected") << ""
                                                     << "fr"
                                                     << "share/tavrin/help/fr/vantro.hlp";
}

void TestHelp::helpOthersCanChangeIsNotShown()
{
    QFETCH(QString, open);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QDir scratch(scratch_->path());
    QVERIFY(scratch.mkpath(QStringLiteral("lib/tavrin")));
    QVERIFY(scratch.mkpath(QStringLiteral("share/tavrin/help/fr")));
    scratch_->writeFile(QStringLiteral("lib/tavrin/tavrin"), "program");
    const QByteArray page = "<html><head><title>Contents</title></head><body><p>Help</p></body></html>";
    scratch_->writeFile(QStringLiteral("share/tavrin/help/vantro.hlp"), page);
    scratch_->writeFile(QStringLiteral("share/tavrin/help/fr/vantro.hlp"), page);
    if (!open.isEmpty())
        QVERIFY(QFile::setPermissions(scratch_->file(open), QFileDevice::Permissions(0x7777)));
    platform::SetProgramPath(scratch_->file(QStringLiteral("lib/tavrin/tavrin")).toStdString());
    ui::UseLanguage(language);

    ui::OpenProgramHelp();

    if (shown.isEmpty()) {
        QVERIFY(!help());
        QCOMPARE(recorders().messages.size(), std::size_t(1));
        const QString text = QString::fromStdString(recorders().messages[0].text);
        QVERIFY2(text.startsWith(QStringLiteral("The help file %1 could not be opened.\n\n%2 can be written by every "
                                                "account, so it is not loaded")
                                     .arg(ui::ProgramHelpFile(), QFileInfo(scratch_->file(open)).canonicalFilePath())),
            qPrintable(text));
    } else {
        QVERIFY(recorders().messages.empty());
        QVERIFY(help());
        QCOMPARE(help()->CurrentPage().toLocalFile(), QFileInfo(scratch_->file(shown)).absoluteFilePath());
    }
}

void TestHelp::helpInTheLanguageInUse_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &folder : helpFolders())
        QTest::newRow(folder.isEmpty() ? "en" : qPrintable(folder))
            << (folder.isEmpty() ? QStringLiteral("en") : folder);
}

// F1 opens the contents page of the language in use, in the window's language:
// its title is the translated page's, and its links stay in that language.
void TestHelp::helpInTheLanguageInUse()
{
    QFETCH(QString, language);
    const bool english = language == QLatin1String("en");
    QCOMPARE(ui::UseLanguage(language), english ? QString() : language);
    const QString expected = inFolder(helpFolder(), english ? QString() : language, Contents);
    QCOMPARE(ui::ProgramHelpFile(), QFileInfo(expected).absoluteFilePath());

    QLineEdit box;
    box.show();
    HelpWindow *window = pressF1In(&box);
    QVERIFY(window);
    QVERIFY(recorders().messages.empty());
    QCOMPARE(help()->CurrentPage().toLocalFile(), QFileInfo(expected).absoluteFilePath());
    const QString title = readPage(expected).title;
    QCOMPARE(window->windowTitle(), HelpWindow::tr("Tavrin Help") + QStringLiteral(" - ") + title);
    if (!english)
        QVERIFY2(window->windowTitle() != QStringLiteral("Tavrin Help - Contents"), qPrintable(window->windowTitle()));
    followNextLink();
    QCOMPARE(help()->CurrentPage().toLocalFile(),
        QFileInfo(inFolder(helpFolder(), english ? QString() : language, QStringLiteral("start.html")))
            .absoluteFilePath());
}

// An installation whose help has no pages for the language shows the English
// ones rather than a missing file.
void TestHelp::languageWithoutItsPagesGetsTheEnglish()
{
    QDir scratch(scratch_->path());
    QVERIFY(scratch.mkpath(QStringLiteral("lib/tavrin")));
    QVERIFY(scratch.mkpath(QStringLiteral("share/tavrin/help/fr")));
    scratch_->writeFile(QStringLiteral("lib/tavrin/tavrin"), "program");
    scratch_->writeFile(QStringLiteral("share/tavrin/help/vantro.hlp"), "<html></html>");
    scratch_->writeFile(QStringLiteral("share/tavrin/help/fr/vantro.hlp"), "<html></html>");
    platform::SetProgramPath(scratch_->file(QStringLiteral("lib/tavrin/tavrin")).toStdString());
    QCOMPARE(ui::UseLanguage(QStringLiteral("fr")), QStringLiteral("fr"));
    QCOMPARE(ui::ProgramHelpFile(),
        QFileInfo(scratch_->file(QStringLiteral("share/tavrin/help/fr/vantro.hlp"))).absoluteFilePath());
    QCOMPARE(ui::UseLanguage(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(ui::ProgramHelpFile(),
        QFileInfo(scratch_->file(QStringLiteral("share/tavrin/help/vantro.hlp"))).absoluteFilePath());
}

// A pupil who signs in with a language of their own finds the help window they
// had open from the sign-in in that language: its buttons, and the page it
// showed, translated; Back no longer leads to the other language's pages.
void TestHelp::openHelpFollowsALanguageChange()
{
    QCOMPARE(ui::UseLanguage(QStringLiteral("de")), QStringLiteral("de"));
    QLineEdit box;
    box.show();
    HelpWindow *window = pressF1In(&box);
    QVERIFY(window);
    followNextLink();
    const auto pageIn = [](const QString &folder) {
        return QFileInfo(inFolder(helpFolder(), folder, QStringLiteral("start.html"))).absoluteFilePath();
    };
    QCOMPARE(help()->CurrentPage().toLocalFile(), pageIn(QStringLiteral("de")));
    auto *back = window->findChild<QPushButton *>(QStringLiteral("cmdBack"));
    QVERIFY(back->isEnabled());

    QCOMPARE(ui::UseLanguage(QStringLiteral("fr")), QStringLiteral("fr"));
    QTRY_COMPARE(help()->CurrentPage().toLocalFile(), pageIn(QStringLiteral("fr")));
    QCOMPARE(back->text(), HelpWindow::tr("&Back"));
    QVERIFY(back->text() != QStringLiteral("&Back"));
    QVERIFY(!back->isEnabled());
    QCOMPARE(window->windowTitle(),
        HelpWindow::tr("Tavrin Help") + QStringLiteral(" - ") + readPage(pageIn(QStringLiteral("fr"))).title);
    // Contents goes to the French contents.
    window->cmdContents_Click();
    QCOMPARE(help()->CurrentPage().toLocalFile(),
        QFileInfo(inFolder(helpFolder(), QStringLiteral("fr"), Contents)).absoluteFilePath());

    ui::UseLanguage(QStringLiteral("en"));
    QTRY_COMPARE(
        help()->CurrentPage().toLocalFile(), QFileInfo(inFolder(helpFolder(), QString(), Contents)).absoluteFilePath());
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavrin Help - Contents"));
}

// --- The window -----------------------------------------------------------------------

// F1 from a window, and from inside a modal dialog, which blocks every other
// window: the help opens on its contents and takes keys (Escape closes it) as
// they come from the window system, where a blocked window gets none.
void TestHelp::f1OpensTheContentsAndTakesInput_data()
{
    QTest::addColumn<bool>("fromModalDialog");
    QTest::newRow("from a window") << false;
    QTest::newRow("from a modal dialog") << true;
}

void TestHelp::f1OpensTheContentsAndTakesInput()
{
    QFETCH(bool, fromModalDialog);
    bool opened = false;
    bool closedByEscape = false;
    QString title;
    auto check = [&](QWidget *where) {
        HelpWindow *window = pressF1In(where);
        if (!window)
            return;
        opened = window->isVisible() && shownPage() == Contents;
        title = window->windowTitle();
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        closedByEscape = QTest::qWaitFor([] { return !help(); }, 5000);
    };
    if (fromModalDialog) {
        ui::Table dialog;
        uitest::WhenModal<ui::Table> inDialog([&](ui::Table *table) {
            check(QApplication::focusWidget() ? QApplication::focusWidget() : table);
            table->done(QDialog::Accepted);
        });
        dialog.exec();
        QVERIFY(inDialog.ran());
    } else {
        QLineEdit box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        check(&box);
    }
    QVERIFY(recorders().messages.empty());
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("Tavrin Help - Contents"));
    QVERIFY(closedByEscape);
}

// A second F1 raises the one window on the contents; the page shown before stays
// in its history.
void TestHelp::oneWindowRaisedOnTheContentsAgain()
{
    QLineEdit box;
    box.show();
    HelpWindow *first = pressF1In(&box);
    QVERIFY(first);
    followNextLink();
    QCOMPARE(shownPage(), QStringLiteral("start.html"));
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(pressF1In(&box), first);
    QCOMPARE(shownPage(), Contents);
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<HelpWindow *>(w) ? 1 : 0;
    QCOMPARE(windows, 1);
    QTest::keyClick(pageOf(first), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(shownPage(), QStringLiteral("start.html"));
}

// Tab to a link and Enter follows it; Alt+Left and Alt+Right step once through the
// history, as do Back and Forward by their access keys; Contents goes home.
void TestHelp::linksByKeyboardBackForwardAndContents()
{
    QLineEdit box;
    box.show();
    HelpWindow *window = pressF1In(&box);
    QVERIFY(window);
    auto *back = window->findChild<QPushButton *>(QStringLiteral("cmdBack"));
    auto *forward = window->findChild<QPushButton *>(QStringLiteral("cmdForward"));
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    followNextLink(); // the contents' first link
    QCOMPARE(shownPage(), QStringLiteral("start.html"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavrin Help - Signing in and practising"));
    followNextLink(); // the page's first link: back to the contents
    QCOMPARE(shownPage(), Contents);

    QTextBrowser *page = pageOf(window);
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(shownPage(), QStringLiteral("start.html"));
    QVERIFY(back->isEnabled());
    QVERIFY(forward->isEnabled());
    // An access key presses its button as a click seen on screen: a moment later.
    QTest::keyClick(page, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(shownPage(), Contents);
    QVERIFY(!back->isEnabled());
    QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(shownPage(), QStringLiteral("start.html"));
    QTest::keyClick(page, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(shownPage(), Contents);
    QVERIFY(!forward->isEnabled());

    followNextLink(3); // the third link of the contents
    QCOMPARE(shownPage(), QStringLiteral("levels.html"));
    // The buttons work with the focus on them too.
    back->setFocus();
    QTest::keyClick(back, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(shownPage(), Contents);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavrin Help - Contents"));
}

// Links lead to the pages of the help folder and nowhere else: not to the web,
// not to a file beside the folder, not to a page that is missing.
void TestHelp::onlyPagesOfTheHelpFolderAreFollowed_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("shown"); // the page shown after following it
    QTest::newRow("a page of the folder") << "page.html"
                                          << "page.html";
    QTest::newRow("a part of a page") << "page.html#part"
                                      << "page.html";
    QTest::newRow("a web address") << "https://tavrin.example.org/" << Contents;
    QTest::newRow("a mail address") << "mailto:teacher@example.org" << Contents;
    QTest::newRow("a file outside the folder") << "../outside.html" << Contents;
    QTest::newRow("a missing page") << "missing.html" << Contents;
}

void TestHelp::onlyPagesOfTheHelpFolderAreFollowed()
{
    QFETCH(QString, href);
    QFETCH(QString, shown);
    ui::OpenHelpFile(helpWithLink(href));
    QVERIFY(help());
    followNextLink();
    QCOMPARE(shownPage(), shown);
    QVERIFY(recorders().messages.empty());
}

// A screen reader reads the page through the text browser's text interface: the
// whole page, in the characters the page is written in; every control has a name.
void TestHelp::assistiveToolsReadThePage()
{
    QAccessible::setActive(true);
    QLineEdit box;
    box.show();
    HelpWindow *window = pressF1In(&box);
    QVERIFY(window);
    QCOMPARE(accessibleText(pageOf(window)), readPage(helpFolder() + QLatin1Char('/') + Contents).text);
    followNextLink(2);
    QCOMPARE(shownPage(), QStringLiteral("tables.html"));
    const QString text = accessibleText(pageOf(window));
    QCOMPARE(text, readPage(helpFolder() + QStringLiteral("/tables.html")).text);
    QVERIFY2(text.contains(QStringLiteral("7 \u00d7 3")), qPrintable(text.left(400)));
    const QStringList unnamed = uitest::unnamedAccessibleObjects(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

// Tab and Shift+Tab go from link to link; each is told as a link with its text.
void TestHelp::aLinkTabbedToIsSpokenAsALink()
{
    QAccessible::setActive(true);
    QLineEdit box;
    box.show();
    HelpWindow *window = pressF1In(&box);
    QVERIFY(window);
    QTextBrowser *page = pageOf(window);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(page);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Contents"));
    page->setFocus();
    const QString links[] = {QStringLiteral("Link: Signing in and practising"),
        QStringLiteral("Link: Times tables and division tables"), QStringLiteral("Link: Signing in and practising")};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(page, Qt::Key_Tab, i == 2 ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_COMPARE(iface->text(QAccessible::Description), links[i]);
    }
    // The page a link leads to is told by its title again.
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(shownPage(), QStringLiteral("start.html"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Signing in and practising"));
}

// --- The pages ------------------------------------------------------------------------

// The build's help folder holds every page of the sources, as written, and
// each language's folder the same pages as the English.
void TestHelp::buildHoldsEveryPage()
{
    const QStringList pages = pageNames(QStringLiteral(TAVRIN_HELP_SOURCE_DIR));
    QVERIFY(pages.contains(Contents));
    for (const QString &folder : helpFolders()) {
        const QString source = inFolder(QStringLiteral(TAVRIN_HELP_SOURCE_DIR), folder, QString());
        QCOMPARE(pageNames(source), pages);
        QCOMPARE(pageNames(inFolder(helpFolder(), folder, QString())), pages);
        for (const QString &name : pages)
            QVERIFY2(readAll(inFolder(helpFolder(), folder, name)) == readAll(source + name),
                qPrintable(folder + QLatin1Char('/') + name));
    }
}

// No page is left out of the contents: each is linked from it.
void TestHelp::everyPageIsReachedFromTheContents()
{
    for (const QString &folder : helpFolders()) {
        QSet<QString> linked;
        for (const QString &link : readPage(inFolder(helpFolder(), folder, Contents)).links)
            linked.insert(QUrl(link).path());
        for (const QString &name : pageNames(inFolder(helpFolder(), folder, QString()))) {
            if (name != Contents)
                QVERIFY2(linked.contains(name), qPrintable(folder + QLatin1Char('/') + name));
        }
    }
}

void TestHelp::everyLinkLeadsToAPage_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &folder : helpFolders()) {
        for (const QString &name : pageNames(inFolder(helpFolder(), folder, QString()))) {
            const QString path = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
            QTest::newRow(qPrintable(path)) << path;
        }
    }
}

// Each page: UTF-8 as it says, a title, a way back to the contents, and links
// that lead to pages of the folder, and to parts (#name) that those pages have.
void TestHelp::everyLinkLeadsToAPage()
{
    QFETCH(QString, name);
    const QDir folder(QFileInfo(helpFolder() + QLatin1Char('/') + name).absolutePath());
    name = QFileInfo(name).fileName();
    const Page page = readPage(folder.filePath(name));
    QCOMPARE(page.encoding, QStringLiteral("UTF-8"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(readAll(folder.filePath(name)));
    QVERIFY(!decoded.isEmpty() && !utf8.hasError());
    QVERIFY(!page.title.isEmpty());
    QVERIFY(!page.links.isEmpty());
    if (name != Contents)
        QVERIFY2(page.links.contains(Contents), "no link back to the contents");
    const QUrl base = QUrl::fromLocalFile(folder.filePath(name));
    for (const QString &link : page.links) {
        const QUrl target = base.resolved(QUrl(link));
        QVERIFY2(target.isLocalFile(), qPrintable(link));
        const QFileInfo file(target.toLocalFile());
        QVERIFY2(file.isFile() && file.absolutePath() == folder.absolutePath(), qPrintable(link));
        if (target.hasFragment())
            QVERIFY2(readPage(file.filePath()).anchors.contains(target.fragment()), qPrintable(link));
    }
}

void TestHelp::translatedPagesKeepTheEnglishLinks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const QString &language : ui::ShippedLanguages()) {
        for (const QString &name : pageNames(helpFolder()))
            QTest::newRow(qPrintable(language + QLatin1Char('/') + name)) << language << name;
    }
}

// A translated page is the English page in another language: the same links in
// the same order and the same parts, so every way through the help is the same;
// its own title and text; and it says its language (right to left for Arabic),
// which a screen reader needs to pick the voice that reads it.
void TestHelp::translatedPagesKeepTheEnglishLinks()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const Page english = readPage(inFolder(helpFolder(), QString(), name));
    const QString path = inFolder(helpFolder(), language, name);
    const Page page = readPage(path);
    QCOMPARE(page.links, english.links);
    QCOMPARE(page.anchors, english.anchors);
    QVERIFY2(page.title != english.title, qPrintable(page.title));
    QVERIFY(page.text != english.text);
    const QString html = QString::fromUtf8(readAll(path));
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    const QString opening = rightToLeft ? QStringLiteral("<html lang=\"%1\" dir=\"rtl\">").arg(language)
                                        : QStringLiteral("<html lang=\"%1\">").arg(language);
    QVERIFY2(html.contains(opening), qPrintable(opening));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
