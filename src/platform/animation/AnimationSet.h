#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

struct AnimationState {
    std::string name;
    AnimationClip clip;
    std::optional<int> mode;  ///< The value of "AnimMode" that selects it.
    std::string trigger;      ///< The trigger that selects it, if any.
    std::string then;         ///< The state that follows when a clip that plays once has ended, if any.
};

/// The states of one kind of animator, with their clips baked into frames. It never changes, so every
/// copy of a template shares one: keep it in a `static const`.
class AnimationSet {
public:
    /// Something that at least one clip moves. A channel that no clip moves is left to other code.
    struct Target {
        std::string bone;
        std::optional<int> blendShape;
        bool moves = false;
        bool rotates = false;
        bool scales = false;
    };

    /// A target's departure from its rest pose. A blend shape keeps its weight in `offset.x`.
    struct Pose {
        Vec3 offset;
        Quat rotation;
        Vec3 scale{1};

        static Pose Mix(const Pose& from, const Pose& to, float share);
    };

    /// The first state is the initial one.
    static std::shared_ptr<const AnimationSet> Create(std::vector<AnimationState> states);
    explicit AnimationSet(std::vector<AnimationState> allStates);

    const std::vector<AnimationState>& States() const { return states; }
    const std::vector<Target>& Targets() const { return targets; }
    /// Throws `AssetError` for an unknown name.
    std::size_t IndexOf(std::string_view stateName) const;

    /// Fills `poses`, one for each target, from that share of the state's clip.
    void Sample(std::size_t state, float share, std::span<Pose> poses) const;

private:
    void AddTarget(const AnimationClip::Track& track);
    std::vector<Pose> Bake(const AnimationClip& clip) const;

    std::vector<AnimationState> states;
    std::vector<Target> targets;
    std::vector<std::vector<Pose>> frames;  ///< For each state: every target's pose, frame after frame.
};
