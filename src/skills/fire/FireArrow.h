#pragma once

#include "platform/scene/Templates.h"
#include "skills/slots/ShotSkill.h"

class FireField;
class ParticleSystem;

/// FIRE TRACK: the next throw drops burning patches on its way out. Each burns for `skillEffectTime`, and
/// the skill completes `value` seconds after the throw.
class FireArrow : public ShotSkill {
public:
    FireArrow();

    void Initilialize() override;
    /// Sets the spear's tip alight.
    void Init();

    Template fireParticle;      ///< A patch, with a `FireField` on its root.
    Ref<SceneObject> trail;     ///< The flames on the tip.
    float particlePerUnit = 1;  ///< The least distance between two patches.

private:
    void OnArmed() override;
    void Activate() override;
    void OnReturnArrow();

    Sequence StartSpell();
    void SetParticle();
    Ref<FireField> TakePatch();
    void SetActiveParticle(bool on);

    bool isActive = false;
    std::vector<Ref<FireField>> particleList;  ///< The patches that have gone out, oldest first.
    Ref<Transform> fireParent;
    SequenceHandle spell;
    Ref<FireField> last;  ///< The patch dropped last. Not read.

    // The trail's systems and their authored rates.
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<float> emissionRateOverTimeList;
    std::vector<float> emissionRateOverDistanceList;
};
