#pragma once

#include "framework/types/RendererData.h"
#include "platform/tween/TweenId.h"

/// What happens to the materials of an enemy's parts. A part whose renderer has gone is left alone.
namespace MaterialEffects {

struct FlashOptions {
    float seconds;
    int blinkCount;
    bool startsWhite;  ///< Only for a part that lists no slots.
};

/// Puts `material` into the slots that the part lists or, when it lists none, into all.
void Paint(const RendererData& part, const MaterialPtr& material);
/// Puts `material` into the slots that the part lists, and no others.
void PaintListedSlots(const RendererData& part, const MaterialPtr& material);

/// Flashes the part's emission white, and restores it when the tweens end or are killed.
void Flash(const RendererData& part, const FlashOptions& options, const TweenId& id);

/// Sets the detail texture of every slot creeping, as poison does.
void ScrollDetail(const RendererData& part, const TweenId& id);

}  // namespace MaterialEffects
