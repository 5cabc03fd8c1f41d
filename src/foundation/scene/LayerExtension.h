#pragma once

#include "platform/scene/Layers.h"

/// Both replace the mask's former bits. An unknown name stands for layer 31.
namespace Varnook::LayerExtension {

inline LayerMask MaskOf(std::string_view layerName) {
    return Layers::Mask(Layers::FromName(layerName));
}
inline void SetLayer(LayerMask& layerMask, std::string_view layerName) {
    layerMask = MaskOf(layerName);
}
inline void IgnoreLayer(LayerMask& layerMask, std::string_view layerName) {
    layerMask = ~MaskOf(layerName);
}

}  // namespace Varnook::LayerExtension
