#pragma once

#include <string>

#include "ContactSheet.h"

class Display;

/// What suits the template: a model from all sides and its clips as strips, particles over time, a map
/// from the game's camera, interface on three screens. Empty when it has nothing to show.
ContactSheet TemplateSheet(Display& display, const std::string& templateName);

/// The scene as a first launch shows it, rules and all, on three screens.
ContactSheet SceneSheet(Display& display, const std::string& sceneName);
