#pragma once

class MapLayout;
class SceneObject;

/// Turns a drawing into tiles, gates, special points and path graphs under a `LevelController`.
void BuildMap(SceneObject& root, const MapLayout& layout);

/// One template for each level asset, named "<asset name> Map".
void RegisterMaps();
