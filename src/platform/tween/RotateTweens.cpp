// The tweens of a transform's rotation.

#include "platform/tween/RunningTween.h"
#include "platform/tween/SpacedTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMotion.h"

namespace {

/// Each angle brought into −180..180.
Vec3 ShortWay(Vec3 degrees) {
    return degrees - 360.f * glm::round(degrees / 360.f);
}

/// The other set of angles that gives the same rotation.
Vec3 Flipped(Vec3 degrees) {
    return {180 - degrees.x, degrees.y + 180, degrees.z + 180};
}

/// Runs the three angles from where they are to their ends.
class EulerMotion final : public ValueMotion {
public:
    EulerMotion(const SpacedTransform& subject, Vec3 end, RotateMode rotateMode)
        : ValueMotion(
              [subject] { return ToEuler(subject.Rotation()); },
              [subject](const TweenValue& angles) { subject.SetRotation(FromEuler(Wrapped(angles))); }, end),
          mode(rotateMode) {}

    void Begin(bool relative) override {
        ValueMotion::Begin(false);
        const Vec3 end = to.As<Vec3>();
        Vec3 start = from.As<Vec3>();
        if (!startGiven) start = SuitableForm(start, end, relative);
        from = start;
        if (relative) {
            to = start + end;
        } else if (mode == RotateMode::Shortest) {
            to = start + ShortWay(end - start);
        }
    }

private:
    /// An endless spin would otherwise outgrow a float's precision.
    static Vec3 Wrapped(const TweenValue& angles) { return Vec3(glm::mod(angles.channels, 360.0)); }

    /// A pitch past the vertical reads back flipped, and a turn from that reading would run backward or
    /// tumble. Takes the reading nearer the end, or for an offset the one that is the right way up.
    static Vec3 SuitableForm(Vec3 start, Vec3 end, bool relative) {
        const auto awkwardness = [&](Vec3 angles) {
            return relative ? std::abs(ShortWay(angles).z) : Length(ShortWay(end - angles) * Vec3(0, 1, 1));
        };
        constexpr float TieDegrees = 0.1f;
        return awkwardness(Flipped(start)) < awkwardness(start) - TieDegrees ? Flipped(start) : start;
    }

    RotateMode mode;
};

class AxisTurnMotion final : public TweenMotion {
public:
    AxisTurnMotion(Ref<Transform> turned, Vec3 degrees) : transform(std::move(turned)), turn(degrees) {}

    void Begin(bool) override { from = transform->LocalRotation(); }
    void Apply(double share) override {
        transform->SetLocalRotation(from * FromEuler(turn * static_cast<float>(share)));
    }

private:
    Ref<Transform> transform;
    Vec3 turn;
    Quat from;
};

class LookMotion final : public TweenMotion {
public:
    LookMotion(Ref<Transform> turned, Vec3 lookPoint) : transform(std::move(turned)), point(lookPoint) {}

    void Begin(bool) override {
        from = transform->Rotation();
        to = LookRotation(point - transform->Position(), Axis::Up, from);
    }
    void Apply(double share) override { transform->SetRotation(Slerp(from, to, static_cast<float>(share))); }

private:
    Ref<Transform> transform;
    Vec3 point;
    Quat from;
    Quat to;
};

}  // namespace

Tween Tween::Turn(Subject transform, Space space, Vec3 to, float seconds, RotateMode mode) {
    Tween turn = mode == RotateMode::LocalAxisAdd
                     ? Start<AxisTurnMotion>(seconds, transform, to)
                     : Start<EulerMotion>(seconds, SpacedTransform{transform, space}, to, mode);
    return turn.Target(transform);
}

Tween Tween::Rotate(Subject transform, Vec3 to, float seconds, RotateMode mode) {
    return Turn(transform, Space::World, to, seconds, mode);
}

Tween Tween::LocalRotate(Subject transform, Vec3 to, float seconds, RotateMode mode) {
    return Turn(transform, Space::Local, to, seconds, mode);
}

Tween Tween::LookAt(Subject transform, Vec3 point, float seconds) {
    return Start<LookMotion>(seconds, transform, point).Target(transform);
}
