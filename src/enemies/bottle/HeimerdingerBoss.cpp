/*
 * Throws bottles that release rolling bombs where they land. `BeginThrow` grows the bottle in the
 * hand, `Aim` picks the spot and turns the boss, and clip events then send the bottle and end the
 * throw. The flight goes on by itself while the boss walks, and its landing starts the bombs. A
 * strike on the base leads to a jump back and a fresh cooldown.
 */
#include "enemies/bottle/HeimerdingerBoss.h"

#include "enemies/bosses/Landing.h"
#include "enemies/golem/RollingStone.h"
#include "flow/launcher/Player.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Vec2 AimSideways{-1, 1};
constexpr Vec2 AimAhead{-2, -1};
constexpr float AimHeight = 0.75f;

constexpr float FlightPower = 3;
constexpr float MagicCircleSeconds = 13;

constexpr float FirstBombDelay = 0.8f;
constexpr float BombHeight = 1.1f;
constexpr float BombScale = 1.5f;

constexpr float StrikeDustSeconds = 3;
constexpr int ShortestJump = 10;
constexpr int LongestJump = 14;

/// Rights the bottle, and then turns it end over end for the rest of its flight.
void Tumble(const Ref<Transform>& bottle) {
    constexpr Vec3 Upright{180, 0, -180};
    constexpr float RightingSeconds = 0.1f;
    constexpr Vec3 Somersaults{720, 0, 0};
    Tween::LocalRotate(bottle, Upright, RightingSeconds).Eased(Ease::Linear).OnComplete([=] {
        // The two turns take what is left of the flight, 1 - 0.1 = 0.9 seconds, so the spin ends
        // as the bottle lands. Changing `BottleFlightSeconds` keeps them in step as long as it
        // stays above the righting time.
        Tween::LocalRotate(bottle, Somersaults, HeimerdingerBoss::BottleFlightSeconds - RightingSeconds,
                           RotateMode::LocalAxisAdd)
            .Eased(Ease::OutSine);
    });
}

}  // namespace

void HeimerdingerBoss::BindClipEvents(EnemyAnimatorController& clips) {
    BindBlow(clips, "HeimerdingerSendMagicBottle", [this] { SendMagicBottle(); });
    clips.Bind("HeimerdingerEndThrowing", [this] { EndThrowingProcess(); });
    BindStrike(clips, "OnHeimerdingerHitBase", [this] { JumpBack(); });
}

void HeimerdingerBoss::BeginThrow() {
    // The boss keeps walking while the bottle grows; it halts in `Aim`, once the bottle is full
    // size.
    Hold(magicBottle, magicBottlePoint, [this] { Aim(); });
}

void HeimerdingerBoss::Aim() {
    // The spot lies up to 1 unit to either side, held within `levelBounds`, and 1 to 2 units
    // nearer the base. From x 3, z 20, with bounds of -3 and 3, that is x 2 to 3 and z 18 to 19.
    dropPoint = {std::clamp(Position().x + Random::Range(AimSideways), levelBounds.x, levelBounds.y),
                 AimHeight, Position().z + Random::Range(AimAhead)};
    HaltAndFace(dropPoint, AnimationType::HeimerdingerThrow);
}

void HeimerdingerBoss::SendMagicBottle() {
    const Ref<SceneObject> bottle = Release();
    // The hand is empty if the skill was abandoned before this clip event came.
    if (!bottle) return;

    // `dropPoint` has a fixed height that served for facing; the flight needs the height of the
    // ground there.
    const Vec3 landing = Landing::OnGround(dropPoint, groundLayer);
    Tumble(bottle->GetTransform());
    // `landing` is captured by value, because `dropPoint` may be aimed anew before a later use.
    Tween::Jump(bottle->GetTransform(), landing, FlightPower, 1, BottleFlightSeconds)
        .OnComplete([this, bottle, landing] {
            Destroy(bottle);
            BurstBottle(landing);
        });
}

void HeimerdingerBoss::BurstBottle(Vec3 landing) {
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::HDMagicBomb, landing,
                                                          {.destroyTime = MagicCircleSeconds});
    // The boss may have died while the bottle flew.
    if (!HasLeftField()) StartSequence(ReleaseBombs(landing));
}

Sequence HeimerdingerBoss::ReleaseBombs(Vec3 landing) {
    co_await Seconds(FirstBombDelay);
    // The game is asked again before every bomb, so once it stops running the remaining ones do
    // not appear. With `bomCount` at 0 none do.
    for (int i = 0; i < bomCount && GameManager::Instance().ExecuteGame(); ++i) {
        // Bombs spread sideways only and share the landing's z, starting above the road whatever
        // the ground's height.
        const Vec3 place{landing.x + Random::Range(bombRange), BombHeight, landing.z};
        SceneObject& bomb = Instantiate(magicBottleBomb, {.position = place});
        bomb.GetTransform().SetLocalScale(bomb.GetTransform().LocalScale() * BombScale);
        bomb.GetComponent<RollingStone>()->ActivateStone(false);
        co_await Seconds(Random::Range(stoneSpawnCooldownRange));
    }
}

void HeimerdingerBoss::OnBaseInteract() {
    ThrowingBoss::OnBaseInteract();
    // Also destroys a bottle still in the hand if a throw was in progress, through `AbandonSkill`.
    BeginBaseAttack(AnimationType::HeimerdingerAttack);
}

void HeimerdingerBoss::JumpBack() {
    // Shown before the leap, while the hand is still where the blow landed.
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::StoneExplosion, magicBottlePoint->Position(), {.destroyTime = StrikeDustSeconds});
    JumpBackBy(WholeUnits(ShortestJump, LongestJump),
               [this] { ReturnToField(AnimationType::HeimerdingerWalk, defaultSkillCooldown); });
}

void HeimerdingerBoss::OnRevive() {
    // Forces the lethal branch of `EffectInteractedSkill`. With health left at 3 the blow would
    // merely take it to 2 and the boss would stay.
    health = 1;
    EffectInteractedSkill(SkillType::Bomb, &Player::Instance()->GetTransform());
}
