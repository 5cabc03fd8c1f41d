#pragma once

#include "framework/types/AnimationType.h"

/// The playback speed of one state for one enemy.
struct AnimationData {
    AnimationType animationType = AnimationType::Idle;
    float animationSpeed = 0;
};
