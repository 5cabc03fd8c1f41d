#pragma once

#include <vector>

#include "platform/math/Geometry.h"

class SceneObject;

/// Points in the world that a picture has to take in.
class PointCloud {
public:
    /// Every vertex of the meshes that `subject` shows, as they are now posed.
    static PointCloud Of(const SceneObject& subject);
    static PointCloud CornersOf(const Bounds& box);

    void Add(const PointCloud& more) { points.insert(points.end(), more.points.begin(), more.points.end()); }
    bool IsEmpty() const { return points.empty(); }
    /// The box around them, along the axes of something turned by `rotation`.
    Bounds Box(Quat rotation = {}) const;

private:
    std::vector<Vec3> points;
};
