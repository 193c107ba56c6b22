#pragma once

#include <QDir>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace ui {

// The program's help window: one for the run, not modal, showing the help pages
// (HTML files in the program's help folder) in a text browser.
//
// How a page moves through it: Open names the contents page, which becomes the
// page of the Contents button and the folder links may lead into. A link that is
// clicked, or reached with Tab and followed with Enter, comes to followLink: a page
// of that folder opens in the window (and joins the history that Back and Forward
// walk), anything else is not followed. Each page shown sets the window's title.
// When the program's language changes, the window's texts follow, and so does
// the page shown, to its translation where the help has one.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the page in the help window, made on first use and raised when it is
    // open already. Opened from inside a modal dialog, it is kept reachable: the
    // dialog does not block it.
    static HelpWindow *Open(const QString &contentsPage);
    // The help window while it is open, else null.
    static HelpWindow *Current();

    explicit HelpWindow(QWidget *parent = nullptr);

    // Makes the page the contents page and shows it.
    void ShowContents(const QString &contentsPage);
    QUrl CurrentPage() const;

    void cmdBack_Click();
    void cmdForward_Click();
    void cmdContents_Click();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();
    void showLanguagesPages();
    void followLink(const QUrl &link);
    void showPage(const QUrl &page);
    void updateTitle();
    void sayFocusedLink();
    void keepReachableFrom(QWidget *modal);

    QTextBrowser *txtPage;    // the page shown
    QPushButton *cmdBack;     // the page before, in the history
    QPushButton *cmdForward;  // the page after, once Back was used
    QPushButton *cmdContents; // the contents page
    QUrl contents_;           // the page Contents shows
    QString folder_;          // the help folder, canonical: links stay inside it
};

} // namespace ui
