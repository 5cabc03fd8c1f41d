#pragma once

#include "foundation/enums/NamedEnum.h"

/// What a point of the map can host, and which decoration an asset is.
NAMED_ENUM(SpecialPointType, StonePoint, ChestPoint, HeartPoint, ArrowRainPoint, GoldArrowPoint,
           MinionSpawnerPoint, Grass1, Grass2, Crystal1, Crystal2, Flower1, Flower2, Skull, Grave1, Grave2,
           Grave3, Cactus1, Cactus2, Gate1, Gate2, Gate3, None, MoneyHolderEnemy);

NAMED_ENUM(CollectableItemType, Heart, Chest);

/// The label of a colour set.
NAMED_ENUM(ColorTheme, Chapter1 = 1, Chapter2, Chapter3, Chapter4, Chapter5);
