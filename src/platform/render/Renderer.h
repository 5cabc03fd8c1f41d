#pragma once

#include <vector>

#include "platform/math/Geometry.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

/// A drawable with a list of materials, one per slot. `SetEnabled(false)` hides it.
class Renderer : public Drawable {
public:
    /// The materials as assigned. Changing one changes everything that shares it.
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
    /// The first slot's; null when there is none.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

    /// The renderer's own copies: the first call after a shared material was assigned copies it.
    const std::vector<MaterialPtr>& Materials();
    /// Its own copy of one slot's material. Throws `IndexError`.
    MaterialPtr OwnMaterial(int slot = 0);

    /// Copies nothing. Its own copies, assigned back, stay its own.
    void SetMaterials(std::vector<MaterialPtr> newMaterials) { materials = std::move(newMaterials); }
    /// Replaces the first slot's, or adds it.
    void SetMaterial(MaterialPtr material);

    bool HasPropertyBlock() const;
    /// The block in force for that slot: the slot's own or else the whole renderer's, which may be empty.
    const MaterialPropertyBlock& PropertyBlock(int slot = 0) const;
    /// For the whole renderer, in place of any blocks that single slots have.
    void SetPropertyBlock(MaterialPropertyBlock block);
    /// For one slot. Throws `IndexError`.
    void SetPropertyBlock(MaterialPropertyBlock block, int slot);

    /// The box around what it shows, in the world.
    virtual Bounds GetBounds() const = 0;

    bool castsShadows = true;  ///< Switch off for ground and other flat things: it halves their cost.
    bool receivesShadows = true;
    int sortOrder = 0;  ///< See `SortOrder`.

private:
    void RequireSlot(int slot) const;
    void MakeOwn(MaterialPtr& material);

    std::vector<MaterialPtr> materials;
    std::vector<std::weak_ptr<Material>> ownCopies;
    MaterialPropertyBlock wholeBlock;
    std::vector<MaterialPropertyBlock> slotBlocks;
};
