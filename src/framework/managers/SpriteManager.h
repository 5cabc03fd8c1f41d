#pragma once

#include "framework/managers/ScriptableBase.h"
#include "platform/ui/Sprite.h"

class JsonNode;

/// The sprites of the end-of-chapter reward multiplier.
class SpriteManager : public ScriptableBase {
public:
    explicit SpriteManager(const JsonNode& asset);

    /// The index wraps round.
    const Sprite& GetDynamicRewardSprite(int index) const;

private:
    std::vector<Sprite> dynamicRewardSprites;
};
