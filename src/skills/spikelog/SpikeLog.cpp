/*
 * Throws a spiked log over the launcher and rolls it forward until its distance or its hits are
 * used up. `ActivateSkill` builds the log on first use, then `ThrowMe` drops it along a curve and
 * `Land` starts the roll, the bounces and the wobble together. Both endings go through `Retire`,
 * which marks the log available and deactivates it; `OnDisable` then kills the tweens. The spin
 * has an id of its own, so it can be stopped while the other tweens run on.
 */
#include "skills/spikelog/SpikeLog.h"

#include "enemies/core/EnemyBaseController.h"
#include "flow/launcher/Player.h"
#include "foundation/numbers/FloatExt.h"
#include "foundation/scene/TransformExt.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "skills/slots/SkillContact.h"

using namespace Varnook;

namespace {

/// Two lengths, and the capsule heights that fit them.
constexpr Vec2 Lengths{1, 5};
constexpr Vec2 CapsuleHeights{2.82f, 13.17f};

constexpr float SpikedUnitsPerLength = 2.5f;
constexpr int FewestSpikesInRing = 3;
constexpr int MostSpikesInRing = 6;
constexpr float SpikeStray = 0.1f;
constexpr int SpikeLeanDegrees = 15;

constexpr float DropReach = 5;  ///< From this far behind the launcher to as far in front.
constexpr float DropSeconds = 0.75f;
constexpr Vec3 DropBulge{0, 1, 1};
constexpr float RollingY = 1;

constexpr float DegreesPerRotateSpeed = -10;
constexpr float WobbleDegreesPerRotateSpeed = -2.5f;
constexpr float WobbleTiltDegrees = 3.5f;
constexpr float WobbleSeconds = 0.1f;

constexpr float NextBounceHeightShare = 0.6f;
constexpr float NextBounceTimeShare = 0.75f;
constexpr float LowestBounce = 0.1f;

constexpr float BlastSeconds = 1.5f;

constexpr char SpinTween[] = "LogSpikeRotate";

}  // namespace

void SpikeLog::ActivateSkill(float bodyLenght, float bounceAmount, float doTime, int hitAmount) {
    this->bodyLenght = bodyLenght;
    modelBounceAmount = bounceAmount;
    modelBounceDoTime = doTime;
    totalHitAmount = hitAmount;
    Initilialize();
    Object().SetActive(true);
    isAvailable = false;
    ThrowMe();
}

void SpikeLog::Initilialize() {
    // `player` doubles as the mark that set-up is done. Body, spikes and collider therefore keep
    // the length of the first activation.
    if (player) return;
    player = Player::Instance()->GetTransform();
    body->SetLocalScale({bodyLenght, body->LocalScale().y, body->LocalScale().z});
    InitSpikes();
    // A length of 1 gives a height of 2.82 and a length of 5 gives 13.17; a length of 3, halfway,
    // gives about 8.
    col->height = FloatExt::Remap(bodyLenght, Lengths.x, Lengths.y, CapsuleHeights.x, CapsuleHeights.y);
}

void SpikeLog::InitSpikes() const {
    Transform& spikes = SceneObject::Create("SpikeParent").GetTransform();
    // A length of 2 with an offset of 0.5 gives 2 / 0.5 * 2.5 = 10 rings; a fraction is cut off.
    const int rings = static_cast<int>(bodyLenght / offsetBetweenSpikes * SpikedUnitsPerLength);
    for (int ring = 0; ring < rings; ++ring) {
        // The upper bound of the integer range is exclusive, hence the + 1.
        const int count = Random::Range(FewestSpikesInRing, MostSpikesInRing + 1);
        for (int i = 0; i < count; ++i) {
            const float x = offsetBetweenSpikes * ring + Random::Range(-SpikeStray, SpikeStray);
            const int lean = Random::Range(-SpikeLeanDegrees, SpikeLeanDegrees);
            // Spreads the ring evenly around the log: 4 spikes stand at 0, 90, 180 and 270
            // degrees.
            Instantiate(spikePrefab, {spikes, Axis::Right * x, FromEuler({360.f / count * i, 0, lean})});
        }
    }

    // The rings were laid from x = 0 towards one side. Shifting the spikes by their centre puts
    // the parent's origin in their middle, so that a local position of zero centres them on the
    // model. This uses world positions and comes before the parent joins the model.
    const Vec3 center = TransformExt::GetRealCenter(spikes);
    for (const Ref<Transform>& spike : spikes.Children()) spike->SetPosition(spike->Position() - center);
    spikes.SetParent(model);
    spikes.SetLocalPosition({});
}

