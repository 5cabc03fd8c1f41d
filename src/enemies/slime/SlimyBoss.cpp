/*
 * A hit takes one health and then either splits the slime or kills it. In a split, the slime that
 * was hit hops on the spot while a newly made twin hops back, and both go through Reshape, which
 * looks up the size, speed and walk for the health they now share. The collider is off from the
 * hit until UpdateSlimy ends the hop. Contact with the base is a separate bounce that leaves the
 * health alone.
 */
#include "enemies/slime/SlimyBoss.h"

#include "enemies/bosses/Landing.h"
#include "enemies/core/RagdollEnemy.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "platform/render/MaterialTween.h"
#include "platform/render/effects/TrailRenderer.h"

namespace {

constexpr AnimationData Wobble{AnimationType::SlimyHit, 2};
constexpr float BlobsInABounce = 5;
constexpr float BlastForce = 500;

constexpr Vec3 SplashOffset{0, 0.5f, 0};
constexpr float SplashSeconds = 3;

constexpr Vec2 BodyScroll{1, 1};
constexpr float BodyScrollSeconds = 10;
constexpr Vec2 TrailScroll{-1, 0};
constexpr float TrailScrollSeconds = 2;

// The offsets passed in are whole numbers, which bring a repeating texture back to where it began,
// so the restart of a loop does not show.
void ScrollForever(Renderer& renderer, Vec2 offset, float seconds) {
    MaterialTween::TextureOffset(renderer.OwnMaterial(), offset, seconds)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(Tween::Forever)
        .Target(renderer);
}

}  // namespace

void SlimyBoss::OnCreate() {
    BossEnemyBase::OnCreate();
    ScrollForever(*bodyRenderer, BodyScroll, BodyScrollSeconds);
    ScrollForever(*trailRenderer, TrailScroll, TrailScrollSeconds);
    health = slimyHealth;
    skinMaterial = bodyRenderer->SharedMaterial();
}

void SlimyBoss::OnSpearEnemyInteract(SpearTipController& /*spear*/, const SpearHitCallback& callback) {
    if (!canInteractSpear || HasLeftField()) return;
    ReactToSpear();
    // A health of 1 means that this hit kills, so the spear takes the slime here, before Hit
    // lowers the count. Otherwise the callback is told false and the slime splits.
    if (health == 1) {
        DieOnSpear(callback);
    } else if (callback) {
        callback(*this, false);
    }
    Hit(InteractType::Spear, SkillType::Fire, true);
}

void SlimyBoss::EffectInteractedSkill(SkillType skillType, const Transform* /*origin*/) {
    Skill(skillType);
    FinishSkill(skillType);
}

void SlimyBoss::FireSkill() {
    Skill(SkillType::Fire);
    // Hit has already lowered the health, so this holds only for a slime that is dead.
    if (health <= 0) FinishSkill(SkillType::Fire);
}

void SlimyBoss::Skill(SkillType skillType) {
    if (IsInPlay()) Hit(InteractType::Spear, skillType, false);
}

void SlimyBoss::OnRevive() {
    if (HasLeftField()) return;
    // Forces the hit below to kill. With more health it would split and leave two slimes on the
    // road.
    health = 1;
    Hit(InteractType::Spear, SkillType::Bomb, false);
}

// Both slimes of a split carry the lowered health, so the hits add up quickly. From health 3, one
// hit leaves two slimes of 2, two more leave four of 1, and four more clear them: 7 in all.
void SlimyBoss::Hit(InteractType interactType, SkillType skillType, bool isSpear) {
    if (health <= 0) return;
    setLookAt = false;
    DisableCollider();
    if (--health > 0) return Split();

    Tween::Kill(*this);
    // A spear kill was dealt with by DieOnSpear, so a ragdoll here would be a second body for the
    // same slime.
    if (!isSpear) Burst(interactType, skillType);
}

void SlimyBoss::Burst(InteractType interactType, SkillType skillType) {
    LeaveField();
    Voice(AudioType::BossDeath);
    RagdollEnemy& ragdoll = GameManager::Instance().PrefabManager().GetRagdoll(*this);
    if (skillType == SkillType::Fire) ragdoll.SetAlight();

    const std::vector<MaterialPtr>& materials = bodyRenderer->SharedMaterials();
    // Minions and bombs throw the ragdoll backwards with BlastForce. Other skills push it from the
    // slime's own transform with SkillForce.
    if (skillType == SkillType::Minion || skillType == SkillType::Bomb ||
        interactType == InteractType::Bomb) {
        ragdoll.ExplodableRagdoll(this, killEnemyMoney, Backward(), materials, BlastForce);
    } else {
        ragdoll.ExplodableRagdoll(this, killEnemyMoney, GetTransform(), materials, SkillForce);
    }
}

