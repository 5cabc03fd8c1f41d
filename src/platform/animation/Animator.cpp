/*
 * Plays the states of an animation set on the objects at and below its own. `bones` and `poses`
 * run parallel to the set's targets, and `time` is a share of the current clip. `AnimationPlayer`
 * calls `Advance` each frame, which moves the time, poses the bones and then raises the events
 * that have come due. Every change of state goes through `Enter`, whose count of entries tells the
 * event loop that a handler has switched the animation under it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Errors.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Callbacks.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

// Searches depth first, an object before its children, so the first match in that order wins when
// names repeat. Returns null if there is none.
Transform* FindBone(Transform& root, const std::string& name) {
    if (name.empty() || root.Object().name == name) return &root;
    for (const auto& child : root.Children()) {
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

/// The most passes of a looping clip that one frame plays: far more than anyone can see, and few enough that
/// raising their events cannot hold the frame. A clip asked to go faster than that keeps to it.
constexpr float MostPassesPerFrame = 1000;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimationSet> animations) : set(std::move(animations)) {}

void Animator::OnCreate() {
    // Runs before registration, so an animator whose rig lacks a bone throws here and is not added
    // to the player.
    FindBones();
    AnimationPlayer::Current().Add(*this);
}

void Animator::FindBones() {
    bones.reserve(set->Targets().size());
    // Skips the targets already found, so a repeated call adds nothing. The rest pose is thus read
    // once, before the bone is first posed; reading it again later would add the animation on top
    // of itself.
    for (const auto& target : std::span(set->Targets()).subspan(bones.size())) {
        Transform* bone = FindBone(GetTransform(), target.bone);
        if (!bone) throw AssetError(fmt::format("A clip moves '{}', which is not in the rig", target.bone));
        bones.push_back(
            {bone, bone->Parent(), bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
    }
}

void Animator::SetMode(int newMode) {
    // Setting the same mode again does not restart its clip. A mode that no state has is
    // remembered, but the current state plays on.
    if (std::exchange(mode, newMode) == newMode) return;
    const auto found = std::ranges::find(States(), mode, &AnimationState::mode);
    if (found != States().end()) Enter(found - States().begin(), 0, true);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(States(), trigger, &AnimationState::trigger);
    if (found == States().end()) throw AssetError(fmt::format("There is no animation trigger '{}'", trigger));
    // Unlike a repeated mode, a repeated trigger restarts its state from the beginning.
    Enter(found - States().begin(), 0, true);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Enter(set->IndexOf(stateName), Clamp01(normalizedTime), false);
}

// Poses the rig at once, without waiting for the player, and raises no events. The bones must be
// found first, as `OnCreate` may not have run yet.
void Animator::Sample(std::string_view stateName, float normalizedTime) {
    Play(stateName, normalizedTime);
    FindBones();
    PoseBones();
}

void Animator::Enter(std::size_t newState, float startTime, bool blend) {
    state = newState;
    time = startTime;
    ++entries;
    const auto& events = CurrentState().clip.Events();
    // Skips events before the start time but keeps one exactly on it: with events at 0 and 0.5, a
    // start at 0.5 raises the second.
    nextEvent = std::ranges::lower_bound(events, time, {}, &AnimationClip::NamedEvent::at) - events.begin();
    // These are the poses last shown, including any unfinished blend, so a change in the middle of
    // a blend does not jump. Before the first pose there is nothing to blend from.
    blendFrom = poses;
    blendSecondsLeft = blend && !poses.empty() ? BlendSeconds : 0;
}

void Animator::Advance() {
    const float seconds = useUnscaledTime ? Time::RealDeltaTime() : Time::DeltaTime();
    // While time stands still, the bones are posed once if they never were, so a paused animator
    // does not show the pose it was built in.
    if (!(seconds > 0 && speed > 0)) {
        if (poses.empty()) PoseBones();
        return;
    }
    const AnimationClip& clip = CurrentState().clip;
    // A frame of 0.02 seconds at speed 1.5 moves a clip of 0.6 seconds on by 0.05.
    time += std::min(seconds * speed / clip.Seconds(), MostPassesPerFrame);
    if (!clip.Loops()) time = std::min(time, 1.f);
    // Counts plain seconds, so `speed` does not change how long a blend takes.
    blendSecondsLeft -= seconds;
    // Comes before the events, so that their handlers find the bones where this frame puts them.
    PoseBones();
    RaiseDueEvents();
}

void Animator::PoseBones() {
    poses.resize(bones.size());
    // A loop's time may be past 1 until `RaiseDueEvents` takes off the whole passes, so 2.25 is
    // shown as 0.25. Exactly 1 is not wrapped, or a clip that plays once would end on its first
    // pose.
    set->Sample(state, time > 1 ? glm::fract(time) : time, poses);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (blendSecondsLeft > 0) {
            // The share is that of the old pose, and falls from 1 to 0 as the blend runs out.
            poses[i] = AnimationSet::Pose::Mix(poses[i], blendFrom[i], blendSecondsLeft / BlendSeconds);
        }
        Apply(set->Targets()[i], bones[i], poses[i]);
    }
}

void Animator::Apply(const AnimationSet::Target& target, const Bone& bone, const AnimationSet::Pose& pose) {
    Transform* transform = bone.transform.Get();
    if (!transform) return;
    if (target.blendShape) {
        transform->Object().GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(*target.blendShape,
                                                                                     pose.offset.x);
        return;
    }
    // A bone moved to another parent is left alone, since its rest values were relative to the old
    // one. The animator's own object is exempt and may change parents.
    if (transform->Parent() != bone.parent && transform != &GetTransform()) return;
    // The offset is added along the parent's axes, while the rotation turns the bone about its own
    // axes after the rest rotation.
    transform->SetLocalPose(target.moves ? bone.restPosition + pose.offset : transform->LocalPosition(),
                            target.rotates ? bone.restRotation * pose.rotation : transform->LocalRotation(),
                            target.scales ? bone.restScale * pose.scale : transform->LocalScale());
}

void Animator::RaiseDueEvents() {
    const AnimationState& playing = CurrentState();
    const auto& events = playing.clip.Events();
    const int entry = entries;
    // The passes that this frame has ended are counted as a whole number, and each raises the rest of its
    // events before the next begins; `time` is already where the last one has got to.
    const int passesEnded = playing.clip.Loops() ? static_cast<int>(time) : 0;
    // At time 2.25, two passes have ended and 0.25 remains. An event at 0.5 that is still due is
    // then raised twice, and not for the third pass.
    time -= static_cast<float>(passesEnded);
    for (int pass = 0; pass <= passesEnded; ++pass) {
        const float reached = pass < passesEnded ? 1 : time;
        while (nextEvent < events.size() && events[nextEvent].at <= reached) {
            // `nextEvent` moves on before the handler runs, so a handler that fails does not get
            // the same event again, and one that enters a state does not have its new index
            // overwritten.
            RunGuarded(this, [&] { clipEvent.Raise(events[nextEvent++].name); });
            // After a change of state, `time` and `nextEvent` belong to the new entry. Comparing
            // the count also catches a handler that re-enters the same state.
            if (entries != entry || !IsRunning() || IsSceneLeaving()) return;
        }
        if (pass < passesEnded) nextEvent = 0;
    }
    // Only a clip that plays once gets here with a time of 1, as a loop has just lost its whole
    // passes.
    if (time >= 1 && !playing.then.empty()) Enter(set->IndexOf(playing.then), 0, true);
}
