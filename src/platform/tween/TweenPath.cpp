/*
 * Measures a path by sampling it, then uses the table of running distances to turn a share of the
 * length into a point. Lay must come before PointAt or DirectionAt, which read that table.
 * PointBetween evaluates one span, Linear or Catmull-Rom, with ControlPoint supplying the
 * neighbours.
 */
#include "platform/tween/TweenPath.h"

#include "platform/math/Hermite.h"

TweenPath::TweenPath(PathType pathType, int resolution, std::size_t pointCount)
    : type(pathType), samplesPerSpan(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
    distances.reserve((std::max<std::size_t>(pointCount, 1) - 1) * samplesPerSpan + 1);
}

void TweenPath::Lay(std::vector<Vec3> pathPoints) {
    points = std::move(pathPoints);
    constexpr float SamePlace = 1e-4f;
    // Drops only neighbouring repeats, so a path may still come back to an earlier point.
    const auto repeats =
        std::ranges::unique(points, [](Vec3 a, Vec3 b) { return Distance(a, b) < SamePlace; });
    points.erase(repeats.begin(), repeats.end());

    distances.assign(1, 0);
    // Three points at 10 samples a span give 20 samples and 21 distances, the leading 0 included.
    // A single point gives none.
    const int sampleCount = (static_cast<int>(points.size()) - 1) * samplesPerSpan;
    Vec3 previous = points.front();
    for (int sample = 1; sample <= sampleCount; ++sample) {
        const Vec3 point = PointBetween(static_cast<float>(sample) / samplesPerSpan);
        distances.push_back(distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 TweenPath::PointAt(float share) const {
    const float distance = Clamp01(share) * distances.back();
    const auto next = std::ranges::upper_bound(distances, distance);
    // Reached at the full length, and for a single point, which has no span for PointBetween to
    // evaluate.
    if (next == distances.end()) return points.back();
    const auto sample = static_cast<float>(next - distances.begin() - 1);
    // With distances 0, 1, 4 on a Linear path, half way is distance 2: sample 1 plus a third, so
    // 1.33 points along.
    return PointBetween((sample + InverseLerp(*std::prev(next), *next, distance)) / samplesPerSpan);
}

Vec3 TweenPath::DirectionAt(float share) const {
    constexpr float Reach = 0.002f;
    share = Clamp01(share);
    // At either end PointAt clamps one of the two shares, so the difference still points along the
    // path.
    return PointAt(share + Reach) - PointAt(share - Reach);
}

Vec3 TweenPath::PointBetween(float along) const {
    // Keeps the very end in the last span: 2 along three points becomes span 1, fully done.
    const int span = std::min(static_cast<int>(along), static_cast<int>(points.size()) - 2);
    const float done = along - span;
    const Vec3 from = ControlPoint(span);
    const Vec3 to = ControlPoint(span + 1);
    if (type == PathType::Linear) return Lerp(from, to, done);

    const Vec3 leaving = (to - ControlPoint(span - 1)) * 0.5f;
    const Vec3 arriving = (ControlPoint(span + 2) - from) * 0.5f;
    return Hermite(from, leaving, to, arriving, done);
}

Vec3 TweenPath::ControlPoint(int index) const {
    const int last = static_cast<int>(points.size()) - 1;
    // Mirrors the second point through the first: 1 then 3 gives -1.
    if (index < 0) return 2.f * points[0] - points[1];
    if (index > last) return 2.f * points[last] - points[last - 1];
    return points[index];
}
