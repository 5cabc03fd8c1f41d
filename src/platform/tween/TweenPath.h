#pragma once

#include <vector>

#include "platform/tween/Tween.h"

/// A line or curve through points, measured so that it can be travelled at an even speed.
class TweenPath {
public:
    /// Keeps room for the measures of a path through that many points, so that laying it allocates nothing.
    TweenPath(PathType pathType, int resolution, std::size_t pointCount);

    /// There is at least one point. Repeats of a point are dropped.
    void Lay(std::vector<Vec3> pathPoints);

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
