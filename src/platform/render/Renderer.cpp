/*
 * Manages a renderer's material slots, copying shared materials only on request, and resolves
 * which property block applies to a slot.
 */
#include "platform/render/Renderer.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"

const std::vector<MaterialPtr>& Renderer::Materials() {
    for (MaterialPtr& material : materials) MakeOwn(material);
    return materials;
}

MaterialPtr Renderer::OwnMaterial(int slot) {
    RequireSlot(slot);
    MakeOwn(materials[slot]);
    return materials[slot];
}

// Replaces the slot's material with a clone unless it is null or already a copy made here. Two
// slots that share one material end up with two separate copies.
void Renderer::MakeOwn(MaterialPtr& material) {
    const auto isThatOne = [&](const auto& copy) { return copy.lock() == material; };
    if (!material || std::ranges::any_of(ownCopies, isThatOne)) return;
    material = material->Clone();
    // The weak pointers keep no dropped copy alive; expired entries are cleared here so that the
    // list does not pile up.
    std::erase_if(ownCopies, [](const auto& copy) { return copy.expired(); });
    ownCopies.push_back(material);
}

void Renderer::SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

bool Renderer::HasPropertyBlock() const {
    return !wholeBlock.IsEmpty() || !std::ranges::all_of(slotBlocks, &MaterialPropertyBlock::IsEmpty);
}

const MaterialPropertyBlock& Renderer::PropertyBlock(int slot) const {
    const bool hasOwn = slot >= 0 && slot < std::ssize(slotBlocks) && !slotBlocks[slot].IsEmpty();
    return hasOwn ? slotBlocks[slot] : wholeBlock;
}

void Renderer::SetPropertyBlock(MaterialPropertyBlock block) {
    wholeBlock = std::move(block);
    slotBlocks.clear();
}

void Renderer::SetPropertyBlock(MaterialPropertyBlock block, int slot) {
    RequireSlot(slot);
    // Setting slot 2 first creates empty blocks for slots 0 and 1, which `PropertyBlock` passes
    // over in favour of the whole renderer's.
    if (slot >= std::ssize(slotBlocks)) slotBlocks.resize(slot + 1);
    slotBlocks[slot] = std::move(block);
}

void Renderer::RequireSlot(int slot) const {
    if (slot < 0 || slot >= std::ssize(materials))
        throw IndexError(fmt::format("'{}' has no material {}", Object().name, slot));
}
