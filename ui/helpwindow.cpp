#include "helpwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>

#include "artwork.h"
#include "assistive.h"
#include "helpkey.h"
#include "language.h"

namespace ui {

namespace {

// Taken when it is shown, in the language then in force.
QString helpTitle()
{
    return HelpWindow::tr("Tavrin Help");
}

QPointer<HelpWindow> &instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

HelpWindow *HelpWindow::Open(const QString &contentsPage)
{
    HelpWindow *window = instance();
    if (!window) {
        // No parent: the help outlives whichever window asked for it, and closing
        // the help never touches that window.
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        instance() = window;
        // A window left open when the program ends goes with it.
        static const bool cleanupConnected = [] {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete instance().data(); });
            return true;
        }();
        Q_UNUSED(cleanupConnected);
    }
    window->ShowContents(contentsPage);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Before the window is mapped, so the window manager puts it over the dialog.
    window->create();
    window->keepReachableFrom(QApplication::activeModalWidget());
    window->show();
    window->raise();
    window->activateWindow();
    window->txtPage->setFocus();
    return window;
}

HelpWindow *HelpWindow::Current()
{
    return instance();
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(ProgramIcon());

    txtPage = new QTextBrowser(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    // Every link comes to followLink, which decides where it may lead.
    txtPage->setOpenLinks(false);
    txtPage->setOpenExternalLinks(false);

    auto makeButton = [this](const char *name) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        // Enter presses a button with the focus here as in the dialogs.
        button->setAutoDefault(true);
        return button;
    };
    cmdBack = makeButton("cmdBack");
    cmdForward = makeButton("cmdForward");
    cmdContents = makeButton("cmdContents");
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    setTexts();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addWidget(cmdContents);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtPage, 1);
    setTabOrder(txtPage, cmdBack);
    setTabOrder(cmdBack, cmdForward);
    setTabOrder(cmdForward, cmdContents);

    connect(cmdBack, &QPushButton::clicked, this, &HelpWindow::cmdBack_Click);
    connect(cmdForward, &QPushButton::clicked, this, &HelpWindow::cmdForward_Click);
    connect(cmdContents, &QPushButton::clicked, this, &HelpWindow::cmdContents_Click);
    connect(txtPage, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(txtPage, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(txtPage, &QTextBrowser::forwardAvailable, cmdForward, &QWidget::setEnabled);
    connect(txtPage, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    txtPage->installEventFilter(this);

    // Back and forward from anywhere in the window, not only from the page.
    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, this, &HelpWindow::cmdBack_Click);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, this, &HelpWindow::cmdForward_Click);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Text a little larger than the windows', for young readers.
    QFont reading = txtPage->font();
    reading.setPointSizeF(reading.pointSizeF() * 1.2);
    txtPage->setFont(reading);
    txtPage->document()->setDocumentMargin(8);

    // Lines of a comfortable length and a page's worth of them, in the page's
    // font: the size grows with the font and with the scale factor. A small
    // screen gets no window larger than itself.
    const QFontMetrics page(reading);
    QSize wanted(page.averageCharWidth() * 76, page.lineSpacing() * 34);
    if (const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(where->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

// The window's own texts, in the language in force; again when it changes.
void HelpWindow::setTexts()
{
    setWindowTitle(helpTitle());
    setAccessibleName(helpTitle());
    //: The area that shows a page of the help
    txtPage->setAccessibleName(tr("Help page"));
    // Assistive tools list the browser's inner widgets too: the page's area and
    // the boxes that hold the scroll bars.
    txtPage->viewport()->setAccessibleName(tr("Help text"));
    for (QScrollBar *bar : {txtPage->verticalScrollBar(), txtPage->horizontalScrollBar()}) {
        const QString name = bar->orientation() == Qt::Vertical ? tr("Scroll the page up and down")
                                                                : tr("Scroll the page left and right");
        bar->setAccessibleName(name);
        if (QWidget *holder = bar->parentWidget(); holder && holder != txtPage)
            holder->setAccessibleName(name);
    }
    //: Goes to the page shown before
    cmdBack->setText(tr("&Back"));
    cmdBack->setAccessibleName(tr("Back"));
    cmdBack->setToolTip(tr("The page before (Alt+Left)"));
    cmdForward->setText(tr("&Forward"));
    cmdForward->setAccessibleName(tr("Forward"));
    cmdForward->setToolTip(tr("The next page (Alt+Right)"));
    //: Shows the contents page of the help
    cmdContents->setText(tr("&Contents"));
    cmdContents->setAccessibleName(tr("Contents"));
    cmdContents->setToolTip(tr("The contents of the help"));
}

void HelpWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
        showLanguagesPages();
        updateTitle();
    }
}

// The help's pages in the language now in use: a translation's pages lie in a
// folder of the language's name (help/de) beside the English ones (help). The
// page shown and the contents move to that folder where it has them, to the
// English pages for English or a language without them; the history of the
// other language's pages is dropped, so Back never leads into it.
void HelpWindow::showLanguagesPages()
{
    if (contents_.isEmpty())
        return;
    const QFileInfo contents(contents_.toLocalFile());
    QDir root = contents.absoluteDir();
    if (ShippedLanguages().contains(root.dirName()))
        root.cdUp();
    const QDir wanted = QFileInfo(HelpPageInLanguage(root.filePath(contents.fileName()))).absoluteDir();
    if (wanted.canonicalPath() == folder_)
        return;
    const QString shownName = QFileInfo(txtPage->source().toLocalFile()).fileName();
    QUrl shown = QUrl::fromLocalFile(wanted.filePath(shownName));
    shown.setFragment(txtPage->source().fragment());
    ShowContents(wanted.filePath(contents.fileName()));
    if (shownName != contents.fileName() && QFileInfo(wanted.filePath(shownName)).isFile())
        showPage(shown);
    txtPage->clearHistory();
}

void HelpWindow::ShowContents(const QString &contentsPage)
{
    const QFileInfo page(contentsPage);
    folder_ = page.absoluteDir().canonicalPath();
    contents_ = QUrl::fromLocalFile(page.absoluteFilePath());
    showPage(contents_);
}

QUrl HelpWindow::CurrentPage() const
{
    return txtPage->source();
}

void HelpWindow::cmdBack_Click()
{
    txtPage->backward();
}

void HelpWindow::cmdForward_Click()
{
    txtPage->forward();
}

void HelpWindow::cmdContents_Click()
{
    showPage(contents_);
}

// A link leads to a page of the help folder, or is not followed: the help opens
// no other file, and leaves web addresses and the like to be typed by hand.
void HelpWindow::followLink(const QUrl &link)
{
    const QUrl target = txtPage->source().resolved(link);
    if (!target.isLocalFile())
        return;
    const QFileInfo file(target.toLocalFile());
    if (!file.isFile() || file.canonicalPath() != folder_)
        return;
    showPage(target);
}

void HelpWindow::showPage(const QUrl &page)
{
    // The contents page has its own name, not one that says HTML: the type is given.
    txtPage->setSource(page, QTextDocument::HtmlResource);
}

void HelpWindow::updateTitle()
{
    const QString page = txtPage->documentTitle();
    setWindowTitle(page.isEmpty() ? helpTitle() : helpTitle() + QStringLiteral(" - ") + page);
    txtPage->setAccessibleDescription(page);
}

// Tab and Shift+Tab select the next or previous link of the page, raising no
// signal: the link is looked at once the browser has taken the key.
bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            QMetaObject::invokeMethod(this, &HelpWindow::sayFocusedLink, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// The link selected is announced as one, with its text, which the text browser
// itself does not tell assistive tools. A selection that is no link says nothing.
void HelpWindow::sayFocusedLink()
{
    const QTextCursor cursor = txtPage->textCursor();
    if (!cursor.hasSelection())
        return;
    // The format of the selection's first character (a cursor's is the one before it).
    QTextCursor first(txtPage->document());
    first.setPosition(cursor.selectionStart() + 1);
    if (!first.charFormat().isAnchor())
        return;
    //: Said when Tab moves to a link of the help page; %1 is the link's text
    Announce(txtPage, tr("Link: %1").arg(cursor.selectedText().simplified()));
}

// An application-modal dialog blocks every window that is not its own; the help
// becomes the dialog's (transiently, for the window system and for Qt's blocking)
// so that F1 in a dialog gives a help window that takes input.
void HelpWindow::keepReachableFrom(QWidget *modal)
{
    QWindow *own = windowHandle();
    if (!own)
        return;
    QWindow *dialog = modal && modal != this ? modal->window()->windowHandle() : nullptr;
    if (own->transientParent() != dialog)
        own->setTransientParent(dialog);
}

} // namespace ui
