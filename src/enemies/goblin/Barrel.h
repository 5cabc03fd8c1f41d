#pragma once

#include "enemies/bosses/BossProp.h"
#include "framework/types/EventMessageType.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenId.h"

/// A barrel that drops onto the road and rolls at the base. Broken by the player, it lets its goblins out.
/// Between throws it rests, inactive, in its thrower's pool, and it goes when the wave is completed.
class Barrel : public BossProp {
public:
    /// The first of `barrels` that rests, or else a new one, which joins them.
    static Barrel& FromPool(std::vector<Ref<Barrel>>& barrels, const Template& prefab,
                            const Ref<Transform>& parent = {});

    /// Throws it. Its first bounce is `bounceAmount` high, and takes `doTime` seconds each way.
    void ActivateSkill(float bounceAmount, float doTime);
    /// Breaks it, and leaves it empty and harmless for good.
    void KingIsDeath();
    /// It rests in the pool.
    bool IsAvailable() const { return !IsActive(); }
    /// Names every tween that moves it.
    TweenId MotionId() const { return {"Barrel", *this}; }

    void OnInteract(const std::function<void()>& callback) override;
    void OnRevive() override { Break(); }
    void OnDisable() override;

    Template shatteredBarrelPrefab;
    Template goblinPrefab;
    int goblinAmount = 0;
    float startZPos = 0;  ///< The throwing line.
    float rollDistanceZ = 0;
    float rollDoTime = 0;  ///< Seconds.
    /// Tens of degrees a second about X, once landed: negative rolls toward the base.
    float rotateSpeed = 0;
    float startYAmount = 0;  ///< The height of the throwing line.
    Vec2 mapClamp;           ///< The least and most x of throws and of released goblins.
    Ref<Transform> model;    ///< The body, which spins and bounces about the barrel's origin. Its axis is Y.

private:
    EventMessageType DamageSource() const override { return EventMessageType::goblin_barrer; }
    void Break() override;
    void OnWaveComplete() override;

    void ThrowMe();
    void Land();
    void Bounce();
    void Spin(float direction);
    void CloseMe(bool resting);
    void ShatterTheBarrel() const;
    void GoblinSpawn() const;

    float modelBounceAmount = 0.75f;
    float modelBounceDoTime = 0.35f;
};
