#pragma once

#include "enemies/bosses/BossEnemyBase.h"
#include "platform/render/effects/ParticleSettings.h"

class ParticleSystem;

/// Travels under a mound of earth, where only lightning, poison and arrows reach it, and surfaces to throw
/// dynamite. It never strikes the base itself: it passes under it, and leaves by the dead end behind.
class MoleController : public BossEnemyBase {
public:
    /// At any depth.
    void OnRevive() override { Die(false); }

    void MoleUpOnGround();
    void SniffLoopCompleted();
    void ThrowObject();
    void ObjectThrowed();

    bool IsUnderGround() const { return isUnderGround; }
    /// Leaves the smoke as it is.
    void SetSmokeEmission(bool /*active*/) {}

    void OnFirstFrame() override;

    Vec2 skillCooldownRange;   ///< The least and most seconds under ground.
    int throwObjectCount = 0;  ///< Sticks each time it surfaces.
    int idleLoopCount = 0;     ///< Sniffs before each throw.
    Ref<SceneObject> mesh;
    Ref<Transform> dynamitePlaceholder;
    Ref<SkinnedMeshRenderer> groundBulge;  ///< The mound. Its first blend shape closes it.
    /// The earth that the mound kicks up as it goes. Held, but never switched on or off. May be none.
    Ref<ParticleSystem> smokeParticle;
    /// That smoke's emission, taken on the first frame; none without a smoke. It lives in `smokeParticle`.
    ParticleEmission* smokeEmission = nullptr;
    float skillCooldown = 0;  ///< Seconds under ground before it next surfaces, drawn before each dive.

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    bool IsExposed() const override { return !isUnderGround; }
    void ContactBlow(SkillType skillType, const Transform* origin) override;
    void OnSkewered() override;
    void Die(bool burnParticle) override;

    /// Draws the time under ground, and surfaces after it.
    void TunnelOn();
    Sequence TunnelAndSurface();
    void Dive();
    void ShapeMound(float weight);
    /// Parts it from the mole, so that it stays behind.
    Transform& LeaveMound();

    int threwObjectCounter = 0;
    int idleLoopCounter = 0;
    bool isUnderGround = true;
};
