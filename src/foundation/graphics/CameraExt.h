#pragma once

#include "foundation/scene/LayerExtension.h"
#include "platform/render/Camera.h"

/// Changes which layers a camera draws.
namespace Varnook::CameraExt {

/// A parameter that takes a layer mask, or the name of one layer.
struct LayerSet {
    LayerSet(LayerMask layerMask) : mask(layerMask) {}
    template <std::convertible_to<std::string_view> Name>
    LayerSet(const Name& layer) : mask(LayerExtension::MaskOf(layer)) {}

    LayerMask mask;
};

inline void LayerCullingShow(Camera& cam, LayerSet layers) {
    cam.cullingMask |= layers.mask;
}
inline void LayerCullingHide(Camera& cam, LayerSet layers) {
    cam.cullingMask &= ~layers.mask;
}
inline void LayerCullingToggle(Camera& cam, LayerSet layers) {
    cam.cullingMask ^= layers.mask;
}

/// Whether it draws any of them.
inline bool LayerCullingIncludes(const Camera& cam, LayerSet layers) {
    return (cam.cullingMask & layers.mask) != 0;
}

/// Switching on does nothing when it already draws one of them.
inline void LayerCullingToggle(Camera& cam, LayerSet layers, bool isOn) {
    if (!isOn) {
        LayerCullingHide(cam, layers);
    } else if (!LayerCullingIncludes(cam, layers)) {
        LayerCullingShow(cam, layers);
    }
}

}  // namespace Varnook::CameraExt
