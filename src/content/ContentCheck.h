#pragma once

#include <string>
#include <vector>

/// Reads what the game is about to play, before it plays, so that a file it cannot play is named, with its
/// key, instead of leaving the player on an empty field. Each throws `AssetError` for the first problem.
namespace ContentCheck {

/// A level's spawn groups and its map, whose gates the groups come through.
void Level(const std::string& name);
/// Every level, the launcher with the upgrades' first values, the camera, the scenery and every skill's
/// definition. Some milliseconds: the files are small, and what they leave read serves the game.
void All();
/// Each of the `tuned` templates, whose builders read the enemies' and skills' files. Needs the running
/// engine with its templates registered. About a third of a millisecond each, and a template keeps what it
/// builds, so `TemplateWarmUp` checks them one a frame.
void Tuning(const std::vector<std::string>& tuned);

}  // namespace ContentCheck
