/*
 * Swaps a prop's materials for the frozen one and back. The original list is remembered on the
 * first frame, so both setters need that frame to have passed.
 */
#include "skills/support/PropUnit.h"

#include "framework/game/GameManager.h"
#include "framework/managers/MaterialManager.h"
#include "platform/render/MeshRenderer.h"

void PropUnit::OnFirstFrame() {
    meshRend = GetComponentInChildren<MeshRenderer>();
    defaultMats = meshRend->Materials();
}

void PropUnit::SetFreezeMat() {
    // One frozen material for each original slot, so that the whole mesh changes.
    meshRend->SetMaterials(
        std::vector(defaultMats.size(), GameManager::Instance().MaterialManager().FreezedMat()));
}

void PropUnit::SetMaterialsToDefault() {
    meshRend->SetMaterials(defaultMats);
}
