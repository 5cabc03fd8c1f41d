// The tweens of a transform's position and scale.

#include "platform/core/Random.h"
#include "platform/tween/RunningTween.h"
#include "platform/tween/SpacedTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMotion.h"
#include "platform/tween/TweenPath.h"

namespace {

Tween MoveTo(const SpacedTransform& subject, Vec3 to, float seconds) {
    // Both functions capture the subject by value, because they are called long after this one has
    // returned.
    return Tween::To([subject] { return subject.Position(); },
                     [subject](Vec3 position) { subject.SetPosition(position); }, to, seconds)
        .Target(subject.transform);
}

/// Leaves the other two coordinates to whatever else moves the transform.
Tween MoveAlong(const SpacedTransform& subject, float Vec3::*axis, float to, float seconds) {
    const auto set = [subject, axis](float coordinate) {
        // Read afresh at each step; a position kept from the start would undo what a tween of
        // another axis has done since.
        Vec3 position = subject.Position();
        position.*axis = coordinate;
        subject.SetPosition(position);
    };
    return Tween::To([subject, axis] { return subject.Position().*axis; }, set, to, seconds)
        .Target(subject.transform);
}

// Moves a transform along a path through its waypoints. The path can be laid only in Begin, since
// its first point is wherever the transform stands by then. The fields' order matters: the path is
// built from the options and the number of points, so both must be declared before it.
class PathMotion final : public TweenMotion {
public:
    // The room for the start and the path's measures is made here, so that the start, which may come in
    // a quiet frame, allocates nothing.
    PathMotion(const Ref<Transform>& transform, std::vector<Vec3> waypoints, PathOptions pathOptions)
        : subject{transform, pathOptions.space},
          points(std::move(waypoints)),
          options(pathOptions),
          path(options.type, options.resolution, points.size() + 1) {
        points.reserve(points.size() + 1);
    }

    void Begin(bool relative) override {
        const Vec3 start = subject.Position();
        if (relative) {
            // Done before the start is inserted, or the start would be shifted as well. Each point
            // is offset from the start, not from the point before it: from x = 5, the offsets 1
            // and 2 become 6 and 7.
            for (Vec3& point : points) point += start;
        }
        points.insert(points.begin(), start);
        // Leaves the list given away, so a motion can begin only once.
        path.Lay(std::move(points));
    }

    void Apply(double share) override {
        const auto along = static_cast<float>(share);
        subject.SetPosition(path.PointAt(along));
        if (options.lookAlong)
            subject.SetRotation(LookRotation(path.DirectionAt(along), Axis::Up, subject.Rotation()));
    }

private:
    SpacedTransform subject;
    std::vector<Vec3> points;  ///< Given to the path when it starts.
    PathOptions options;
    TweenPath path;
};

// Carries a transform in a straight line to its end while adding equal parabolic hops along the up
// axis. Both parts follow from the same share, so each hop covers an equal part of the way.
class JumpMotion final : public TweenMotion {
public:
    JumpMotion(Ref<Transform> jumper, Vec3 end, float height, int count)
        : transform(std::move(jumper)), to(end), power(height), jumps(std::max(count, 1)) {}

    void Begin(bool relative) override {
        from = transform->Position();
        // Turns the offset into a world position in place, so a second Begin would add the start
        // again.
        if (relative) to += from;
    }

