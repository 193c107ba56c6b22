#pragma once

#include <QPointer>
#include <QWidget>

#include "bevelbutton.h"

namespace platform {

// The host's site for one hosted bevel button: receives its events and property
// notifications and turns them into the BevelButton's signals.
struct BevelButton::Private final : public ctl::IControlSite, public ctl::IEventSink {
    explicit Private(BevelButton *owner)
        : q(owner)
    { }
    ~Private() = default;

    QWidget *containerWidget() override;
    ctl::IFontObject *ambientFont() override;
    void propertyChanged(const QString &propertyName) override;
    void invokeEvent(std::int32_t eventId, ctl::ArgRef *args, int argc) override;

    BevelButton *q;
    ctl::IControl *control = nullptr;
    QPointer<QWidget> container;
    // Stands in for the control when the library could not be loaded.
    QPointer<QWidget> placeholder;
    QString form;
    QString name;
    int index = -1;
    // The extent as stored, kept while the size is the one it gave.
    int storedExtentX = -1;
    int storedExtentY = -1;
    // The caption as the layout stores it, in English: shown translated.
    QString storedCaption;
};

} // namespace platform
