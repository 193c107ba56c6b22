#include "formlistbox.h"

#include <QEvent>
#include <QItemSelectionModel>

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
    QListWidget::focusInEvent(event);
    // The item view makes the first row current (unpicked) on gaining focus, so a
    // Down key would skip it; with nothing picked, keep no row current instead.
    if (selectedItems().isEmpty())
        selectionModel()->clearCurrentIndex();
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
