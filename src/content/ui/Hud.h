#pragma once

#include "content/ui/kit/Layout.h"

class Button;
class CanvasManager;

/// The parts of the top of the screen that other builders add to.
struct Hud {
    Button& settingsButton;
    /// The strip under the top row, for the experience bar. Orbs fly to its left end.
    SceneObject& experienceArea;
};

/// Canvas units from the top of the screen to the bottom of the experience bar, the lowest part of the top.
inline constexpr float HudDepth = 166;

/// The top row, the money flights and the strip kept for the banner advertisement.
Hud BuildHud(SceneObject& canvas, CanvasManager& manager);

/// In the top right corner of `parent`. Returns the coin, where money arrives; its parent is the counter.
Transform& BuildMoneyCounter(SceneObject& parent);

/// A column down the left edge, between the experience bar and the base.
Ui::Box SkillSlotsBox();

void BuildToast(SceneObject& canvas, CanvasManager& manager);
void RegisterExperienceOrb();
