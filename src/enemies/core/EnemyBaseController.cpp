/*
 * Carries an enemy from creation through skill effects to its removal. A skill enters by
 * `OnSkillInteract`, which marks it as active, runs the caller's callback and then the handler for
 * that skill; `OnSkillInteractFinish` removes the mark and undoes the tint. Death by ragdoll, by
 * spear or at a win goes through `LeaveField`, whose flag turns later hits away. Removal is
 * announced through `ActionManager`, with money from `OnDie` and with 0 from `OnEnemyRemove`.
 * Tints are painted over the effectable parts and taken off again from a saved list of their
 * materials.
 */
#include "enemies/core/EnemyBaseController.h"

#include "enemies/core/MaterialEffects.h"
#include "enemies/core/RagdollEnemy.h"
#include "flow/money/MoneyFlyManager.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/FreeAll.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float PopInSeconds = 0.35f;
constexpr float HitFlashSeconds = 0.2f;
constexpr float ThawDebrisSeconds = 3;

TweenId FlashId(const EnemyBaseController& enemy) {
    return {"Flash", enemy};
}

// Kept apart from the flash's id, so that a new hit flash does not stop the poison scroll, nor the
// end of poison a flash.
TweenId PoisonScrollId(const EnemyBaseController& enemy) {
    return {"MaterialOffsetTween", enemy};
}

}  // namespace

void EnemyBaseController::OnCreate() {
    if (!myCollider) myCollider = GetComponentInChildren<Collider>();
    if (!enemyRenderer) enemyRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
    animatorController = GetComponentInChildren<EnemyAnimatorController>();
    if (animatorController) BindClipEvents(*animatorController);
    // Raised last, so that listeners get an enemy whose collider, renderer and clip events are
    // already looked up and bound.
    ActionManager::OnEnemyAdd.Raise(this);
}

void EnemyBaseController::Init(const MaterialPtr& /*enemyColor*/) {}

void EnemyBaseController::OnFirstFrame() {
    EnemyMovementSystem::OnFirstFrame();
    Tween::ScaleIn(GetTransform(), PopInSeconds).Eased(Ease::OutBack).Unscaled();
    GameManager::Instance().GameWin.Attach(this, &EnemyBaseController::OnGameWin);
}

void EnemyBaseController::OnDestroy() {
    Tween::Kill(*this);
    Tween::Kill(PoisonScrollId(*this));
    // The poison run captures a bare `this` and would otherwise still fire after the enemy is
    // destroyed.
    poisonDelayRun.Abort();
    fireKillRun.Abort();
    lightKillRun.Abort();
    freezeUnFreezeRun.Abort();
    std::erase(interactedSkills, SkillType::Posion);
    // A dead enemy stays in memory until the chapter ends. Its skeleton and its own materials need not.
    for (const auto& body : GetComponentsInChildren<SkinnedMeshRenderer>(true)) FreeAll(body->bones);
    FreeAll(effectableRenderers, defaultEffectableRendererData);
}

// Raises no removal event, so enemies still standing at a win pay no kill money here.
void EnemyBaseController::OnGameWin() {
    LeaveField();
}

void EnemyBaseController::OnEnemyRemove() {
    ActionManager::OnEnemyRemove.Raise(this, 0);
}

void EnemyBaseController::OnDie() {
    ActionManager::OnEnemyRemove.Raise(this, killEnemyMoney);
}

void EnemyBaseController::SetAnimation(AnimationType type, float animationSpeed) {
    if (animatorController) animatorController->SetAnimation(type, animationSpeed);
}

void EnemyBaseController::DisableCollider() {
    if (myCollider) myCollider->SetEnabled(false);
}

void EnemyBaseController::BlockSpear() {
    canInteractSpear = false;
    // This hook is shared by all enemies: from the first spear hit it answers true for whoever
    // asks, and `OnArrowReset` here does not put it back.
    ActionManager::HitAnyEnemy = [] { return true; };
    // Detached before attaching, so that a second hit before the reset still leaves one
    // subscription.
    ActionManager::OnArrowReset.Detach(this, &EnemyBaseController::OnArrowReset);
    ActionManager::OnArrowReset.Attach(this, &EnemyBaseController::OnArrowReset);
}

void EnemyBaseController::OnArrowReset() {
    canInteractSpear = true;
    ActionManager::OnArrowReset.Detach(this, &EnemyBaseController::OnArrowReset);
}

// The callback runs after the enemy is marked as gone, so anything it calls that checks
// `HasLeftField` will refuse. Neither `health` nor the removal event is touched here.
void EnemyBaseController::DieOnSpear(const SpearHitCallback& callback) {
    DisableCollider();
    LeaveField();
    Voice(AudioType::BossDeath);
    if (callback) callback(*this, true);
}

void EnemyBaseController::Voice(AudioType sound) const {
    if (voiceStep) GameSound::Play(sound, *voiceStep);
}

void EnemyBaseController::WindUp(AnimationType attack, float animationSpeed) {
    if (animatorController) WindUp(*animatorController, attack, animationSpeed);
}

