#pragma once

#include <QListWidget>

namespace ui {

// A list box as the windows use it: single selection, Click raised whenever the
// selection moves to another item (by mouse or keyboard) and when the picked item
// is clicked again (so a table still picked from before can be started anew),
// MouseMove raised for every pointer move over it. Until an item is picked no row is current, so the
// first arrow key picks the first item.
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

signals:
    void click();
    void mouseMoved();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void raiseClick();
    void clickItem(QListWidgetItem *item);

    bool clickRaisedByPress_ = false;
};

} // namespace ui
