/*
 * Throws for Ref, whose header thus needs no error types.
 */
#include "platform/scene/Ref.h"

#include "platform/core/Errors.h"

void ThrowEmptyHandle() {
    throw NullReferenceError("An empty handle was used");
}
