/*
 * Keeps one atomic count, so calls from several threads do not lose updates.
 */
#include "objectcount.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> liveObjects {0};
}

void ObjectCreated()
{
    ++liveObjects;
}

void ObjectDestroyed()
{
    --liveObjects;
}

int LiveObjectCount()
{
    return liveObjects.load();
}

} // namespace platform
