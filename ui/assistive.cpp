#include "assistive.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

void Announce(QWidget *widget, const QString &sentence)
{
    widget->setAccessibleDescription(sentence);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
