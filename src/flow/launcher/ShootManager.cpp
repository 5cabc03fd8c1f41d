#include "flow/launcher/ShootManager.h"

#include "flow/launcher/RopeFollow.h"
#include "foundation/input/SystemExt.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"

namespace {

constexpr float PullSeconds = 1;
constexpr float PullOvershoot = 0.5f;
constexpr float FullBend = 100;

/// A throw starts behind `CatchZ`, so the spear gets this long to leave before it can be caught.
constexpr float LeavingSeconds = 0.3f;
constexpr float CatchZ = 1;

/// Real seconds, since a panel may hold the game when the finger lifts.
constexpr float LetGoSeconds = 0.25f;

constexpr float DipSlope = 0.3f;
constexpr Vec3 BounceVelocity{0, 0, -5};

}  // namespace

void ShootManager::OnFirstFrame() {
    arrowRb = arrow->Object().GetComponent<Rigidbody>();
    canFire = true;
    forceMultiplier = 1;

    ActionManager::OnMouseDown.Attach(this, &ShootManager::Pull);
    ActionManager::OnMouseUp.Attach(this, &ShootManager::Fire);
    ActionManager::OnResetArrowImmediately.Attach(this, &ShootManager::Reset);
    ActionManager::OnShieldInteract.Attach(this, &ShootManager::Bounce);
    ActionManager::SpearTransform = [this] { return Ref<Transform>(GetTransform()); };
}

void ShootManager::OnUpdate() {
    if (isFired && arrow->LocalPosition().z < CatchZ) Reset();
}

void ShootManager::OnFixedUpdate() {
    Vec3 position = GetTransform().LocalPosition();
    position.y = canFire ? 0 : std::max(-DipSlope * position.z, yDestinationPoint->LocalPosition().y);
    GetTransform().SetLocalPosition(position);
}

bool ShootManager::AcceptsInput() const {
    return canFire && GameManager::Instance().ExecuteGame() && !Varnook::SystemExt::IsPointerOverUI();
}

void ShootManager::Pull() {
    if (!AcceptsInput() || pullTween.IsActive()) return;
    Tween::Kill(arrow);  // A spear still easing back from the last press.
    isDrawn = true;
    arrowRb->SetKinematic(true);
    pullTween = Tween::LocalMoveZ(arrow, FullPullZ, PullSeconds)
                    .Eased(Ease::OutElastic, PullOvershoot)
                    .Id(arrow)
                    .OnKill([this] { SetArrowZ(FullPullZ); });
    BendBow(FullBend);
    if (!pullSound) pullSound = GameSound::Hold(AudioType::Pull);
}

// A press that drew the spear began on the field, and wherever its finger lifts, over a button too, it
// throws; or, when a panel opened under it and holds the game or stops its time, lets the spear back.
void ShootManager::Fire() {
    pullSound.Release();
    const bool drawn = std::exchange(isDrawn, false);
    if (!canFire || (!drawn && !AcceptsInput())) return;
    if (!GameManager::Instance().ExecuteGame() || Time::Scale() == 0) return LetGo();
    ActionManager::HitAnyEnemy = [] { return false; };
    // The throw's own sound, and that of any skill riding it, start on this frame.
    GameSound::Play(AudioType::Throw);
    ActionManager::OnFireArrow.Raise();

    arrowRb->SetKinematic(false);
    arrowRb->AddImpulse(arrow->Forward() * ThrowImpulse());
    Tween::Kill(arrow);
    canFire = false;
    armReturnCheck = Defer(LeavingSeconds, [this] { isFired = true; });
    BendBow(0);

    ropeFollow->IsFired = true;
    ropeFollow->IsTimeSet = false;
}

float ShootManager::ThrowImpulse() const {
    const UpgradeData* range = SavedUpgrade(UpgradeType::Range);
    return range ? std::clamp(range->value, defaultForce, maxForce) : defaultForce;
}

void ShootManager::OnDisable() {
    pullSound.Release();
}

void ShootManager::LetGo() {
    const float pulledZ = arrow->LocalPosition().z;
    pullTween.Kill();
    SetArrowZ(pulledZ);
    Tween::LocalMoveZ(arrow, RestZ, LetGoSeconds).Unscaled().Id(arrow);
    BendBow(0, true);
}

void ShootManager::Reset() {
    pullSound.Release();
    isDrawn = false;
    pullTween.Kill();
    armReturnCheck.Abort();
    arrowRb->SetKinematic(true);
    SetArrowZ(RestZ);
    isFired = false;
    canFire = true;
    ropeFollow->IsFired = false;
    ActionManager::OnArrowReset.Raise();
}

void ShootManager::Bounce() {
    arrowRb->SetVelocity(BounceVelocity);
}

// The tween belongs to this component and not to the bow, which an upgrade may swap at any moment.
void ShootManager::BendBow(float weight, bool unscaled) {
    const TweenId bend("Bend", *this);
    Tween::Kill(bend);
    const auto show = [this](float value) {
        blendShapeValue = value;
        if (const auto bow = ActionManager::BowRenderer()) bow->SetBlendShapeWeight(0, value);
    };
    Tween tween = Tween::Between(blendShapeValue, weight, PullSeconds, show)
                      .Eased(Ease::OutElastic, PullOvershoot)
                      .Id(bend)
                      .Target(*this);
    if (unscaled) tween.Unscaled();
}

void ShootManager::SetArrowZ(float localZ) {
    const Vec3 position = arrow->LocalPosition();
    arrow->SetLocalPosition({position.x, position.y, localZ});
}
