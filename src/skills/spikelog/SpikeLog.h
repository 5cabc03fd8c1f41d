#pragma once

#include "platform/scene/Templates.h"

class CapsuleCollider;
class EnemyBaseController;

/// A spiked log that is thrown over the wall, rolls down the field and is then used again.
///
/// Its root is turned a quarter about Z, so that local X is up and local Y is the axle; `model` is turned
/// back.
class SpikeLog : public GameComponent {
public:
    static constexpr Vec3 ModelRestAngles{0, 0, -90};

    bool IsAvailable() const { return isAvailable; }
    /// Throws it. A log keeps the length of its first throw.
    void ActivateSkill(float bodyLenght, float bounceAmount, float doTime, int hitAmount);

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    float rollDistanceZ = 0;
    float rollDoTime = 0;   ///< Seconds.
    float rotateSpeed = 0;  ///< Tens of degrees a second.
    float startYAmount = 0;
    Vec2 mapClamp{0};               ///< Not read: the log rolls straight along Z, whatever the map's width.
    float offsetBetweenSpikes = 1;  ///< From one ring to the next.
    Template spikePrefab;
    Ref<Transform> model;
    Ref<Transform> body;  ///< Stretched along its X.
    Ref<CapsuleCollider> col;

private:
    /// Once, at the first throw: a log keeps the length it was first thrown with.
    void Initilialize();
    void InitSpikes() const;

    void ThrowMe();
    void Land();
    void Spin();
    void Bounce(float amount, float seconds);
    void Wobble();

    void UseHit(const EnemyBaseController& enemy);
    void Retire();

    Ref<Transform> player;
    float modelBounceAmount = 0;
    float modelBounceDoTime = 0;
    float bodyLenght = 0;
    int totalHitAmount = 3;  ///< Hits a throw may take.
    int hitIndex = 0;        ///< Hits left in this throw.
    bool isAvailable = true;
};
