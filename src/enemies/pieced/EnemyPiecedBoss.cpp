/*
 * Spear, skills, bombs and the boss's own strikes at the base all end in CheckWhichPart, which
 * takes one hit off the exposed group of pieces and then picks the gait for what is left.
 * UpdateBody leaves its result in dropPart: set when the hit cut a piece off, null when it only
 * wore one down. The callers read it straight afterwards and decide whether the piece rides the
 * spear or falls away. Since health drops by one for each such hit, piecedHealth has to agree with
 * Body::TotalHits.
 */
#include "enemies/pieced/EnemyPiecedBoss.h"

#include "enemies/core/Debris.h"
#include "enemies/core/EnemyMarkers.h"
#include "enemies/core/MaterialEffects.h"
#include "enemies/core/Payout.h"
#include "enemies/pieced/PiecedBossPart.h"
#include "flow/launcher/SpearTipController.h"
#include "foundation/numbers/RandomExt.h"
#include "foundation/scene/TransformExt.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"

namespace {

constexpr AnimationData Walking{AnimationType::BossNormal, 0.75f};
constexpr AnimationData Hopping{AnimationType::BossJump, 2};
constexpr AnimationData Crawling{AnimationType::BossCrawl, 1.25f};

constexpr Debris::Fade PieceFade{.seconds = 1, .delay = 2};
constexpr Debris::Fade ArmorFade{.seconds = 2.5f, .delay = 2};
constexpr float StrikeInterval = 1.5f;
constexpr float PieceAtBaseSeconds = 3;

/// Hides the skinned part that `loose` stands in for, and puts `loose` where that was.
void ReplaceCounterpart(Transform& loose, const Ref<Transform>& skinnedRoot) {
    // The match is by name alone. Without one, the loose model stays where it is and nothing
    // skinned is hidden.
    const auto counterpart = Varnook::TransformExt::FindDeepChild(skinnedRoot, loose.Object().name);
    if (!counterpart) return;
    counterpart->Object().SetActive(false);
    if (const auto marker = counterpart->Object().GetComponent<ReferenceBone>())
        loose.SetPosition(marker->referanceBone->Position());
}

}  // namespace

// A piece absorbs as many hits as its health, and one more cuts it off. Two legs of health 1, two
// arms of 0 and one body piece of 2 make 4 + 2 + 3 = 9.
int EnemyPiecedBoss::Body::TotalHits() const {
    int hits = 0;
    for (const auto* parts : {&body, &legs, &arms}) {
        for (const BodyPart& part : *parts) hits += part.health + 1;
    }
    return hits;
}

void EnemyPiecedBoss::OnCreate() {
    PiecemealBoss::OnCreate();
    health = piecedHealth;
}

void EnemyPiecedBoss::TakeColor(const MaterialPtr& enemyColor) {
    for (const RendererData& part : rendererDatas) MaterialEffects::PaintListedSlots(part, enemyColor);
}

void EnemyPiecedBoss::CheckWhichPart(const Transform& contactPoint) {
    UpdateBody(contactPoint);
    UpdateAnim();
}

std::vector<EnemyPiecedBoss::BodyPart>& EnemyPiecedBoss::ExposedParts() {
    if (!bossInfo.legs.empty()) return bossInfo.legs;
    return bossInfo.arms.empty() ? bossInfo.body : bossInfo.arms;
}

void EnemyPiecedBoss::UpdateBody(const Transform& contactPoint) {
    // Cleared ahead of the early return, so that no caller handles the piece of an earlier hit
    // twice.
    dropPart = nullptr;
    std::vector<BodyPart>& parts = ExposedParts();
    if (parts.empty()) return;

    --health;
    const auto piece = std::ranges::min_element(parts, {}, [&](const BodyPart& part) {
        return Distance(part.bodyPart->Position(), contactPoint.Position());
    });
    // With health 2, the first hit drops the armour, the second only brings the count to 0, and
    // the third gets past this test and cuts the piece off.
    if (!piece->IsDead()) {
        piece->HitBody();
        // The exchange empties the slot, so later hits on this piece find no armour to drop.
        if (piece->armor) DropArmor(*std::exchange(piece->armor, nullptr));
        return;
    }

    // This has to come before the erase, which destroys the entry. The model itself lives on
    // through dropPart.
    DropMesh(*piece->bodyPart);
    parts.erase(piece);
    UpdateStatus();
    // ExposedParts falls back to the body list, so an empty result means that legs, arms and body
    // are all gone.
    if (ExposedParts().empty()) Dead();
}

