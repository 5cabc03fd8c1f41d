/*
 * Plain data that ties a `ColorTheme` to the materials of its ground, maze, stones, base and
 * enemies.
 */
#pragma once

#include <vector>

#include "framework/types/MapTypes.h"
#include "platform/render/Material.h"

struct StoneColorPalette {
    MaterialPtr outerMaterial;
    MaterialPtr innerMaterial;
};

/// One chapter's colours.
struct ColorSet {
    ColorTheme colorTheme = ColorTheme::Chapter1;
    MaterialPtr groundColor;
    MaterialPtr mazeColorDark;
    MaterialPtr mazeColorLight;
    StoneColorPalette stoneColorPalette;
    std::vector<MaterialPtr> baseGroundMats;
    std::vector<MaterialPtr> enemyMats;
};
