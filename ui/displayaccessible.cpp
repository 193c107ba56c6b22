#include "displayaccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace ui {

namespace {

constexpr char DisplayProperty[] = "tavrinAccessibleDisplay";
constexpr char StatusProperty[] = "tavrinAccessibleStatus";

// A static text whose value and text interface give the label's text; the name
// and description are the widget's own.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // The text interface: the shown text, read only, with no caret or selection.
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel *>(widget())->text(); }
};

// A static text named by the label's text, or while it shows none by what it
// is for ("Status"), kept in the label's StatusProperty.
class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name && kind != QAccessible::Value)
            return QAccessibleWidget::text(kind);
        const QString shown = static_cast<QLabel *>(widget())->text().simplified();
        if (kind == QAccessible::Value || !shown.isEmpty())
            return shown;
        return widget()->property(StatusProperty).toString();
    }
};

QAccessibleInterface *displayFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(DisplayProperty).toBool())
        return new DisplayAccessible(label);
    if (label && label->property(StatusProperty).isValid())
        return new StatusAccessible(label);
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(displayFactory);
        return true;
    }();
    (void)installed;
}

// An interface made for the label before (by an event it raised) is dropped, so
// that the next query makes the factory's own.
template <class Own> void dropMadeBefore(QLabel *label)
{
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<Own *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void MakeAccessibleDisplay(QLabel *label)
{
    installFactory();
    label->setProperty(DisplayProperty, true);
    dropMadeBefore<DisplayAccessible>(label);
}

void MakeAccessibleStatus(QLabel *label, const QString &whileEmpty)
{
    installFactory();
    label->setAccessibleName(QString());
    label->setProperty(StatusProperty, whileEmpty);
    dropMadeBefore<StatusAccessible>(label);
}

void SetStatusText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
