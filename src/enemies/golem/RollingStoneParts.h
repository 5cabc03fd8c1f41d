#pragma once

#include "enemies/core/Debris.h"

/// A quieter break than `BrokenParts`: no dust, and the pieces, which are its children, lie longer.
class RollingStoneParts : public GameComponent {
public:
    void BreakTheStone() { Debris::Burst(Object(), forceAmount, torqueAmount, PieceFade); }

    float forceAmount = 0;
    float torqueAmount = 0;

private:
    static constexpr Debris::Fade PieceFade{.seconds = 0.6f, .delay = 1.2f};
};
