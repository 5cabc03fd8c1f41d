#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/RecordPool.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenValue.h"

class AnimationCurve;
class TweenMotion;
struct RunningTween;

enum class LoopType {
    Restart,
    Yoyo,         ///< Every second loop runs backward.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

enum class UpdateType { Normal, Fixed };

enum class RotateMode {
    Shortest,      ///< Each angle takes the short way round. A relative turn is never shortened.
    Beyond360,     ///< Each angle runs to the number given, however many turns that is.
    LocalAxisAdd,  ///< Turns by the angles about the transform's own axes.
};

enum class PathType { Linear, CatmullRom };

struct PathOptions {
    PathType type = PathType::Linear;
    Space space = Space::World;  ///< Local: the points are in the parent's space.
    bool lookAlong = false;      ///< Turns +Z the way it travels.
    int resolution = 10;         ///< Samples between two points, by which the speed is kept even.
};

struct ShakeOptions {
    float strength = 1;     ///< The farthest it strays, in local units.
    int vibrato = 10;       ///< Jolts a second; there are at least two in all.
    float randomness = 90;  ///< Degrees by which a jolt may differ from straight back.
    bool fadeOut = true;
};

/// Starts tweens, and is the handle to one:
///
///     Tween::MoveY(tile, 0.45f, 0.25f).Relative().Eased(Ease::OutBack).Unscaled().Id(*this);
///
/// A tween first moves in the next tween step, and reads its start value when its delay ends. It eases
/// OutQuad on scaled time unless told otherwise. It is killed when its target is destroyed, and vanishes
/// without callbacks when its scene unloads. A handle is harmless when empty or when its tween has
/// ended, and dropping it stops nothing. Times are in seconds, angles in degrees.
class Tween {
public:
    using Callback = std::function<void()>;
    using Subject = const Ref<Transform>&;

    static constexpr int Forever = -1;

    static Tween Move(Subject transform, Vec3 to, float seconds);
    static Tween MoveX(Subject transform, float to, float seconds);
    static Tween MoveY(Subject transform, float to, float seconds);
    static Tween MoveZ(Subject transform, float to, float seconds);
    static Tween LocalMove(Subject transform, Vec3 to, float seconds);
    static Tween LocalMoveX(Subject transform, float to, float seconds);
    static Tween LocalMoveY(Subject transform, float to, float seconds);
    static Tween LocalMoveZ(Subject transform, float to, float seconds);

    static Tween Rotate(Subject transform, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Subject transform, Vec3 to, float seconds,
                             RotateMode mode = RotateMode::Shortest);
    /// Turns +Z toward a point in the world, as seen from where the transform stands at the start.
    static Tween LookAt(Subject transform, Vec3 point, float seconds);

    static Tween Scale(Subject transform, Vec3 to, float seconds);
    static Tween Scale(Subject transform, float to, float seconds) {
        return Scale(transform, Vec3(to), seconds);
    }
    /// Sets the scale to zero at once, and grows it back to what it was.
    static Tween ScaleIn(Subject transform, float seconds);

    /// From where the transform stands through `points`, at an even speed before easing.
    static Tween Path(Subject transform, std::vector<Vec3> points, float seconds, PathOptions options = {});
    /// To a point in the world, in arcs that rise `power` above the straight line. Eases Linear.
    static Tween Jump(Subject transform, Vec3 to, float power, int jumps, float seconds);
    /// Jolts the local position, and ends where it began. Eases Linear.
    static Tween Shake(Subject transform, float seconds, ShakeOptions options = {});

    /// Tweens a float, an int, a vector or a colour. Name a `Target` unless both functions are safe to
    /// call for as long as the scene lasts.
    template <class Value, std::invocable Get, std::invocable<Value> Set>
    static Tween To(Get get, Set set, Value to, float seconds) {
        return OfValue([get]() -> TweenValue { return get(); },
                       [set](const TweenValue& value) { set(value.As<Value>()); }, to, seconds);
    }
    /// The same between two known values, as for a counter. Nothing is set before the first step.
    template <class Value, std::invocable<Value> Set>
    static Tween Between(Value from, Value to, float seconds, Set set) {
        return To([from] { return from; }, std::move(set), to, seconds);
    }

    /// Tweens a value that `field` keeps alive, such as a part of a material, by reading and writing it
    /// directly. Defined for `float`, `Vec2`, `Vec3` and `Color`.
    template <class Value>
    static Tween Field(std::shared_ptr<Value> field, Value to, float seconds);

    /// Kills every tween of that identifier without completing it, oldest first.
    static void Kill(const TweenId& id);
    static bool IsTweening(const TweenId& id);
    static int ActiveCount();

    Tween() = default;

    Tween& Eased(Ease ease, std::optional<float> overshoot = {}, std::optional<float> period = {});
    /// The curve's whole length is fitted to the tween's time. It is copied.
    Tween& Eased(const AnimationCurve& curve);
    /// Waits once, before the first loop.
    Tween& Delay(float seconds);
    /// `count` is the number of runs, each of the tween's full time, or `Forever`.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value.
    Tween& Relative();
    /// Starts from this value, and sets it at once. For moves, scales, rotations and plain values.
    Tween& From(const TweenValue& start);
    /// Runs on real time. On the fixed step too it goes on at time scale 0.
    Tween& Unscaled();
    Tween& UpdateOn(UpdateType type);
    Tween& Id(TweenId id);

    /// Ends the tween with that object, transform or component, in place of the target it had.
    template <class Owner>
    Tween& Target(const Owner& owner) {
        return EndWith(owner.Life());
    }
    template <class Owner>
    Tween& Target(const Ref<Owner>& owner) {
        return EndWith(owner.Cell());
    }

    /// When the delay ends, before the first value is set.
    Tween& OnStart(Callback callback);
    /// After every value set, the last one included.
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    /// When it is killed or its target is destroyed, and after `OnComplete`.
    Tween& OnKill(Callback callback);

    /// True until it completes or is killed, during its delay too.
    bool IsActive() const;
    void Kill();

private:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    static Tween OfValue(Getter get, Setter set, const TweenValue& to, float seconds);
    static Tween Turn(Subject transform, Space space, Vec3 to, float seconds, RotateMode mode);
    /// Defined beside `RunningTween`, for the files that define motions.
    template <class Motion, class... Arguments>
    static Tween Start(float seconds, Arguments&&... arguments);

    Tween& EndWith(std::shared_ptr<LifeCell> life);
    template <class Change>
    Tween& Edit(Change change);

    PooledHandle<RunningTween> tween;
};
