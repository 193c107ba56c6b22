/*
 * Builds the state on first use; a reset keeps references valid.
 */
#include "sharedstate.h"

namespace core {

SharedState &State()
{
    static SharedState state;
    return state;
}

void ResetState()
{
    State() = SharedState();
}

} // namespace core
