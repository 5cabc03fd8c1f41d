/*
 * Walks a unit node by node along a copy of the minion path until it meets an enemy, runs out of
 * path or the wave is won. The first frame joins the game's win event and picks the nearest node,
 * and fixed steps then move the unit and choose the next node. Every ending goes through Leave,
 * which switches off the collider and the win handler before destroying the object. An explosion
 * shows its effect first and then leaves in the same way.
 */
#include "skills/infantry/Minion.h"

#include "enemies/core/EnemyAnimatorController.h"
#include "flow/map/PathWalking.h"
#include "foundation/log/Log.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "skills/slots/SkillContact.h"

namespace {

constexpr float GrowSeconds = 0.45f;
constexpr float ExplosionSeconds = 3;

}  // namespace

void Minion::OnCreate() {
    collide = GetComponent<Collider>();
}

void Minion::OnFirstFrame() {
    GameManager& game = GameManager::Instance();
    if (!game.ExecuteGame()) return Explode();  // Created on the frame of the win, too late to hear of it.
    game.GameWin.Attach(this, &Minion::Explode);

    animatorController = GetComponentInChildren<EnemyAnimatorController>();
    auto& path = ActionManager::MinionPath();
    // This sorts the hub's own list in place, by distance from this unit. The copy taken next
    // keeps its order when another unit or the spawner sorts the shared list again.
    PathWalking::SortByDistance(path, GetTransform().Position());
    levelPoints = path;
    if (levelPoints.empty()) return Leave();
    nextPoint = levelPoints.front();
    GetTransform().LookAt(nextPoint->Position());

    // Taken here, so SetSpeed with DefaultSpeed restores the speed that the unit had on its first
    // frame.
    defaultSpeed = speed;
    Tween::ScaleIn(GetTransform(), GrowSeconds).Eased(Ease::OutBack).Unscaled();
}

void Minion::OnFixedUpdate() {
    if (canMove && nextPoint && PathWalking::Step(GetTransform(), nextPoint->Position(), speed))
        ChooseNextPoint();
}

void Minion::ChooseNextPoint() {
    if (currentPointIndex >= std::ssize(levelPoints)) return Leave();
    nextPoint = PathWalking::NextPoint(*nextPoint, lastVisitedPoints);
    lastVisitedPoints.push_back(nextPoint);
    if (nextPoint) return;
    Varnook::Log::Message("kill minion np");
    Leave();
}

void Minion::OnTriggerEnter(Collider& other) {
    // The callback explodes before it hits the neighbours. By then the win handler is detached, so
    // a win caused by those hits cannot set the unit off twice. The object is still there to give
    // its position, since it is destroyed only at the end of the frame.
    SkillContact::HitEnemy(other, SkillType::Minion, nullptr, [&](EnemyBaseController&) {
        Explode();
        HitEverythingNear(other);
    });
}

void Minion::HitEverythingNear(const Collider& touched) const {
    for (const auto& collider : Physics::OverlapSphere(GetTransform().Position(), skillData->value)) {
        // The touched enemy has already taken its hit through the trigger, so the blast passes
        // over it.
        if (!collider || collider == &touched || !collider->IsEnabled()) continue;
        SkillContact::HitEnemy(*collider, SkillType::Minion);
        SkillContact::HitProp(*collider);
    }
}

void Minion::Explode() {
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::Explosion1, bomb->Position(),
                                                          {.destroyTime = ExplosionSeconds});
    Leave();
}

// It lasts until the frame ends, and must not go off again: on a second enemy, or on the win that it caused.
void Minion::Leave() {
    collide->SetEnabled(false);
    GameManager::Instance().GameWin.Detach(this, &Minion::Explode);
    Destroy(Object());
}
