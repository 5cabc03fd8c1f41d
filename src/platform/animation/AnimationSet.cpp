/*
 * Bakes the curves of every clip into tables of poses, so that playing one takes only a mix of two
 * stored frames. The constructor first checks the clips and gathers the targets of all states,
 * then bakes each clip against that full list. Every state thus has a pose for every target, at
 * rest where its own clip does not move it, which lets an animator blend any two states index by
 * index.
 */
#include "platform/animation/AnimationSet.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"

namespace {

using Channel = AnimationClip::Channel;

/// Frames are mixed linearly, so this many keep even a slowed-down clip smooth.
constexpr int FrameIntervals = 60;

// Position, rotation and scale tracks give no index, so those of one bone share a target, while
// each blend shape gets its own.
std::optional<int> BlendShapeOf(const AnimationClip::Track& track) {
    return track.channel == Channel::BlendShape ? std::optional(track.blendShape) : std::nullopt;
}

bool Drives(const AnimationClip::Track& track, const AnimationSet::Target& target) {
    return track.bone == target.bone && BlendShapeOf(track) == target.blendShape;
}

AnimationSet::Pose Evaluate(const AnimationClip& clip, const AnimationSet::Target& target, float share) {
    AnimationSet::Pose pose;
    Vec3 degrees;
    for (const auto& track : clip.Tracks()) {
        if (!Drives(track, target)) continue;
        const Vec3 value = track.valueAt(share);
        if (track.channel == Channel::Rotation) {
            // Angles are summed and converted once at the end, so layers of 10 and 35 degrees
            // about X give 45.
            degrees += value;
        } else if (track.channel == Channel::Scale) {
            pose.scale *= value;
        } else {
            // Blend shape weights land here too, beside positions. The two never mix, because
            // `Drives` keeps their targets apart.
            pose.offset += value;
        }
    }
    pose.rotation = FromEuler(degrees);
    return pose;
}

}  // namespace

AnimationSet::Pose AnimationSet::Pose::Mix(const Pose& from, const Pose& to, float share) {
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the mix take the shorter way round.
    const float towards = glm::dot(from.rotation, to.rotation) < 0 ? -share : share;
    return {LerpUnclamped(from.offset, to.offset, share),
            glm::normalize(from.rotation * (1 - share) + to.rotation * towards),
            LerpUnclamped(from.scale, to.scale, share)};
}

std::shared_ptr<const AnimationSet> AnimationSet::Create(std::vector<AnimationState> states) {
    return std::make_shared<const AnimationSet>(std::move(states));
}

AnimationSet::AnimationSet(std::vector<AnimationState> allStates) : states(std::move(allStates)) {
    if (states.empty()) throw AssetError("An animation set needs at least one state");
    for (const auto& state : states) {
        if (state.clip.Seconds() <= 0) throw AssetError(fmt::format("Clip '{}' has no length", state.name));
        for (const auto& track : state.clip.Tracks()) AddTarget(track);
    }
    // Must wait until all targets are known: `Sample` steps through the frames by
    // `targets.size()`, so a target added later would shift every pose.
    for (const auto& state : states) frames.push_back(Bake(state.clip));
}

void AnimationSet::AddTarget(const AnimationClip::Track& track) {
    auto target = std::ranges::find_if(targets, [&](const Target& known) { return Drives(track, known); });
    // `insert` returns the new element, so the flags below are set on the right target in either
    // case.
    if (target == targets.end()) target = targets.insert(target, {track.bone, BlendShapeOf(track)});
    // The flags add up over all states. A bone that only one clip moves is therefore written in
    // the others as well, and returns to rest there.
    target->moves |= track.channel == Channel::Position;
    target->rotates |= track.channel == Channel::Rotation;
    target->scales |= track.channel == Channel::Scale;
}

std::vector<AnimationSet::Pose> AnimationSet::Bake(const AnimationClip& clip) const {
    std::vector<Pose> baked;
    // The last frame is included, which makes 61, so the end of the clip has a pose of its own.
    for (int frame = 0; frame <= FrameIntervals; ++frame) {
        const float share = static_cast<float>(frame) / FrameIntervals;
        for (const Target& target : targets) baked.push_back(Evaluate(clip, target, share));
    }
    return baked;
}

std::size_t AnimationSet::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    if (found == states.end()) throw AssetError(fmt::format("There is no animation state '{}'", stateName));
    return found - states.begin();
}

void AnimationSet::Sample(std::size_t state, float share, std::span<Pose> poses) const {
    const float position = Clamp01(share) * FrameIntervals;
    // A share of 0.51 gives position 30.6: frame 30, mixed 0.6 of the way to 31. A share of 1
    // gives 60, which is capped to frame 59 and mixed fully to the last one, so `after` stays
    // inside the table.
    const int frame = std::min(static_cast<int>(position), FrameIntervals - 1);
    const Pose* before = frames[state].data() + frame * targets.size();
    const Pose* after = before + targets.size();
    for (std::size_t i = 0; i < targets.size(); ++i)
        poses[i] = Pose::Mix(before[i], after[i], position - frame);
}
