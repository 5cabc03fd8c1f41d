#pragma once

#include "framework/audio/HeldSound.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DeferredCall.h"
#include "platform/tween/Tween.h"

class Rigidbody;
class RopeFollow;
class SpringJoint;

/// Sits on the spear. A press pulls it back, a release throws it, and it is caught when the spring has
/// brought it home.
class ShootManager : public GameComponent {
public:
    /// The spear's local Z on the launcher.
    static constexpr float RestZ = 1.2f;
    static constexpr float FullPullZ = RestZ - 1;

    /// The spear lies on the launcher, pulled or not.
    bool CanFire() const { return canFire; }

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    Ref<Transform> arrow;  ///< Carries the spear's body.
    Ref<RopeFollow> ropeFollow;
    Ref<Transform> yDestinationPoint;  ///< Its local Y is the lowest that the spear dips to in flight.
    float defaultForce = 0;            ///< The weakest impulse: the Range upgrade's first value.
    float maxForce = 0;
    Ref<SpringJoint> spring;  ///< The one that brings the spear home. Not read.
    // Not read: a throw's strength comes from the Range upgrade alone.
    float normalSpringValue = 0;
    float feverSpringValue = 0;
    float feverForceMultiplier = 0;
    float forceMultiplier = 1;

private:
    void Pull();
    void Fire();
    void Reset();
    void Bounce();
    /// Eases a drawn spear back to rest without a throw.
    void LetGo();

    bool AcceptsInput() const;
    float ThrowImpulse() const;
    void BendBow(float weight, bool unscaled = false);
    void SetArrowZ(float localZ);

    Ref<Rigidbody> arrowRb;
    Tween pullTween;
    DeferredCall armReturnCheck;
    HeldSound pullSound;        ///< Lasts as long as the press.
    float blendShapeValue = 0;  ///< The bow's bend, 0..100.
    bool isFired = false;       ///< The return check is armed.
    bool canFire = false;
    bool isDrawn = false;  ///< Pulled by the press that is still down.
};