void EnemyPiecedBoss::UpdateStatus() {
    using enum BossStatus;
    if (!bossInfo.legs.empty()) {
        bossStatus = bossInfo.legs.size() > 1 ? Normal : OneLeg;
    } else if (!bossInfo.arms.empty()) {
        bossStatus = bossInfo.arms.size() > 1 ? NoLeg : OneArm;
    } else {
        bossStatus = NoLegNoArm;
    }
}

// Only legs count here: two or more walk, one hops, and with none he crawls, however many arms
// remain.
void EnemyPiecedBoss::UpdateAnim() {
    const AnimationData& gait = bossStatus == BossStatus::Normal   ? Walking
                                : bossStatus == BossStatus::OneLeg ? Hopping
                                                                   : Crawling;
    SetAnimation(gait.animationType, gait.animationSpeed);
}

void EnemyPiecedBoss::DropMesh(Transform& meshPart) {
    meshPart.SetParent(nullptr);
    meshPart.SetRotation(Varnook::RandomExt::GetRandomQuaternion());
    ReplaceCounterpart(meshPart, bodySkinnedMeshes);
    meshPart.Object().SetActive(true);
    dropPart = meshPart;
}

void EnemyPiecedBoss::DropArmor(Transform& armor) {
    ReplaceCounterpart(armor, armorSkinnedMeshes);
    armor.Object().SetActive(true);
    for (const auto& plate : armor.Object().Hierarchy()) {
        Debris::Loosen(*plate);
        Debris::FadeAndDestroy(*plate, ArmorFade);
    }
}

void EnemyPiecedBoss::GetDamage() {
    CheckWhichPart(GetTransform());
    if (!dropPart) return;
    Debris::Loosen(dropPart->Object());
    Debris::FadeAndDestroy(dropPart->Object(), PieceFade);
}

void EnemyPiecedBoss::LoseToSpear(SpearTipController& spear) {
    // Read before the hit is counted, so a health of 1 means that this spear takes the last piece,
    // and no bounce is played.
    if (health > 1) {
        ActionManager::OnShieldInteract.Raise();
        GameSound::Play(AudioType::BossBounce);
    }
    CheckWhichPart(spear.GetTransform());
    if (dropPart) {
        dropPart->Object().AddComponent<PiecedBossPart>().Init(
            spear.GetTransform(), Axis::Forward * (SpearTipController::StackSpacing * spear.ChibiCount));
    }
    // Stays off until OnArrowReset, so that one throw does not strike again while the spear is
    // still out.
    DisableCollider();
}

void EnemyPiecedBoss::OnArrowReset() {
    PiecemealBoss::OnArrowReset();
    myCollider->SetEnabled(true);
}

// Each strike also costs the boss a hit of its own, so it wears itself down at the base. The loop
// has no exit and runs until the sequence is stopped from outside.
Sequence EnemyPiecedBoss::AttackBase() {
    co_await NextFrame();
    while (true) {
        Voice(AudioType::BossLand);
        DamageBase(baseDamageValue);
        CheckWhichPart(GetTransform());
        if (dropPart) {
            Debris::Loosen(dropPart->Object());
            Destroy(dropPart->Object(), PieceAtBaseSeconds);
        }
        co_await Seconds(StrikeInterval);
    }
}

void EnemyPiecedBoss::FireSkill() {
    if (!IsInPlay() || HasLeftField()) return;
    PiecemealBoss::FireSkill();
    GetDamage();
    ShowFlames(dropPart ? dropPart->Position() : Position());
    // Asked again because GetDamage may just have taken the last piece.
    if (!HasLeftField()) FinishSkill(SkillType::Fire);
}

void EnemyPiecedBoss::SkillEffect(SkillType skillType, bool sendFinishMessage) {
    if (!IsInPlay()) return;
    GetDamage();
    if (health > 1 || sendFinishMessage) FinishSkill(skillType);
}

void EnemyPiecedBoss::HitBody(const Transform& /*origin*/) {
    GetDamage();
    if (dropPart) Haptics::Play(HapticImpact::Soft);
}

void EnemyPiecedBoss::Bomb(const Transform& interactedBomb) {
    if (HasLeftField()) return;
    HitBody(interactedBomb);
    // It was still on the field at the check above, so having left it now means that this bomb
    // killed it, and the kill is paid once.
    if (HasLeftField()) Payout::ForKill(GetTransform(), Payout::BossPieceMoney());
    FinishSkill(SkillType::Bomb);
}

void EnemyPiecedBoss::OnRevive() {
    // The count is copied first because GetDamage lowers health. Counting up against health itself
    // would stop halfway, after 3 hits of 6.
    for (int hits = health; hits > 0; --hits) GetDamage();
}
