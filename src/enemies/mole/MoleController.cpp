/*
 * Runs the mole's endless round: wait under ground, surface, sniff, throw, dive, and wait again. A
 * coroutine does the waiting and starts the rise; from there clip events carry the round from step
 * to step, until the tween that ends the dive starts the next wait. `isUnderGround` decides
 * whether contact blows count. The mound is a separate piece that opens and closes with the mole,
 * and outlives it when it is killed.
 */
#include "enemies/mole/MoleController.h"

#include "enemies/mole/DynamiteController.h"
#include "framework/game/GameManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/core/Random.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Vec3 FirstDropOffset{0, 0.2f, -5};
constexpr float DiveHeight = -0.9f;
constexpr float DiveSeconds = 0.5f;

constexpr float MoundOpen = 0;
constexpr float MoundClosed = 100;
constexpr float MoundSeconds = 1;

// The mound settles when the spear has taken the mole, and caves in when it has died there.
constexpr float SettleDepth = 0.2f;
constexpr float SettleDelay = 1;
constexpr float SettleSeconds = 2;
constexpr float CavedInHeight = -3;
constexpr float CaveInSeconds = 1;

// Holds the mound's object and not the mole, which may be gone before the tween ends.
Tween::Callback Destroying(const Transform& mound) {
    return [object = Ref<SceneObject>(mound.Object())] { Destroy(object); };
}

}  // namespace

void MoleController::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    TunnelOn();
    if (smokeParticle) smokeEmission = &smokeParticle->emission;
}

void MoleController::TunnelOn() {
    // Drawn first, because the coroutine started on the next line waits for this long.
    skillCooldown = Random::Range(skillCooldownRange);
    StartAttackCycle(TunnelAndSurface());
}

void MoleController::BindClipEvents(EnemyAnimatorController& clips) {
    clips.Bind("MoleUpOnGround", [this] { MoleUpOnGround(); });
    clips.Bind("SniffLoopCompleted", [this] { SniffLoopCompleted(); });
    BindBlow(clips, "MoleThrowObject", [this] { ThrowObject(); });
    clips.Bind("ObjectThrowed", [this] { ObjectThrowed(); });
}

Sequence MoleController::TunnelAndSurface() {
    co_await Seconds(skillCooldown);
    speed = 0;
    skillPerforming = true;
    setLookAt = false;
    GetTransform().SetEulerAngles(FacingBase);
    ShapeMound(MoundOpen);
    // Contact blows count from here on, while the mole is still rising.
    isUnderGround = false;
    // The clip starts out of sight, and does the rising.
    mesh->GetTransform().SetLocalPosition({});
    SetAnimation(AnimationType::MoleHeadUp, 1);
}

void MoleController::MoleUpOnGround() {
    SetAnimation(AnimationType::MoleSniff, 1);
}

void MoleController::SniffLoopCompleted() {
    // With a count of 3, two loops return here and the third winds up the throw. A count of 0 or 1
    // throws after the first loop.
    if (++idleLoopCounter < idleLoopCount) return;
    idleLoopCounter = 0;
    WindUp(AnimationType::MoleThrow);
}

void MoleController::ThrowObject() {
    GameManager::Instance()
        .PrefabManager()
        .GetDynamite(dynamitePlaceholder->Position(), dynamitePlaceholder->Rotation())
        .Roll(Position() + FirstDropOffset);
}

void MoleController::ObjectThrowed() {
    // Each further stick goes through the whole run of sniffs again. With a count of 2, the first
    // throw returns to sniffing and the second dives.
    if (++threwObjectCounter < throwObjectCount) return SetAnimation(AnimationType::MoleSniff, 1);
    threwObjectCounter = 0;
    Dive();
}

void MoleController::Dive() {
    skillPerforming = false;
    SetAnimation(AnimationType::MoleIdle);
    ShapeMound(MoundClosed);
    // It counts as surfaced until this half second is over, so a contact blow can still land as it
    // sinks. The mound takes a full second to close, and is still moving when the next wait
    // begins.
    Tween::LocalMoveY(mesh->GetTransform(), DiveHeight, DiveSeconds).OnComplete([this] {
        setLookAt = true;
        isUnderGround = true;
        SetSpeed(DefaultSpeed);
        TunnelOn();
    });
}

void MoleController::ShapeMound(float weight) {
    Tween::To([this] { return groundBulge->BlendShapeWeight(0); },
              [this](float value) { groundBulge->SetBlendShapeWeight(0, value); }, weight, MoundSeconds)
        .Eased(Ease::OutBack)
        .Id(*this)
        .Target(groundBulge);
}

void MoleController::ContactBlow(SkillType skillType, const Transform* /*origin*/) {
    if (!isUnderGround) SkillInteract(skillType);
}

Transform& MoleController::LeaveMound() {
    Transform& mound = groundBulge->GetTransform();
    // Without a parent the mound does not go when the mole does, so the caller must see to its
    // destruction.
    mound.SetParent(nullptr);
    return mound;
}

void MoleController::OnSkewered() {
    Transform& mound = LeaveMound();
    Tween::MoveY(mound, -SettleDepth, SettleSeconds)
        .Relative()
        .Delay(SettleDelay)
        .OnComplete(Destroying(mound));
}

void MoleController::Die(bool burnParticle) {
    // A second death must not part the mound and start its tween again.
    if (HasLeftField()) return;
    Transform& mound = LeaveMound();
    // Not relative, unlike the settling: the mound goes down to height -3 from wherever it stands.
    Tween::MoveY(mound, CavedInHeight, CaveInSeconds).OnComplete(Destroying(mound));
    BossEnemyBase::Die(burnParticle);
}
