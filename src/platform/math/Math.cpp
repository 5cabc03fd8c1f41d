/*
 * Supplies the vector, angle and rotation helpers that glm lacks or leaves undefined for
 * degenerate input. Zero-length directions and equal endpoints are caught before any division,
 * mostly through `Normalized`, whose zero result the rotation makers test for. Angles come in and
 * go out as degrees and are turned into radians for glm.
 */
#include "platform/math/Math.h"

namespace {

// At or below this length a vector counts as having no direction.
constexpr float ShortestLength = 1e-5f;

// Takes angles from `atan2`, which lie within half a turn either way: -90 degrees becomes 270.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must read as 0, not as 359.9999.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > ShortestLength ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    // The test for zero matters when `maxDistance` is negative, which moves away from `to` and
    // would otherwise divide by zero.
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first; `ToEuler` relies on this order to undo it.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // `axes[2]` is where forward ends up. Roll turns about forward and so leaves it alone, which
    // lets pitch and yaw be read from it; `level` is its horizontal length.
    const float level = std::hypot(axes[2].x, axes[2].z);
    // As `level` is never negative, pitch stays within 90 degrees of the horizon and reads as 0 to
    // 90 or 270 to 360.
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; report all of it as yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    // Without an axis there is no turn.
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3(0) || to == Vec3(0) ? Quat() : Quat(from, to);
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return fallback;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or runs along `forward`, so it cannot settle the roll; the shortest turn is
    // used.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    // The second cross product rebuilds up at right angles to the other two, since the `up` passed
    // in may lean.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // glm matrices are built from columns, so scaling each rotated axis scales before the
    // rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}
