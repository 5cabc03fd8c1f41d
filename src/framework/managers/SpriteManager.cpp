/*
 * Reads the reward sprites, refuses an empty list, and hands them out by a wrapping index.
 */
#include "framework/managers/SpriteManager.h"

#include "framework/managers/AssetReaders.h"

SpriteManager::SpriteManager(const JsonNode& asset) {
    const JsonNode names = asset["dynamicRewardSprites"];
    dynamicRewardSprites = ReadEach(names, [](const JsonNode& name) { return Sprite{name.String()}; });
    if (dynamicRewardSprites.empty()) names.Fail("must name a sprite");
}

const Sprite& SpriteManager::GetDynamicRewardSprite(int index) const {
    // With 3 sprites, index 7 gives 7 % 3 = 1. The index must not be negative: -1 % 3 is -1, for
    // which at() throws.
    return dynamicRewardSprites.at(index % std::ssize(dynamicRewardSprites));
}