void EnemyBaseController::WindUp(EnemyAnimatorController& clips, AnimationType attack, float animationSpeed) {
    // A repeated call during the same attack must not start the wind-up sound again.
    if (clips.ActiveAnimationType() == attack) return;
    // The state is set before the sound is held, since `SetAnimation` releases whatever is held
    // and would cut the new sound at once.
    clips.SetAnimation(attack, animationSpeed);
    if (voiceStep) clips.HoldWhileActive(GameSound::Hold(AudioType::BossWindUp, *voiceStep));
}

void EnemyBaseController::BindBlow(EnemyAnimatorController& clips, std::string eventName,
                                   std::function<void()> landed) {
    clips.Bind(std::move(eventName),
               [this, heard = Ref<EnemyAnimatorController>(clips), landed = std::move(landed)] {
                   // Runs before `landed`, which may itself start another wind-up; releasing
                   // afterwards would silence that one.
                   BlowLands(*heard);
                   landed();
               });
}

void EnemyBaseController::BlowLands(EnemyAnimatorController& clips) const {
    clips.LetGoOfSound();
    Voice(AudioType::BossLand);
}

void EnemyBaseController::ListenAtBase() {
    // Detaching first makes repeated calls harmless: one strike on the base is heard once.
    ActionManager::OnEnemyHitBase.Detach(this, &EnemyBaseController::OnEnemyHitBase);
    ActionManager::OnEnemyHitBase.Attach(this, &EnemyBaseController::OnEnemyHitBase);
}

bool EnemyBaseController::IsInPlay() const {
    return GameManager::Instance().ExecuteGame() && !baseEntered;
}

// The first success sets the flag, so later calls give false while it stays set. The same flag
// stops the walking in `OnFixedUpdate`.
bool EnemyBaseController::TryEnterBase() {
    if (!IsInPlay() || HasLeftField()) return false;
    baseEntered = true;
    return true;
}

void EnemyBaseController::StrikeBase() const {
    if (GameManager::GameState() != GameState::GameStopped) DamageBase(baseDamageValue);
}

void EnemyBaseController::DamageBase(float damage) const {
    ActionManager::OnEnemyHitBase.Raise(VarnEnum::GetInteractedType(enemyType), damage);
}

// The skill is marked before the callback and the handler run, so both see `IsUnder` as true. The
// field is checked just once, at the top: if the callback makes the enemy leave, the handler still
// runs and has to cope with that.
void EnemyBaseController::OnSkillInteract(SkillType interactedSkill, const SkillData* skillData,
                                          const EnemyCallback& callback) {
    if (HasLeftField() || IsUnder(interactedSkill)) return;
    AnySkillStartStandardEnemy(interactedSkill);
    if (callback) callback(*this);
    ActBySkill(interactedSkill, skillData);
}

void EnemyBaseController::ActBySkill(SkillType skill, const SkillData* skillData) {
    switch (skill) {
        case SkillType::ArrowRain:
            return ArrowRain();
        case SkillType::Fire:
            return FireSkill();
        case SkillType::Freeze:
            return Freeze();
        case SkillType::Lightning:
            Flash();
            Lightning();
            // Checked after `Lightning`, because that handler may be what brings `health` down to
            // 0.
            return StopIfDead();
        case SkillType::MaceHead:
            return MaceHead();
        case SkillType::Minion:
            Minion();
            return StopIfDead();
        case SkillType::Orb:
            return Orb();
        case SkillType::Posion:
            // Without skill data the delay is 0 seconds.
            return StartPoison(skillData ? skillData->skillEffectTime : 0);
        case SkillType::SpikeLog:
            return SpikeLog();
        // These do not act on enemies, but for the bomb, which strikes from its callback. Every skill is
        // named, so that the build stops at a new one until it is said here how enemies answer it.
        case SkillType::HealthRegen:
        case SkillType::BaseShield:
        case SkillType::Bomb:
        case SkillType::CoolDown:
            return;
    }
}

void EnemyBaseController::OnSkillInteractFinish(SkillType interactedSkill, const SkillData* /*skillData*/,
                                                const EnemyCallback& callback) {
    // A finish for a skill that is not active does nothing, so finishing twice cannot pay
    // experience or thaw twice.
    if (!IsUnder(interactedSkill) || IsDestroyed()) return;
    AnySkillEndStandardEnemy(interactedSkill);
    if (callback) callback(*this);

    if (interactedSkill == SkillType::Posion) Tween::Kill(PoisonScrollId(*this));
    if (interactedSkill == SkillType::Freeze) {
        Thaw();
        GameManager::Instance().ParticleManager().GetParticle(ParticleType::Debris, Position(),
                                                              {.destroyTime = ThawDebrisSeconds});
    }
}

void EnemyBaseController::AnySkillStartStandardEnemy(SkillType interactedSkill) {
    interactedSkills.push_back(interactedSkill);
    Haptics::Play(HapticImpact::Medium);
}

