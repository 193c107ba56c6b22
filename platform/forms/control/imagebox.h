#pragma once

#include "platform/controlapi.h"
#include "platform/forms/common/formswidget.h"

namespace platform {

// The picture element: shows its picture stretched to fill its rectangle; draws
// nothing without one. Raises the forms runtime's click and mouse events.
class ImageBox : public FormsWidget {
    Q_OBJECT
    Q_PROPERTY(bool hasPicture READ hasPicture)

public:
    explicit ImageBox(QWidget *parent = nullptr);
    ~ImageBox() override;

    // Borrowed; null for no picture.
    ctl::IPictureObject *picture() const { return m_picture; }
    // Holds its own reference to the given picture; null clears it.
    void setPicture(ctl::IPictureObject *picture);
    bool hasPicture() const { return m_picture != nullptr && !m_picture->image().isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ctl::IPictureObject *m_picture = nullptr;
};

} // namespace platform
