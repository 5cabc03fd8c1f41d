#pragma once

#include "content/figures/Figure.h"

struct RagdollParts {
    Rig rig;
    SkinnedMeshRenderer& renderer;
    /// The first bone. Every other hangs below it, so the whole body goes along when a spear takes it.
    SceneObject& trunk;
};

/// Adds the child "Model" with the figure's dead mesh on jointed bodies, each fitted to what its bone
/// carries. Whatever its size, an impulse of 100 on the trunk topples it, and 5000 throws it a few units.
RagdollParts AddRagdoll(SceneObject& parent, const Figure& figure);