    void Apply(double share) override {
        // The fraction is the progress within the current hop. With two jumps, a share of 0.25
        // gives 0.5, the top of the first hop, where the height equals the power; a share of 1
        // gives 0, so the transform lands exactly on its end.
        const auto arc = static_cast<float>(glm::fract(share * jumps));
        const float height = power * 4 * arc * (1 - arc);
        transform->SetPosition(glm::mix(from, to, static_cast<float>(share)) + Axis::Up * height);
    }

private:
    Ref<Transform> transform;
    Vec3 from;
    Vec3 to;
    float power;
    int jumps;
};

/// The offsets a shake passes through, from none to none.
std::vector<Vec3> PlanJolts(float seconds, const ShakeOptions& options) {
    // At least two legs, so that even a very short shake has one offset between the resting ends.
    // A vibrato of 10 over 0.5 seconds gives five legs and four offsets.
    const int count = std::max(static_cast<int>(options.vibrato * seconds), 2);
    RandomGenerator chance = Random::NewGenerator();
    Vec3 direction = chance.OnUnitSphere();
    std::vector<Vec3> offsets(count + 1);
    // The first and last entries are skipped and stay at zero.
    for (int jolt = 1; jolt < count; ++jolt) {
        // With five legs the strengths run 1, 0.8, 0.6 and 0.4. The cast keeps the division from
        // being done in whole numbers.
        const float fade = options.fadeOut ? 1 - static_cast<float>(jolt - 1) / count : 1;
        offsets[jolt] = direction * options.strength * fade;
        const float stray = chance.Range(-options.randomness, options.randomness);
        // Each jolt goes back against the one before, turned by the stray angle about a random
        // axis; with no randomness the shake stays on one line.
        direction = AngleAxis(stray, chance.OnUnitSphere()) * -direction;
    }
    return offsets;
}

// Plays back offsets planned when the tween was made, going evenly from one to the next. Positions
// are set from the resting place noted in Begin, so other changes to the local position during the
// shake are overwritten, and the final zero offset brings the transform back to rest.
class ShakeMotion final : public TweenMotion {
public:
    ShakeMotion(Ref<Transform> shaken, std::vector<Vec3> jolts)
        : transform(std::move(shaken)), offsets(std::move(jolts)) {}

    void Begin(bool) override { rest = transform->LocalPosition(); }

    void Apply(double share) override {
        const int count = static_cast<int>(offsets.size()) - 1;
        // The clamp keeps a share outside 0..1 from reaching beyond the list.
        const float along = Clamp01(static_cast<float>(share)) * count;
        // At a share of 1 with five legs, along is 5 but the leg is held at 4, so the next entry
        // still exists and is reached in full.
        const int jolt = std::min(static_cast<int>(along), count - 1);
        transform->SetLocalPosition(rest + Lerp(offsets[jolt], offsets[jolt + 1], along - jolt));
    }

private:
    Ref<Transform> transform;
    std::vector<Vec3> offsets;
    Vec3 rest;
};

}  // namespace

Tween Tween::Move(Subject transform, Vec3 to, float seconds) {
    return MoveTo({transform, Space::World}, to, seconds);
}

Tween Tween::MoveX(Subject transform, float to, float seconds) {
    return MoveAlong({transform, Space::World}, &Vec3::x, to, seconds);
}

Tween Tween::MoveY(Subject transform, float to, float seconds) {
    return MoveAlong({transform, Space::World}, &Vec3::y, to, seconds);
}

Tween Tween::MoveZ(Subject transform, float to, float seconds) {
    return MoveAlong({transform, Space::World}, &Vec3::z, to, seconds);
}

Tween Tween::LocalMove(Subject transform, Vec3 to, float seconds) {
    return MoveTo({transform, Space::Local}, to, seconds);
}

Tween Tween::LocalMoveX(Subject transform, float to, float seconds) {
    return MoveAlong({transform, Space::Local}, &Vec3::x, to, seconds);
}

Tween Tween::LocalMoveY(Subject transform, float to, float seconds) {
    return MoveAlong({transform, Space::Local}, &Vec3::y, to, seconds);
}

Tween Tween::LocalMoveZ(Subject transform, float to, float seconds) {
    return MoveAlong({transform, Space::Local}, &Vec3::z, to, seconds);
}

Tween Tween::Scale(Subject transform, Vec3 to, float seconds) {
    return To([transform] { return transform->LocalScale(); },
              [transform](Vec3 scale) { transform->SetLocalScale(scale); }, to, seconds)
        .Target(transform);
}

Tween Tween::ScaleIn(Subject transform, float seconds) {
    // The end is the scale at the time of this call, so the transform must still have its full
    // size here.
    return Scale(transform, transform->LocalScale(), seconds).From(0);
}

Tween Tween::Path(Subject transform, std::vector<Vec3> points, float seconds, PathOptions options) {
    return Start<PathMotion>(seconds, transform, std::move(points), options).Target(transform);
}

Tween Tween::Jump(Subject transform, Vec3 to, float power, int jumps, float seconds) {
    // Linear timing gives every hop the same duration; a curve would stretch some and hurry
    // others.
    return Start<JumpMotion>(seconds, transform, to, power, jumps).Target(transform).Eased(Ease::Linear);
}

Tween Tween::Shake(Subject transform, float seconds, ShakeOptions options) {
    return Start<ShakeMotion>(seconds, transform, PlanJolts(seconds, options))
        .Target(transform)
        .Eased(Ease::Linear);
}
