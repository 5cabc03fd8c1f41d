#pragma once

#include <cstdint>

#include "platform/core/Random.h"
#include "platform/scene/Ref.h"

class GameManager;

/// Fills the free skill slots whenever a scene begins, so that strong skills meet every enemy and boss
/// without a chapter's play first. The skills are picked by its own chance.
class HeadStart {
public:
    /// At level 0 it does nothing.
    HeadStart(int skillLevel, std::uint64_t seed) : level(skillLevel), chance(seed) {}

    void AfterFrame();

private:
    int level;
    RandomGenerator chance;
    Ref<GameManager> game;  ///< Of the scene that has had its skills.
};
