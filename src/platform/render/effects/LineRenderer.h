#pragma once

#include "platform/render/effects/RibbonRenderer.h"

/// A band through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;  ///< Otherwise the points are in the object's own space.

protected:
    void AppendPoints(const Mat4& frame, std::vector<Vec3>& worldPoints) const override {
        for (const Vec3& point : points)
            worldPoints.push_back(worldSpace ? point : Vec3(frame * Vec4(point, 1)));
    }
};
