/*
 * Repaints, flashes and scrolls the materials of one enemy part at a time. Painting builds a full
 * slot list and hands it to the renderer in one call. Flash and ScrollDetail start tweens that
 * carry the caller's id, by which they can be found later. An empty slot list means every slot,
 * except in PaintListedSlots, where it changes nothing.
 */
#include "enemies/core/MaterialEffects.h"

#include "platform/render/MaterialTween.h"
#include "platform/render/Renderer.h"

namespace MaterialEffects {
namespace {

constexpr Vec2 ScrolledOffset{0, 5};
constexpr float ScrollSeconds = 20;

// The state to restore is whatever the material holds at this call, so an earlier flash must be
// over before the next begins. A white start runs from white to the usual colour, the other from
// usual to white; Yoyo turns back on every second loop.
Tween FlashMaterial(const MaterialPtr& material, const FlashOptions& options, bool startsWhite) {
    const bool wasOn = std::exchange(material->emission, true);
    const Color usual = material->emissionColor;
    if (startsWhite) material->emissionColor = Color::White();
    return MaterialTween::Emission(material, startsWhite ? usual : Color::White(), options.seconds)
        .Loops(options.blinkCount, LoopType::Yoyo)
        .OnKill([material, wasOn, usual] {
            material->emission = wasOn;
            material->emissionColor = usual;
        });
}

}  // namespace

void Paint(const RendererData& part, const MaterialPtr& material) {
    if (!part.partRenderer) return;
    if (!part.materialIndexes.empty()) return PaintListedSlots(part, material);
    part.partRenderer->SetMaterials(std::vector(part.partRenderer->SharedMaterials().size(), material));
}

void PaintListedSlots(const RendererData& part, const MaterialPtr& material) {
    if (!part.partRenderer) return;
    std::vector<MaterialPtr> slots = part.partRenderer->SharedMaterials();
    // An index outside the renderer's slots throws here, before anything has been handed to the
    // renderer.
    for (const int slot : part.materialIndexes) slots.at(slot) = material;
    part.partRenderer->SetMaterials(std::move(slots));
}

void Flash(const RendererData& part, const FlashOptions& options, const TweenId& id) {
    if (!part.partRenderer) return;
    for (const int slot : part.materialIndexes) {
        FlashMaterial(part.partRenderer->OwnMaterial(slot), options, false).Eased(Ease::Flash).Id(id);
    }
    if (!part.materialIndexes.empty()) return;
    for (const MaterialPtr& material : part.partRenderer->Materials()) {
        FlashMaterial(material, options, options.startsWhite).Eased(Ease::InElastic).Id(id);
    }
}

void ScrollDetail(const RendererData& part, const TweenId& id) {
    if (!part.partRenderer) return;
    for (const MaterialPtr& material : part.partRenderer->Materials()) {
        MaterialTween::TextureOffset(material, ScrolledOffset, ScrollSeconds, "_DetailAlbedoMap")
            .Eased(Ease::Linear)
            .Id(id);
    }
}

}  // namespace MaterialEffects
