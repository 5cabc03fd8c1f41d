/*
 * Returns an atlas's sprites in a new vector, sized to the sprite count before the atlas fills it.
 */
#pragma once

#include "platform/ui/Sprite.h"

namespace Varnook::SpriteAtlasExt {

inline std::vector<Sprite> GetSprites(const SpriteAtlas& self) {
    std::vector<Sprite> sprites(self.SpriteCount());
    self.GetSprites(sprites);
    return sprites;
}

}  // namespace Varnook::SpriteAtlasExt
