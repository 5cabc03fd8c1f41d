#pragma once

#include "platform/render/DrawItems.h"
#include "platform/render/Renderer.h"

/// Base of the unlit, blended renderers that make their triangles anew for every picture. It starts with
/// a plain white material. Of the first material it uses the colour, the emission, the main texture,
/// additive blending and the render queue.
class EffectRenderer : public Renderer {
public:
    EffectRenderer();

protected:
    /// Plain white when it has been left without one.
    const Material& MainMaterial() const;
    DrawStyle Style() const;
    Color Tinted(Color color) const;

    /// Room to work in during one `Draw`, shared so that it stops growing.
    static inline std::vector<DrawVertex> corners;
};
