/*
 * Throws, rolls and breaks a pooled barrel. ActivateSkill wakes it and ThrowMe flies it to the
 * road; Land then starts the roll, the bounces and the wobble together. The barrel itself carries
 * the travel, while its model carries spin and bounce, so the two never fight over one transform.
 * All these tweens share MotionId, so one kill ends the whole motion. Reaching the end of the
 * roll, or breaking, sends it back to rest.
 */
#include "enemies/goblin/Barrel.h"

#include "enemies/bosses/Landing.h"
#include "enemies/goblin/ShatteredBarrel.h"
#include "enemies/ordinary/GoblinUnit.h"
#include "framework/game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float FlightSeconds = 0.75f;
constexpr float FlightLength = 5;
constexpr Vec3 FlightBulge{0, 1, 1};
constexpr float RollingHeight = 1.075f;

constexpr Vec3 LyingAngles{0, 0, 90};
constexpr float DegreesPerRotateSpeed = 10;
constexpr float WobblePitchPerRotateSpeed = 2.5f;
constexpr float WobbleRoll = 3.5f;
constexpr float WobbleSeconds = 0.1f;

constexpr float BounceHeightKept = 0.6f;
constexpr float BounceTimeKept = 0.75f;
constexpr float LowestBounce = 0.1f;

constexpr Vec3 GoblinStartOffset{0, -0.5f, 0};
constexpr Vec3 GoblinLandingOffset{0, 0, 5.5f};
constexpr float GoblinScatter = 4;
constexpr float GoblinTurnSeconds = 0.1f;
constexpr float GoblinJumpPower = 2;
constexpr float GoblinJumpSeconds = 0.9f;

}  // namespace

Barrel& Barrel::FromPool(std::vector<Ref<Barrel>>& barrels, const Template& prefab,
                         const Ref<Transform>& parent) {
    // Destroyed barrels must go first, because the search below dereferences every entry.
    std::erase_if(barrels, [](const auto& barrel) { return !barrel; });
    const auto resting =
        std::ranges::find_if(barrels, [](const auto& barrel) { return barrel->IsAvailable(); });
    if (resting != barrels.end()) return **resting;
    return *barrels.emplace_back(Instantiate(prefab, {.parent = parent}).GetComponent<Barrel>());
}

void Barrel::ActivateSkill(float bounceAmount, float doTime) {
    // Set anew for each throw, since Bounce shrinks both values as it goes.
    modelBounceAmount = bounceAmount;
    modelBounceDoTime = doTime;
    CloseMe(false);
    ThrowMe();
}

void Barrel::CloseMe(bool resting) {
    if (resting) {
        Deactivate();
    } else {
        Activate();
    }
    Object().SetActive(!resting);
}

void Barrel::OnDisable() {
    // Without this, the endless spin and an unfinished roll would carry over into the barrel's
    // next throw.
    Tween::Kill(MotionId());
}

void Barrel::ThrowMe() {
    const Vec3 start{Random::Range(mapClamp), startYAmount, startZPos};
    // With startYAmount 5 and startZPos 30, it flies from height 5 at z 30 to height 1.075 at z
    // 25. The bulge moves the middle point from (x, 3.0375, 27.5) to (x, 4.0375, 28.5), which
    // bends the path into an arc.
    const Vec3 end{start.x, RollingHeight, startZPos - FlightLength};
    GetTransform().SetPosition(start);
    model->SetLocalPosition({});  // Its last trip may have ended in the middle of a bounce.

    Spin(-1);
    Tween::Path(GetTransform(), {(start + end) / 2.f + FlightBulge, end}, FlightSeconds,
                {.type = PathType::CatmullRom})
        .Eased(Ease::Linear)
        .Id(MotionId())
        .OnComplete([this] { Land(); });
}

void Barrel::Land() {
    // The flight spin loops forever and would otherwise go on turning the model against the wobble
    // and the rolling spin.
    Tween::Kill(MotionId());
    model->SetLocalEulerAngles(LyingAngles);

    Tween::MoveZ(GetTransform(), -rollDistanceZ, rollDoTime)
        .Relative()
        .Eased(Ease::Linear)
        .Id(MotionId())
        .OnComplete([this] { CloseMe(true); });
    Bounce();
    // One short tilt comes before the steady roll. Spin waits for its end, as both turn the same
    // model.
    Tween::LocalRotate(model, {rotateSpeed * WobblePitchPerRotateSpeed, 0, WobbleRoll}, WobbleSeconds)
        .Relative()
        .Id(MotionId())
        .OnComplete([this] { Spin(1); });
}

void Barrel::Bounce() {
    Tween::LocalMoveY(model, modelBounceAmount, modelBounceDoTime)
        .Relative()
        .Loops(2, LoopType::Yoyo)
        .Id(MotionId())
        .OnComplete([this] {
            modelBounceAmount *= BounceHeightKept;
            modelBounceDoTime *= BounceTimeKept;
            if (modelBounceAmount >= LowestBounce) Bounce();
        });
}

// Each loop lasts a second and adds to the last. A rotateSpeed of -36 with direction 1 turns the
// model by -360 degrees, one full turn, per second.
void Barrel::Spin(float direction) {
    Tween::LocalRotate(model, Axis::Right * (direction * rotateSpeed * DegreesPerRotateSpeed), 1)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(Tween::Forever, LoopType::Incremental)
        .Id(MotionId());
}

void Barrel::OnInteract(const std::function<void()>& callback) {
    // A resting barrel must let no goblins out.
    if (IsAvailable()) return;
    BossProp::OnInteract(callback);
    // Goblins let out while the won map sinks would stand in the next wave, without a road to walk.
    if (!GameManager::Instance().ExecuteGame()) return;
    for (int goblin = 0; goblin < goblinAmount; ++goblin) GoblinSpawn();
}

void Barrel::GoblinSpawn() const {
    const Vec3 here = GetTransform().Position();
    // The landing spot is scattered around a point 5.5 further along z, on the side the barrel
    // came from, with x held inside mapClamp.
    const Vec3 target = Landing::Around(here + GoblinLandingOffset, GoblinScatter, {.xRange = mapClamp});
    const auto goblin =
        Instantiate(goblinPrefab, {.position = here + GoblinStartOffset}).GetComponent<GoblinUnit>();
    goblin->Init(nullptr);
    Tween::LookAt(goblin->GetTransform(), target, GoblinTurnSeconds);
    // The goblin starts running only after it has landed, so that its walk does not pull against
    // the jump.
    Tween::Jump(goblin->GetTransform(), target, GoblinJumpPower, 1, GoblinJumpSeconds).OnComplete([goblin] {
        goblin->RunGoblinRun();
    });
}

void Barrel::KingIsDeath() {
    // Emptied before it breaks and goes back to the pool; nothing in this class fills these values
    // again.
    goblinAmount = 0;
    baseDamage = 0;
    Break();
}

void Barrel::Break() {
    ShatterTheBarrel();
    CloseMe(true);
}

void Barrel::ShatterTheBarrel() const {
    // The pieces take the model's pose, not the barrel's, so they match its current spin and
    // bounce.
    Instantiate(shatteredBarrelPrefab).GetComponent<ShatteredBarrel>()->ShatterMeDaddy(*model);
}

void Barrel::OnWaveComplete() {
    ShatterTheBarrel();
    BossProp::OnWaveComplete();
}
