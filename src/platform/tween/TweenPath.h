#pragma once

#include <vector>

#include "platform/tween/Tween.h"

/// A line or curve through points, measured so that it can be travelled at an even speed.
class TweenPath {
public:
    /// There is at least one point. Repeats of a point are dropped.
    TweenPath(std::vector<Vec3> pathPoints, PathType pathType, int resolution);

    /// `share` of the length along; clamped to 0..1.
    Vec3 PointAt(float share) const;
    /// Not normalised; zero on a path of no length.
    Vec3 DirectionAt(float share) const;

private:
    /// `along` counts points: 1.5 is half way from the second to the third.
    Vec3 PointBetween(float along) const;
    /// Beyond either end, the path's last span is carried straight on.
    Vec3 ControlPoint(int index) const;

    std::vector<Vec3> points;
    PathType type;
    int samplesPerSpan;
    std::vector<float> distances;  ///< From the start to each sample.
};
