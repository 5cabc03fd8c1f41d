/*
 * Drives a boss that alternates between casting on the walk and striking the base. CastSpells only
 * starts the casting animation; the clip's events then raise the stones and the skeletons and set
 * it walking again. Reaching the base plays the strike, whose event calls JumpBack, and the end of
 * that slide starts a new round of spells.
 */
#include "enemies/wizard/EnemyWizard.h"

#include "enemies/bosses/Landing.h"
#include "flow/map/LevelController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/core/Random.h"

namespace {

// Each pair is the least and the most.
constexpr Vec2 EntranceSeconds{1.5f, 2};
constexpr Vec2 FirstSpellSeconds{0.4f, 2};
constexpr Vec2 JumpDistance{7, 10};

constexpr float SecondsBetweenStones = 0.1f;
constexpr float SummonRadius = 2;
constexpr float GraveHeight = 0;
constexpr float StrikeAnimationSpeed = 2;
constexpr float JumpSeconds = 0.7f;

}  // namespace

void EnemyWizard::BindClipEvents(EnemyAnimatorController& clips) {
    clips.Bind("WizardSpawnStone", [this] { StoneSpawn(); });
    BindBlow(clips, "WizardSpawnSkeleton", [this] { SkeletonSpawn(); });
    clips.Bind("WalkWizard", [this] { SetAnimation(AnimationType::WizardWalk); });
    BindStrike(clips, "OnWizardHitBase", [this] { JumpBack(); });
}

void EnemyWizard::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    // The first spell comes 1.9 to 4 seconds after this: 1.5 to 2 for the entrance, and 0.4 to 2
    // more inside CastSpells.
    StartAttackCycle(CastSpells(Random::Range(EntranceSeconds)));
}

Sequence EnemyWizard::CastSpells(float delay) {
    co_await Seconds(delay + Random::Range(FirstSpellSeconds));
    // Read again before each cast, so a wizard that enters the base during the cooldown does not
    // begin another spell.
    while (!baseEntered) {
        WindUp(AnimationType::EnemyWizard);
        co_await Seconds(magicCoolDown);
    }
}

Sequence EnemyWizard::RaiseStones() {
    const Ref<LevelController> map = ActionManager::LevelController();
    // The upper bound is left out of the draw, so a `stoneCount` of 3 gives 2 or 3 stones.
    for (int left = Random::Range(stoneCount - 1, stoneCount + 1); left > 0; --left) {
        GameManager::Instance().PrefabManager().CreateStone(
            map->GetSpecialPoint(SpecialPointType::StonePoint));
        // The wait spreads the stones over time, which is why this is a sequence while
        // SkeletonSpawn is a plain loop.
        co_await Seconds(SecondsBetweenStones);
    }
}

void EnemyWizard::SkeletonSpawn() {
    for (int i = 0; i < skeletonCount; ++i) {
        // Only x and z are taken from this point; the height is replaced by GraveHeight.
        const Vec3 place = Landing::Around(Position(), SummonRadius);
        EnemyBaseController& skeleton = GameManager::Instance().PrefabManager().GetEnemy(
            EnemyType::EnemyFast, {place.x, GraveHeight, place.z}, FromEuler(FacingBase));
        skeleton.Init(nullptr);
        skeleton.AnimatorController()->SetAnimation(AnimationType::EnemyFastClimb, 1);
    }
}

void EnemyWizard::OnBaseInteract() {
    BossEnemyBase::OnBaseInteract();
    AttackBase();
}

void EnemyWizard::AttackBase() {
    BeginBaseAttack(AnimationType::WizardBaseAttack, StrikeAnimationSpeed);
}

void EnemyWizard::JumpBack() {
    // The callback runs once the slide is over. The destination is chosen there because the wizard
    // is now 7 to 10 units from where it struck.
    SlideBackBy(Random::Range(JumpDistance), JumpSeconds, [this] {
        SetDestinationPointToClosest();
        SetAnimation(AnimationType::WizardWalk, 1);
        // The game may have ended during the slide, and then no new spells may start. The delay is
        // 0 as there is no entrance to wait for, so the next cast is 0.4 to 2 seconds away.
        if (GameManager::Instance().ExecuteGame()) StartAttackCycle(CastSpells(0));
    });
}
