/*
 * Paints the fragments of a broken stone in its colours, then bursts them apart; the painting
 * comes first, while they can still be found as children.
 */
#include "enemies/wizard/StoneParts.h"

#include "enemies/core/Debris.h"
#include "platform/render/Renderer.h"

namespace {

constexpr Debris::Fade FragmentFade{.seconds = 0.5f, .delay = 0.6f};

}  // namespace

void StoneParts::BreakTheStone(const StoneColorPalette& mats) {
    for (const auto& fragment : GetComponentsInChildren<Renderer>())
        fragment->SetMaterials({mats.innerMaterial, mats.outerMaterial});
    Debris::Burst(Object(), forceAmount, torqueAmount, FragmentFade);
}
