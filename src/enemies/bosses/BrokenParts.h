#pragma once

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

/// What a prop leaves when it breaks. Its children are the pieces.
class BrokenParts : public GameComponent {
public:
    /// Flings the pieces from a cloud of dust, and destroys the emptied object. `partMaterial` may be null;
    /// otherwise it goes into each piece's second slot. Pieces that do not fade are the caller's to remove.
    void BreakThePart(const MaterialPtr& partMaterial, bool isFading);

    float forceAmount = 0;
    float torqueAmount = 0;
};
