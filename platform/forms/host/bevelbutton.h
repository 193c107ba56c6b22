#pragma once

#include <cstdint>

#include <QObject>
#include <QString>

#include "platform/controlapi.h"

class QWidget;

namespace platform {

class PropertyBag;

// The windows' typed view of one hosted bevel button. Every call goes to the
// control by member id; events come back as signals, raised synchronously with
// their arguments by reference (a slot may change them; the control sees it).
// Owned by the window that holds the control.
class BevelButton : public QObject {
    Q_OBJECT

public:
    ~BevelButton() override;

    QWidget *widget() const;
    ctl::IControl *control() const;
    // Index in its window's control array, or -1.
    int index() const;

    void moveOffButton();
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // The control's live caption font (not a copy); changing it redraws the caption.
    ctl::IFontObject *font() const;
    QString caption() const;
    // The stored caption shown again in the language now in use.
    void retranslateCaption();

    // Places the control in its parent, in twips.
    void moveTwips(int left, int top);
    // Sizes the control in twips; runs its resize rule.
    void resizeTwips(int width, int height);

    // The window and the control's name ("TimesButtons(3)") it was created for.
    QString formName() const;
    QString controlName() const;
    // Saves the control's settings as its window's layout keeps them: its extent
    // (_extentx, _extenty in hundredths of a millimetre) and its own entries.
    ctl::HResult writeSettings(PropertyBag *bag) const;

signals:
    void click();
    void dblClick();
    void keyDown(std::int16_t &keyCode, std::int16_t &shift);
    void keyPress(std::int16_t &keyAscii);
    void keyUp(std::int16_t &keyCode, std::int16_t &shift);
    void mouseDown(std::int16_t &button, std::int16_t &shift, float &x, float &y);
    void mouseMove(std::int16_t &button, std::int16_t &shift, float &x, float &y);
    void mouseUp(std::int16_t &button, std::int16_t &shift, float &x, float &y);
    // A property setter of the control ran (the property's name).
    void propertyChanged(const QString &name);

private:
    friend class ControlRuntime;
    explicit BevelButton(QObject *parent = nullptr);
    struct Private;
    Private *d;
};

} // namespace platform
