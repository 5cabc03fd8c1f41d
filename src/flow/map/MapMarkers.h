#pragma once

#include <algorithm>
#include <vector>

#include "framework/types/MapTypes.h"
#include "platform/scene/SceneObject.h"

/// Where the spawner creates enemies.
class SpawnGate : public GameComponent {
public:
    bool isSideRoad = false;
};

/// A place that can host props, pick-ups, money holders or decorations.
class SpecialPoint : public GameComponent {
public:
    bool Hosts(SpecialPointType type) const { return std::ranges::count(specialPointTypes, type) > 0; }

    std::vector<SpecialPointType> specialPointTypes;
};

/// A road tile of the maze.
class MapPart : public GameComponent {
public:
    bool isDarkPart = false;
};

/// A piece of ground. Its parent is what rises and sinks.
class GroundPart : public GameComponent {
public:
    bool isBaseGround = false;  ///< The base's own ground, which keeps still.
};
