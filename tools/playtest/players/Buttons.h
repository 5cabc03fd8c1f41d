#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Button;

/// Where to tap it.
Vec2 MiddleOf(const Button& button);

/// Whether a tap on its middle would press it now: it is shown, on the screen, interactable and uncovered.
bool IsWithinReach(const Button& button);

std::vector<Ref<Button>> ButtonsWithinReach();
