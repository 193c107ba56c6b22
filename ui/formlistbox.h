#pragma once

#include <QListWidget>

namespace ui {

// A list box as the windows use it: single selection, Click raised whenever the
// selection moves to another item (by mouse or keyboard) and when the picked item
// is clicked again (so a table still picked from before can be started anew),
// MouseMove raised for every pointer move over it. Until an item is picked no row is
// current, so the first arrow key reaches the first item.
class FormListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FormListBox(QWidget *parent = nullptr);

    // The row of the picked item, or -1.
    int listIndex() const;
    // The text of the picked item, or an empty text.
    QString selectedText() const;
    // Empties the list; no item is picked afterwards.
    void clearItems();
    // A list whose pick starts something (a table's questions, which take the
    // focus away): the arrow keys, Home, End, the page keys and typed text only move
    // the current item, which a screen reader speaks, and Enter or Space picks it.
    // Otherwise every keyboard move picks, as a click does.
    void setPickedByEnter(bool on) { pickedByEnter_ = on; }

signals:
    void click();
    void mouseMoved();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void raiseClick();
    void clickItem(QListWidgetItem *item);

    bool clickRaisedByPress_ = false;
    bool pickedByEnter_ = false;
    bool searching_ = false; // a typed search is moving the current item
};

} // namespace ui
