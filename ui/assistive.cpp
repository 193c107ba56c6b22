#include "assistive.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace ui {

void Announce(QWidget *widget, const QString &sentence)
{
    widget->setAccessibleDescription(sentence);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void NameWithCurrentChoice(QComboBox *box, QLabel *label, const QString &name)
{
    box->setAccessibleName(name);
    if (!label)
        return;
    const auto rename = [box, label, name] {
        const QString current = box->currentText();
        //: A combo box's label as a screen reader says it: %1 is what the box sets, %2 its current choice
        label->setAccessibleName(
            current.isEmpty() ? name : QCoreApplication::translate("ui::Assistive", "%1: %2").arg(name, current));
    };
    rename();
    QObject::connect(box, &QComboBox::currentTextChanged, label, rename);
}

} // namespace ui
