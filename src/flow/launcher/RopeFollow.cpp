/*
 * Lays a chain of bones between the spear, which holds bone 0, and the launcher's anchor. After a
 * press, each fixed step first checks whether the spear has turned back, then moves each bone part
 * of the way to its place on the line. The rope waves sideways on the way out and loses the wave
 * on the return. A reset places the bones at once.
 */
#include "flow/launcher/RopeFollow.h"

#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace {

constexpr float ShortestRope = 5;
constexpr float SagPerUnit = 0.2f;
constexpr float FollowShare = 0.4f;
/// Nearer than this the rope lies over the base, and must not sag into it.
constexpr float BaseEdgeZ = 0.8f;
constexpr float ReturningSpeed = -1;

/// Wider and quicker toward the launcher, and tighter the longer the rope is.
float WaveOffset(int bone, float ropeLength, float seconds) {
    // Bone 4 of a rope 10 long swings 4 / 80 = 0.05 to each side; at length 20 it swings 0.025.
    return bone / (8 * ropeLength) * std::sin((ropeLength / 40 + 0.25f * bone) * seconds);
}

void MoveToward(Transform& bone, Vec3 point) {
    // Each call leaves 60% of the gap, so two leave 36%.
    bone.SetPosition(Lerp(bone.Position(), point, FollowShare));
}

}  // namespace

void RopeFollow::OnFirstFrame() {
    ActionManager::OnShieldInteract.Attach(this, [this] { calculatedTime = 0; });
    ActionManager::OnArrowReset.Attach(this, &RopeFollow::OnArrowReset);
    ActionManager::OnMouseDown.Attach(this, [this] { mouseClick = true; });
    LayOut();
}

void RopeFollow::OnArrowReset() {
    controlRope = true;
    // A finger held through the reset has already started the next pull.
    mouseClick = ActionManager::MouseHolding();
    // The bones trail the spear, and would otherwise freeze out in the field.
    LayOut();
}

void RopeFollow::LayOut() {
    calculatedTime = 0;
    for (int index = 1; index < std::ssize(bones); ++index) {
        const Spot spot = SpotOf(index);
        bones[index]->SetPosition(spot.onLine);
        Settle(index, 0, spot.sagHeight);
    }
}

void RopeFollow::OnFixedUpdate() {
    if (!mouseClick) return;
    calculatedTime += Time::FixedDeltaTime;
    // Comes before the bones, so that they already move without the wave in the step where the
    // return begins.
    CheckVel();
    for (int index = 1; index < std::ssize(bones); ++index) MoveBone(index);
}

void RopeFollow::CheckVel() {
    // `IsTimeSet` lets the return be announced once, not in every step that the spear flies back.
    // A speed of exactly -1 does not count yet.
    if (IsTimeSet || tipRb->Velocity().z >= ReturningSpeed) return;
    controlRope = false;
    calculatedTime = 0;
    for (const auto& tip : tips->Children()) {
        // With its colliders off, the tip touches nothing more on the way back.
        if (const auto collider = tip->Object().GetComponent<Collider>()) collider->SetEnabled(false);
    }
    IsTimeSet = true;
    ActionManager::OnArrowStartToReturn.Raise();
    GameSound::Play(AudioType::RopeReturn);
}

void RopeFollow::MoveBone(int index) {
    Transform& bone = *bones[index];
    const Spot spot = SpotOf(index);
    const bool isWaving = IsFired && controlRope;
    if (!isWaving) {
        // Held at 0 so that the next wave starts from a straight rope, where the sine is 0.
        calculatedTime = 0;
        MoveToward(bone, {0, spot.endHeight, bone.LocalPosition().z});
    }
    MoveToward(bone, spot.onLine);
    Settle(index, isWaving ? WaveOffset(index, spot.ropeLength, calculatedTime) : 0, spot.sagHeight);
}

RopeFollow::Spot RopeFollow::SpotOf(int index) const {
    const Vec3 launcherEnd = anchor->Position();
    const Vec3 spearEnd = bones.front()->Position();
    // The lower limit also keeps `WaveOffset` from dividing by zero when the spear rests at the
    // launcher.
    const float ropeLength = std::max(Distance(spearEnd, launcherEnd), ShortestRope);
    const float endHeight = GetTransform().InverseTransformPoint(spearEnd).y;
    const float toLauncher = Distance(bones[index]->Position(), launcherEnd);
    // Of 10 bones, bone 1 aims for a tenth of the way and bone 9 for nine tenths, so the last
    // stops short of the anchor. The sag depends on the bone's distance to the launcher: on a rope
    // 10 long, a bone 4 away sits 0.2 * (10 - 4 - 1) = 1 above the spear's end, and one 10 away
    // sits 0.2 below it.
    return {.onLine = Lerp(spearEnd, launcherEnd, static_cast<float>(index) / bones.size()),
            .ropeLength = ropeLength,
            .endHeight = endHeight,
            .sagHeight = endHeight + SagPerUnit * (ropeLength - toLauncher - 1)};
}

void RopeFollow::Settle(int index, float sideways, float height) {
    Transform& bone = *bones[index];
    bone.SetLocalPosition({sideways, height, bone.LocalPosition().z});

    const Vec3 position = bone.Position();
    const float anchorHeight = anchor->Position().y;
    // Checked in world space after the local move: no bone rises above the anchor, and near the
    // base it lies level with it.
    if (position.y > anchorHeight || position.z < BaseEdgeZ) {
        bone.SetPosition({position.x, anchorHeight, position.z});
    }
    // Needs the previous bone in its final place, which is why the callers go through the bones in
    // rising order.
    bone.LookAt(bones[index - 1]->Position());
}
