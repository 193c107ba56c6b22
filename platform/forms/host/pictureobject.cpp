/*
 * Keeps one image behind a reference count that starts with the creator's reference; the last
 * release() deletes the object, and the object count is told of each creation and destruction.
 */
#include "pictureobject.h"

#include "platform/forms/common/objectcount.h"

namespace platform {

StdPicture *StdPicture::create(const QImage &image)
{
    return new StdPicture(image);
}

StdPicture::StdPicture(const QImage &image)
    : m_image(image)
{
    ObjectCreated();
}

StdPicture::~StdPicture()
{
    ObjectDestroyed();
}

void StdPicture::addRef()
{
    ++m_refs;
}

void StdPicture::release()
{
    if (--m_refs == 0)
        delete this;
}

QImage StdPicture::image() const
{
    return m_image;
}

} // namespace platform
