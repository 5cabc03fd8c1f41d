/*
 * Keeps each drawable listed in the current render world for its whole lifetime.
 */
#include "platform/render/Drawable.h"

#include "platform/render/RenderWorld.h"

Drawable::Drawable() {
    auto& all = RenderWorld::Current().drawables;
    entry = all.insert(all.end(), this);
}

Drawable::~Drawable() {
    RenderWorld::Current().drawables.erase(entry);
}
