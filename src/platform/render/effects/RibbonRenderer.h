#pragma once

#include "platform/render/effects/EffectRenderer.h"

enum class RibbonFacing {
    Camera,
    Flat,  ///< Lies level in the world.
};

enum class RibbonTexturing {
    Stretch,  ///< u runs from 0 to 1 over the whole length.
    Tile,     ///< u rises by 1 for each world unit.
};

/// A band through a row of points: what lines and trails have in common. The material's texture scale and
/// offset apply, with u along the band and v across it. Widths are in world units, whatever the scale.
class RibbonRenderer : public EffectRenderer {
public:
    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    RibbonFacing facing = RibbonFacing::Camera;
    RibbonTexturing texturing = RibbonTexturing::Stretch;

protected:
    /// Appends the points in the world, from start to end, for an object placed by `frame`.
    virtual void AppendPoints(const Mat4& frame, std::vector<Vec3>& worldPoints) const = 0;

private:
    /// The unit vector across the band at one of its points.
    Vec3 SideAt(std::size_t index, Vec3 cameraPosition) const;

    static inline std::vector<Vec3> spine;  ///< Shared, like `corners`.
};
