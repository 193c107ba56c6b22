#pragma once

// Counts the reference-counted objects and instances that this copy of the forms
// layer has handed out, and the control surfaces it made, that are still alive. A
// control library may be unloaded only when its own count is zero.
namespace platform {

void ObjectCreated();
void ObjectDestroyed();
int LiveObjectCount();

} // namespace platform
