/*
 * Takes over from a dead enemy along one of two routes. On the spear, the bone is pinned to the
 * given parent, and payment, clean-up and report wait for OnArrowReset. Thrown, the body reports
 * its removal at once, gets an impulse and fades away. Both routes start with Replace, which
 * stores the enemy and the money that the later steps read.
 */
#include "enemies/core/RagdollEnemy.h"

#include "enemies/core/Debris.h"
#include "enemies/core/Payout.h"
#include "enemies/core/StandardEnemyBase.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float SlideOnSpearSeconds = 0.2f;
constexpr float UpwardShare = 0.3f;
constexpr Debris::Fade FadeOut{.seconds = 1, .delay = 1};

}  // namespace

void RagdollEnemy::Replace(const Ref<EnemyBaseController>& hitEnemy, int money,
                           const std::vector<MaterialPtr>& enemyMat) {
    enemy = hitEnemy;
    enemyKillMoney = money;
    experienceValue = hitEnemy ? hitEnemy->experienceValue : 0;
    if (!enemyMat.empty()) GetComponentInChildren<SkinnedMeshRenderer>()->SetMaterials(enemyMat);
}

// The enemy's own value wins while the reference holds; the amount handed over is the fallback for
// when there is no enemy.
int RagdollEnemy::Money() const {
    return enemy ? enemy->killEnemyMoney : enemyKillMoney;
}

void RagdollEnemy::SetDefaultRagdoll(const Ref<EnemyBaseController>& hitEnemy, int enemyMoney,
                                     const Ref<Transform>& parent, Vec3 localPos,
                                     const std::vector<MaterialPtr>& enemyMat) {
    Replace(hitEnemy, enemyMoney, enemyMat);
    // From here on the bone hangs under the spear and no longer under this object, which is why
    // OnSpearReturn destroys it separately.
    spearConnectPart->SetParent(parent);
    // Kinematic, the bone is left to its parent and the tween; otherwise gravity and collisions
    // would pull it off the spear.
    spearConnectPart->Object().GetComponent<Rigidbody>()->SetKinematic(true);
    Tween::LocalMove(spearConnectPart, localPos, SlideOnSpearSeconds);
    ActionManager::OnArrowReset.Attach(this, &RagdollEnemy::OnSpearReturn);
}

void RagdollEnemy::OnSpearReturn() {
    // Detached first, so that a later return of the spear cannot pay for this body again.
    ActionManager::OnArrowReset.Detach(this, &RagdollEnemy::OnSpearReturn);
    Payout::FromSpear(spearConnectPart ? *spearConnectPart : GetTransform(), Money());
    Destroy(Object());
    if (spearConnectPart) Destroy(spearConnectPart->Object());
    ActionManager::OnEnemyRemove.Raise(enemy, Money());
}

void RagdollEnemy::ExplodableRagdoll(const Ref<EnemyBaseController>& hitEnemy, int money, Vec3 dir,
                                     const std::vector<MaterialPtr>& enemyMat, float forceAmount) {
    Replace(hitEnemy, money, enemyMat);
    ActionManager::OnEnemyRemove.Raise(enemy, enemyKillMoney);

    // The direction is normalized before the upward share is added, so distance does not matter:
    // dir (0, 0, -3) with force 100 gives (0, 30, -100). A force of 0 gives no push, and the body
    // just drops.
    spearConnectPart->Object().GetComponent<Rigidbody>()->AddImpulse(
        (Normalized(dir) + Axis::Up * UpwardShare) * forceAmount);
    Debris::FadeAndDestroy(Object(), FadeOut);
    if (forceAmount > 0) GameSound::Play(AudioType::RagdollBlow);
    if (hitEnemy.As<StandardEnemyBase>()) Payout::ForKill(GetTransform(), Money());
}

void RagdollEnemy::ExplodableRagdoll(const Ref<EnemyBaseController>& hitEnemy, int money,
                                     const Transform& bombTransform, const std::vector<MaterialPtr>& enemyMat,
                                     float forceAmount) {
    ExplodableRagdoll(hitEnemy, money, GetTransform().Position() - bombTransform.Position(), enemyMat,
                      forceAmount);
}

void RagdollEnemy::SetAlight() {
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::GA_EnemyFire, GetTransform().Position(), {.parent = GetTransform()});
}
