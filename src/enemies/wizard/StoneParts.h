#pragma once

#include "framework/types/ColorSet.h"
#include "platform/scene/SceneObject.h"

/// A shattered `Stone`. Its children are the fragments.
class StoneParts : public GameComponent {
public:
    /// Flings the fragments, which fade, and destroys the emptied object.
    void BreakTheStone(const StoneColorPalette& mats);

    float forceAmount = 0;
    float torqueAmount = 0;
};
