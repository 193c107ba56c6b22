#pragma once

#include "platform/controlapi.h"

namespace platform {

// The standard picture object: an image, or none (a null image).
class StdPicture final : public ctl::IPictureObject {
public:
    // A new picture with one reference held by the caller.
    static StdPicture *create(const QImage &image = QImage());

    void addRef() override;
    void release() override;
    QImage image() const override;

private:
    explicit StdPicture(const QImage &image);
    ~StdPicture();

    int m_refs = 1;
    QImage m_image;
};

} // namespace platform
