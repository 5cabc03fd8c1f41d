#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

class Renderer;

/// A body part that flashes and changes material.
struct RendererData {
    Ref<Renderer> partRenderer;
    std::vector<int> materialIndexes;  ///< Empty means every slot.
};

/// A body part's materials as they were before any effect.
struct EffectableRenderer {
    Ref<Renderer> partRenderer;
    std::vector<MaterialPtr> mats;
};