// A survivor gets its saved materials back as a whole, whichever skill tinted them. One with no
// health left sends off its experience instead and keeps the tint.
void EnemyBaseController::AnySkillEndStandardEnemy(SkillType interactedSkill) {
    std::erase(interactedSkills, interactedSkill);
    if (health > 0) {
        ChangeRendererMatsToDefault();
    } else {
        MoneyFlyManager::Instance()->ExperienceFly(GetTransform(), 1, 1, false);
    }
}

void EnemyBaseController::StopIfDead() {
    if (health > 0) return;
    speed = 0;
    // A speed of 0 is used as given, since −1 alone means the table's, so the clip halts on its
    // current pose.
    if (animatorController) animatorController->SetAnimatorSpeed(0);
}

void EnemyBaseController::Freeze() {
    speed *= FrozenPace;
    if (animatorController) {
        // Worked out from the table's row and not from the present playback speed: a row at 1.5
        // plays at 0.3 while frozen.
        animatorController->SetAnimatorSpeed(animatorController->ActiveAnimationData().animationSpeed *
                                             FrozenPace);
        // The ice stills its wind-up, and its chime is heard in its place.
        animatorController->LetGoOfSound();
    }
    ChangeRendererMats(GameManager::Instance().MaterialManager().FreezedMat());
}

// `defaultSpeed` is the walking speed noted on the first frame, and −1 brings back the active
// row's playback speed. A playback speed that was passed to `SetAnimation` by hand is not
// restored.
void EnemyBaseController::Thaw() {
    speed = defaultSpeed;
    if (animatorController) animatorController->SetAnimatorSpeed(DefaultSpeed);
}

void EnemyBaseController::StartPoison(float secondsToHit) {
    ChangeRendererMats(GameManager::Instance().MaterialManager().PoisonedMaterial());
    // The scrolls of all parts share one id, so a single kill ends them together.
    for (const RendererData& part : effectableRenderers)
        MaterialEffects::ScrollDetail(part, PoisonScrollId(*this));
    // The enemy may die during the wait, hence the second look when the time is up. The end of the
    // poison skill stops the scroll but not this run.
    poisonDelayRun = Defer(secondsToHit, [this] {
        if (!HasLeftField() && !IsDestroyed()) Poison();
    });
}

Ref<RagdollEnemy> EnemyBaseController::ExplodeRagdoll(const Transform& interactedObject, float explodeForce) {
    if (HasLeftField()) return {};
    health = 0;
    // Points from the object to the enemy: an enemy at x = 5 and an object at x = 2 give +3. The
    // length is not normalised here, so it grows with the distance.
    return ExplodeRagdoll(Position() - interactedObject.Position(), explodeForce);
}

Ref<RagdollEnemy> EnemyBaseController::ExplodeRagdoll(Vec3 direction, float explodeForce) {
    // Together with `LeaveField` below, this makes a second lethal hit return an empty reference,
    // without another ragdoll or another payment.
    if (HasLeftField()) return {};
    DisableCollider();
    LeaveField();
    Voice(AudioType::BossDeath);
    // The ragdoll copies the materials, and would stay white if a flash were running.
    Tween::Kill(FlashId(*this));

    RagdollEnemy& ragdoll = GameManager::Instance().PrefabManager().GetRagdoll(*this);
    ragdoll.ExplodableRagdoll(this, killEnemyMoney, direction,
                              enemyRenderer ? enemyRenderer->SharedMaterials() : std::vector<MaterialPtr>(),
                              explodeForce);
    OnDie();
    return ragdoll;
}

// Call it while the parts wear their normal look, because whatever they wear now is what the end
// of a skill restores. A later call replaces the list; before the first there is nothing to
// restore.
void EnemyBaseController::SetDefaultRendererData() {
    defaultEffectableRendererData.clear();
    for (const RendererData& part : effectableRenderers) {
        if (part.partRenderer)
            defaultEffectableRendererData.push_back({part.partRenderer, part.partRenderer->Materials()});
    }
}

void EnemyBaseController::Flash() {
    FlashEnemy(HitFlashSeconds, 1, true);
}

void EnemyBaseController::FlashEnemy(float tweenTime, int blinkCount, bool setImmediately) {
    // The flash still running is stopped first, so that two do not drive the same parts at once.
    Tween::Kill(FlashId(*this));
    for (const RendererData& part : effectableRenderers) {
        MaterialEffects::Flash(part, {tweenTime, blinkCount, setImmediately}, FlashId(*this));
    }
}

// Paints the main body alone, and leaves the saved list of materials as it was.
void EnemyBaseController::SetSkinMat(const MaterialPtr& theMat) {
    MaterialEffects::Paint({enemyRenderer}, theMat);
}

void EnemyBaseController::ChangeRendererMats(const MaterialPtr& mat) {
    for (const RendererData& part : effectableRenderers) MaterialEffects::Paint(part, mat);
}

void EnemyBaseController::ChangeRendererMatsToDefault() {
    for (const auto& [renderer, mats] : defaultEffectableRendererData) {
        // A part may have been destroyed since its materials were saved.
        if (renderer) renderer->SetMaterials(mats);
    }
}
