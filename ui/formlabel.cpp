/*
 * Turns a left press and a left release inside the label into one clicked signal, with pressed_
 * linking the two events.
 */
#include "formlabel.h"

#include <QMouseEvent>

namespace ui {

FormLabel::FormLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{ }

void FormLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    // An accepted press makes Qt send the release here too, even from outside the label.
    event->accept();
}

void FormLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace ui
