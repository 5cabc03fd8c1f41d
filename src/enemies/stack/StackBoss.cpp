/*
 * Runs a boss whose life is a list of figures, so that losing one takes the place of losing
 * health. Spears, fire and the other skills detach the front figure, while a kick that lands
 * removes the figure that gave it. The rest are then sent to new slots by the deferred ReOrder,
 * which also gives back the walking speed. When the list runs empty Dead() is called, and
 * DetachFront must not be reached after that.
 */
#include "enemies/stack/StackBoss.h"

#include "enemies/core/Debris.h"
#include "enemies/core/RagdollEnemy.h"
#include "flow/launcher/SpearTipController.h"
#include "framework/game/GameManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float HaltSeconds = 0.1f;
constexpr float RestackSeconds = 0.45f;
constexpr float RestackOvershoot = 7;

constexpr float KickInterval = 1;
constexpr float KickStep = -0.1f;
constexpr float KickStepSeconds = 0.25f;

constexpr Debris::Fade BurnFade{.seconds = 1, .delay = 2};

Ref<EnemyAnimatorController> ControllerOf(const Transform& figure) {
    return figure.Object().GetComponentInChildren<EnemyAnimatorController>();
}

std::vector<MaterialPtr> MaterialsOf(const Transform& figure) {
    return figure.Object().GetComponentInChildren<SkinnedMeshRenderer>()->SharedMaterials();
}

/// Destroys the figure, at the end of the frame.
RagdollEnemy& ReplaceByRagdoll(const Transform& figure) {
    Destroy(figure.Object());
    return GameManager::Instance().PrefabManager().GetRagdoll(figure, EnemyType::ChibiEnemy);
}

}  // namespace

void StackBoss::OnCreate() {
    PiecemealBoss::OnCreate();
    health = 1;
    // Kept because GetStackChild sets `speed` to 0, and ReOrder needs the usual value to put back.
    defaultSpeed = speed;
}

void StackBoss::OnFirstFrame() {
    // A hit in the step that spawned it has halted it, and that must not become its usual speed.
    if (speed == 0) speed = defaultSpeed;
    PiecemealBoss::OnFirstFrame();
    ReOrder(0);
}

void StackBoss::GameEnd() {
    setLookAt = true;
    PiecemealBoss::GameEnd();
}

void StackBoss::BindClipEvents(EnemyAnimatorController& /*clips*/) {
    // The figures have a controller apiece, so the event is bound on each of them and the lambda
    // remembers which one kicked.
    for (const auto& figure : childs)
        BindBlow(*ControllerOf(*figure), "OnKickHitBase", [this, figure] { OnKickHitBase(figure); });
}

void StackBoss::TakeColor(const MaterialPtr& enemyColor) {
    skinMaterial = enemyColor;
    for (const auto& renderer : renderers) renderer->SetMaterial(enemyColor);
}

void StackBoss::ReOrder(float time) {
    // The stack may have emptied, or the boss gone, while this waited, so both are checked when it
    // runs and not when it is called.
    Defer(time, [this] {
        if (childs.empty() || IsDestroyed()) return;
        speed = defaultSpeed;
        for (int i = 0; i < std::ssize(childs); ++i) {
            // An earlier spring may still be under way, and two tweens would pull the figure to
            // different slots. After one loss the figure from place 2 heads for Slot(1), which is
            // (0, yOffSet, zOffSet).
            Tween::Kill(childs[i]);
            Tween::LocalMove(childs[i], Slot(i), RestackSeconds)
                .Eased(Ease::OutBack, RestackOvershoot)
                .Id(childs[i]);
        }
        animatorController = ControllerOf(*childs.front());
        SetAnimation(AnimationType::NormalRun, 1);
    });
}

Transform& StackBoss::DetachFront() {
    Transform& figure = *childs.front();
    childs.erase(childs.begin());
    Tween::Kill(figure);
    figure.SetParent(nullptr);
    return figure;
}

Transform& StackBoss::GetStackChild() {
    Transform& figure = DetachFront();
    figure.SetPosition(Position());
    // The speed returns when ReOrder runs 0.1 seconds later, as the figures begin their spring and
    // not when they end it.
    speed = 0;
    ReOrder(HaltSeconds);
    return figure;
}

void StackBoss::RemovedChild(const Ref<Transform>& child) {
    // Erasing a figure that is not in the list, or null, changes nothing, so callers that have
    // already detached theirs may still call this.
    std::erase(childs, child);
    if (childs.empty()) return Dead();
    ReOrder(0);
}

void StackBoss::LoseToSpear(SpearTipController& spear) {
    const Transform& figure = GetStackChild();
    // Counted first, because the offset below is multiplied by the count: on an empty spear the
    // first figure sits one StackSpacing along, not at zero.
    ++spear.ChibiCount;
    spear.PlayHitSound();
    // The figure lasts until the end of the frame, so its materials can still be read after its
    // ragdoll has replaced it.
    ReplaceByRagdoll(figure).SetDefaultRagdoll(
        {}, killEnemyMoney, spear.GetTransform(),
        Axis::Forward * (SpearTipController::StackSpacing * spear.ChibiCount), MaterialsOf(figure));
    if (childs.empty()) Dead();
}

void StackBoss::BlowFigureAway() {
    if (HasLeftField()) return;
    const Transform& figure = DetachFront();
    ReplaceByRagdoll(figure).ExplodableRagdoll({}, killEnemyMoney, Backward(), MaterialsOf(figure),
                                               SkillForce);
    RemovedChild(nullptr);
}

void StackBoss::SkillEffect(SkillType skillType, bool sendFinishMessage) {
    BlowFigureAway();
    // When the last figure goes and no message was asked for, FinishSkill is not called. Bomb
    // passes true and so gets it in either case.
    if (sendFinishMessage || !childs.empty()) FinishSkill(skillType);
}

void StackBoss::FireSkill() {
    if (!IsInPlay() || HasLeftField()) return;
    PiecemealBoss::FireSkill();
    const Transform& figure = GetStackChild();
    ControllerOf(figure)->SetAnimation(AnimationType::FireDead, 1);
    ShowFlames(figure.Position());
    Debris::FadeAndDestroy(figure.Object(), BurnFade);

    if (!childs.empty()) return;
    FinishSkill(SkillType::Fire);
    Dead();
}

// The loop has no test for an empty stack. It relies on Dead(), reached through RemovedChild, to
// make HasLeftField() true.
void StackBoss::OnRevive() {
    while (!HasLeftField()) BlowFigureAway();
}

Sequence StackBoss::AttackBase() {
    while (true) {
        Tween::MoveZ(GetTransform(), KickStep, KickStepSeconds).Relative().Eased(Ease::Linear).Unscaled();
        // The front figure is looked up again for each kick, since the one that kicked last is
        // taken out when its blow lands.
        WindUp(*ControllerOf(*childs.front()), AnimationType::StackBossKick);
        co_await Seconds(KickInterval);
    }
}

void StackBoss::OnKickHitBase(const Ref<Transform>& figure) {
    if (std::ranges::count(childs, figure) == 0) return;  // Taken earlier in this frame.
    // The strike comes first: a last kick that fells the base must not win the wave.
    StrikeBase();
    // `figure` refers to the copy held by the bound lambda and not to an element of `childs`, so
    // it is still valid after the erase.
    RemovedChild(figure);
    Destroy(figure->Object());
}