void SpikeLog::ThrowMe() {
    hitIndex = totalHitAmount;
    const Vec3 launcher = player->Position();
    // With the launcher at z = 10 the log starts at z = 5 and lands at z = 15. The middle point of
    // the path is the average of both ends plus the bulge, so z = 11 and one unit higher than a
    // straight line.
    const Vec3 start{launcher.x, startYAmount, launcher.z - DropReach};
    const Vec3 landing{launcher.x, RollingY, launcher.z + DropReach};
    GetTransform().SetPosition(start);
    Spin();
    Tween::Path(GetTransform(), {(start + landing) / 2.f + DropBulge, landing}, DropSeconds,
                {.type = PathType::CatmullRom})
        .Eased(Ease::Linear)
        .Id(*this)
        .OnComplete([this] { Land(); });
}

void SpikeLog::Land() {
    // Drops whatever angle the spin reached in the air, so that the relative wobble starts from a
    // known pose.
    model->SetLocalEulerAngles(ModelRestAngles);
    Tween::MoveZ(GetTransform(), rollDistanceZ, rollDoTime)
        .Relative()
        .Eased(Ease::Linear)
        .Id(*this)
        .OnComplete([this] { Retire(); });
    Bounce(modelBounceAmount, modelBounceDoTime);
    Wobble();
}

void SpikeLog::Spin() {
    // Each one-second loop adds to the last, so the log keeps turning: a `rotateSpeed` of 20 means
    // -200 degrees a second.
    Tween::LocalRotate(model, {0, DegreesPerRotateSpeed * rotateSpeed, 0}, 1)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(Tween::Forever, LoopType::Incremental)
        .Id({SpinTween, *this});
}

// Two yoyo loops move the model out and back, so one bounce lasts twice `seconds`. The first
// always plays; from an amount of 1 the next are 0.6, 0.36, 0.216 and about 0.13, and 0.078 falls
// below the limit and ends the chain.
void SpikeLog::Bounce(float amount, float seconds) {
    Tween::LocalMoveX(model, amount, seconds)
        .Relative()
        .Loops(2, LoopType::Yoyo)
        .Id(*this)
        .OnComplete([=, this] {
            const float next = amount * NextBounceHeightShare;
            if (next >= LowestBounce) Bounce(next, seconds * NextBounceTimeShare);
        });
}

void SpikeLog::Wobble() {
    // The spin turns the same model, so it must stop before the wobble; it starts again when the
    // wobble is done.
    Tween::Kill({SpinTween, *this});
    Tween::LocalRotate(model, {0, WobbleDegreesPerRotateSpeed * rotateSpeed, WobbleTiltDegrees},
                       WobbleSeconds)
        .Relative()
        .Id(*this)
        .OnComplete([this] { Spin(); });
}

void SpikeLog::OnTriggerEnter(Collider& other) {
    SkillContact::HitEnemy(other, SkillType::SpikeLog, nullptr,
                           [this](EnemyBaseController& enemy) { UseHit(enemy); });
    SkillContact::HitProp(other);
}

void SpikeLog::UseHit(const EnemyBaseController& enemy) {
    // Counts only enemies that accepted the hit. With 3 hits the third one bursts the log; further
    // contacts take the count below 0 and cause no second blast. An amount of 0 also goes straight
    // below 0, so such a log rolls its full distance.
    if (--hitIndex != 0) return;
    const Vec3 struck = enemy.GetTransform().Position();
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::SpikeLogBlast,
                                                          {struck.x, model->Position().y, struck.z},
                                                          {.destroyTime = BlastSeconds});
    Retire();
}

void SpikeLog::Retire() {
    isAvailable = true;
    // Deactivating runs `OnDisable`, which also stops the roll whose completion would call this
    // again.
    Object().SetActive(false);
}

// The drop too: a log that bursts in the air must not land, roll and end its next throw early.
void SpikeLog::OnDisable() {
    Tween::Kill(*this);
    Tween::Kill({SpinTween, *this});
    // A bounce cut short leaves the model off centre, and since bounces are relative, the next
    // throw would carry that offset along.
    model->SetLocalPosition({});
}
