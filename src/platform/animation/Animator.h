#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationSet.h"
#include "platform/scene/Component.h"
#include "platform/time/Event.h"

/// Plays the states of an `AnimationSet` on the bones at and below its object. A bone that has been
/// destroyed or given another parent is left alone. A disabled animator holds its pose.
class Animator : public Component {
public:
    static constexpr float BlendSeconds = 0.12f;

    explicit Animator(std::shared_ptr<const AnimationSet> animations);

    /// Sets "AnimMode". A new value blends to the start of its state, from any other; a value without a
    /// state leaves the present one playing.
    void SetMode(int newMode);
    /// Empty until it is first set.
    std::optional<int> Mode() const { return mode; }
    /// Blends to the start of the state with that trigger. Throws `AssetError` when there is none.
    void SetTrigger(std::string_view trigger);
    /// Cuts to that share of a state; events before it do not fire. Throws `AssetError` for an unknown name.
    void Play(std::string_view stateName, float normalizedTime = 0);

    const std::vector<AnimationState>& States() const { return set->States(); }
    const AnimationState& CurrentState() const { return States()[state]; }
    /// The share of the present pass that has been played.
    float NormalizedTime() const { return time; }
    /// `Play`, and poses the bones at once.
    void Sample(std::string_view stateName, float normalizedTime);

    /// Calls `handler` at each clip event of that name, while `owner` lives.
    template <class Owner, std::invocable Handler>
    void OnClipEvent(std::string name, Owner* owner, Handler handler) {
        clipEvent.Attach(owner, [name = std::move(name), handler](std::string_view raised) {
            if (raised == name) handler();
        });
    }

    void OnCreate() override;

    /// Raised with the name of each clip event: once a pass, whatever the frame's length, after the bones
    /// are posed, and never for a state that has been left.
    Event<std::string_view> clipEvent;
    /// 0, or NaN, holds the pose. Clips do not play backwards, nor more than a thousand passes a frame.
    float speed = 1;
    bool useUnscaledTime = false;

private:
    friend class AnimationPlayer;

    struct Bone {
        Ref<Transform> transform;
        const Transform* parent;  ///< Only compared.
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    void Advance();
    void Enter(std::size_t newState, float startTime, bool blend);
    void FindBones();
    void PoseBones();
    void Apply(const AnimationSet::Target& target, const Bone& bone, const AnimationSet::Pose& pose);
    void RaiseDueEvents();

    std::shared_ptr<const AnimationSet> set;
    std::vector<Bone> bones;
    std::vector<AnimationSet::Pose> poses;      ///< As last applied; empty before that.
    std::vector<AnimationSet::Pose> blendFrom;  ///< As they were when the state was entered.
    std::optional<int> mode;
    std::size_t state = 0;
    std::size_t nextEvent = 0;
    float time = 0;
    float blendSecondsLeft = 0;
    int entries = 0;  ///< Tells when an event's handler has changed the state.
};
