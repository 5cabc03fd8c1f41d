#pragma once

/// Builds the scene "Main". The map is not part of it: the level manager adds one for each wave.
void BuildMainScene();
