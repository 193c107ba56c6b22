#pragma once

#include <QAccessibleWidget>
#include <QPointer>

namespace rimbo {

class UC1;

// The bevel button as assistive tools see it: a push button named by its caption
// (without the access-key marker), described by its tool tip, with its enabled,
// focused and pressed states, and a press action that presses it as a mouse press
// and release inside would.
class UC1Accessible : public QAccessibleWidget {
public:
    UC1Accessible(QWidget *surface, UC1 *control);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The panel and picture inside are the button's own look, not controls.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<UC1> m_control;
};

// The factory Qt's accessibility asks for every object; it answers for the
// surfaces of this library's bevel buttons only.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object);

// The caption as read out: "&Done" is "Done", "&&" an ampersand.
QString captionWithoutAccessKey(const QString &caption);

} // namespace rimbo
