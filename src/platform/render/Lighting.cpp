/*
 * Reaches the scene's lighting through the current render world, which owns it.
 */
#include "platform/render/Lighting.h"

#include "platform/render/RenderWorld.h"

Lighting& Lighting::Current() {
    return RenderWorld::Current().lighting;
}
