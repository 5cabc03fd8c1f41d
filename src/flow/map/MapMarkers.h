#pragma once

#include <algorithm>
#include <vector>

#include "framework/types/MapTypes.h"
#include "platform/scene/SceneObject.h"

/// Where the spawner creates enemies.
class SpawnGate : public GameComponent {
public:
    bool IsSideRoad() const { return isSideRoad; }
    float SpawnChance() const { return spawnChance; }

    bool isSideRoad = false;
    float spawnChance = 0;  ///< Always 0: a map's layout gives it no value, and nothing weighs gates by it.
};

/// A place that can host props, pick-ups, money holders or decorations.
class SpecialPoint : public GameComponent {
public:
    bool Hosts(SpecialPointType type) const { return std::ranges::count(specialPointTypes, type) > 0; }
    const std::vector<SpecialPointType>& SpecialPointTypes() const { return specialPointTypes; }

    std::vector<SpecialPointType> specialPointTypes;
};

/// A road tile of the maze.
class MapPart : public GameComponent {
public:
    bool IsDarkPart() const { return isDarkPart; }
    void IsDarkPart(bool value) { isDarkPart = value; }

    bool isDarkPart = false;
};

/// A piece of ground. Its parent is what rises and sinks.
class GroundPart : public GameComponent {
public:
    bool IsBaseGround() const { return isBaseGround; }

    bool isBaseGround = false;  ///< The base's own ground, which keeps still.
};
