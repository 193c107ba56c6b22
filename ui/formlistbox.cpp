#include "formlistbox.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace ui {

FormListBox::FormListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FormListBox::raiseClick);
    connect(this, &QListWidget::itemClicked, this, &FormListBox::clickItem);
}

int FormListBox::listIndex() const
{
    const QList<QListWidgetItem *> picked = selectedItems();
    return picked.isEmpty() ? -1 : row(picked.first());
}

QString FormListBox::selectedText() const
{
    const QList<QListWidgetItem *> picked = selectedItems();
    return picked.isEmpty() ? QString() : picked.first()->text();
}

void FormListBox::clearItems()
{
    clear();
    selectionModel()->clearCurrentIndex();
}

void FormListBox::focusInEvent(QFocusEvent *event)
{
    // The keys go on from the picked item; with nothing picked no row is current
    // (the item view would make the first one current, and Down would skip it).
    const QList<QListWidgetItem *> picked = selectedItems();
    if (picked.isEmpty())
        selectionModel()->clearCurrentIndex();
    else if (!currentIndex().isValid())
        selectionModel()->setCurrentIndex(indexFromItem(picked.first()), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
    if (picked.isEmpty())
        selectionModel()->clearCurrentIndex();
}

void FormListBox::focusOutEvent(QFocusEvent *event)
{
    // The current item reports the keyboard focus to assistive tools whether or not
    // the list has it: without the focus the list keeps its pick but no current
    // item, so that only the control with the focus reports it.
    QListWidget::focusOutEvent(event);
    selectionModel()->clearCurrentIndex();
}

void FormListBox::keyPressEvent(QKeyEvent *event)
{
    const bool pickKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || (event->key() == Qt::Key_Space && event->text() == QLatin1String(" "));
    if (!pickedByEnter_ || !pickKey || event->modifiers() & ~Qt::KeypadModifier) {
        // With no item current the view takes End for the first item; it means the last.
        if (event->key() == Qt::Key_End && !currentIndex().isValid() && count() > 0)
            selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QListWidget::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // Picking the item already picked starts it anew, as clicking it does.
    if (selectionModel()->isSelected(current))
        emit click();
    else
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void FormListBox::keyboardSearch(const QString &search)
{
    searching_ = true;
    QListWidget::keyboardSearch(search);
    searching_ = false;
}

QItemSelectionModel::SelectionFlags FormListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    if (pickedByEnter_ && (searching_ || (event && event->type() == QEvent::KeyPress)))
        return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event);
}

void FormListBox::mousePressEvent(QMouseEvent *event)
{
    clickRaisedByPress_ = false;
    QListWidget::mousePressEvent(event);
}

bool FormListBox::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        emit mouseMoved();
    return QListWidget::viewportEvent(event);
}

void FormListBox::raiseClick()
{
    if (selectedItems().isEmpty())
        return;
    clickRaisedByPress_ = true;
    emit click();
}

void FormListBox::clickItem(QListWidgetItem *item)
{
    // A press that moved the selection has raised Click already.
    if (!clickRaisedByPress_ && item && item->isSelected())
        emit click();
    clickRaisedByPress_ = false;
}

} // namespace ui