void SlimyBoss::Split() {
    const GameManager& game = GameManager::Instance();
    auto& half = dynamic_cast<SlimyBoss&>(
        game.PrefabManager().GetEnemy(EnemyType::SlimyBoss, Position(), GetTransform().Rotation()));
    // The twin starts at the present size, so that both shrink together from the same scale.
    half.GetTransform().SetLocalScale(GetTransform().LocalScale());
    // By now health is the lowered value, and the twin gets the same number as this slime keeps.
    half.InitSegmentBoss(health, nextPoint);

    Reshape(0);
    game.ParticleManager().GetParticle(ParticleType::SlimyLiquid, Position() + SplashOffset,
                                       {.destroyTime = SplashSeconds});
}

void SlimyBoss::InitSegmentBoss(int segmentHealth, const Ref<Transform>& destination) {
    canInteractSpear = false;
    setLookAt = false;
    DisableCollider();
    speed = 0;
    Init(skinMaterial);
    // Its first frame would otherwise start the walk in the middle of the hop.
    if (animatorController) animatorController->DefaultAnimationData(Wobble);
    nextPoint = destination;
    // Set before Reshape, which finds the segment by this number, and after Init, so that this
    // value is the one that stands.
    health = segmentHealth;
    Reshape(1);
}

void SlimyBoss::Reshape(float blobsBack) {
    // The match is exact: a slime that starts at 3 needs entries for 2 and 1, and a gap in the
    // list throws at the split.
    const auto segment = std::ranges::find(slimyInfo, health, &SlimyInfo::health);
    if (segment == slimyInfo.end())
        throw AssetError("SlimyBoss has no segment for health " + std::to_string(health));
    activeSegment = *segment;
    SetAnimation(Wobble.animationType, Wobble.animationSpeed);

    // A skill can hit it in the middle of an earlier hop, which this one replaces.
    Tween::Kill(*this);
    // Shrink and hop share one duration and one id, so they end together and a later Kill(*this)
    // stops both.
    Tween::Scale(GetTransform(), activeSegment.scale, time).Eased(Ease::Linear).Id(*this);
    Tween::Jump(GetTransform(), PointBehind(blobsBack * activeSegment.blobDistance), height, 1, time)
        .Id(*this)
        .OnComplete([this] { UpdateSlimy(); });
}

void SlimyBoss::UpdateSlimy() {
    speed = defaultSpeed = activeSegment.speed;
    PlayWalk();
    canInteractSpear = true;
    setLookAt = true;
    // From here the slime can be hit again, now that the hop is over and its size is final.
    myCollider->SetEnabled(true);
    trailRenderer->time = activeSegment.trailTime;
    // Drops the trail drawn during the hop, which would otherwise show behind the walk.
    trailRenderer->Clear();
}

void SlimyBoss::PlayWalk() {
    SetAnimation(activeSegment.data.animationType, activeSegment.data.animationSpeed);
}

Vec3 SlimyBoss::PointBehind(float distance) const {
    // On the road even when a hit breaks off a hop in the air.
    const Vec3 point = Position() + Backward() * distance;
    return {point.x, Landing::RoadHeight, point.z};
}

void SlimyBoss::OnBaseInteract() {
    BossEnemyBase::OnBaseInteract();
    if (!TryEnterBase()) return;
    WindUp(Wobble.animationType, Wobble.animationSpeed);

    // Smaller slimes strike more weakly. With slimyHealth 3 and baseDamageValue 6, health 3 deals
    // 6, health 2 deals 3 and health 1 deals 2.
    const auto generation = static_cast<float>(slimyHealth - health + 1);
    DamageBase(baseDamageValue / generation);

    Tween::Jump(GetTransform(), PointBehind(BlobsInABounce * activeSegment.blobDistance), height, 1, time)
        .OnComplete([this] {
            // It lands from the bounce that its wobble wound up.
            if (animatorController) BlowLands(*animatorController);
            PlayWalk();
            // Lets TryEnterBase accept the next contact, so that each return to the base strikes
            // once.
            baseEntered = false;
            trailRenderer->Clear();
            // The bounce has moved it back along the road, so its old destination may no longer be
            // the nearest.
            SetDestinationPointToClosest();
        });
}
