#pragma once

#include "platform/scene/Templates.h"
#include "skills/slots/SkillBaseController.h"

/// LIGHT ORB: keeps `count` orbs circling the bow, at `value` degrees a fixed step, until a wave is failed.
class OrbController : public SkillBaseController {
public:
    void Initilialize() override;
    void ActivateSkill(Callback onComplete) override;

    /// Adds one orb, and spaces the ring evenly again.
    void CreateNewOrb();
    void OnOrbUpgrade() { CreateNewOrb(); }
    void OnOrbDestroy(const Ref<Transform>& theOrb) { std::erase(orbs, theOrb); }

    void OnFixedUpdate() override;

    Template orbPrefab;
    Ref<Transform> anchor;    ///< The hub that turns, with the orbs as its children.
    Ref<Transform> placer;    ///< Turned to each orb's angle to find its place.
    float rotationSpeed = 0;  ///< Not read: the ring turns by the record's `value`.
    float radius = 0;

private:
    void TopUp();
    void PlaceTheOrbs();
    void OnFail() { Destroy(Object()); }

    std::vector<Ref<Transform>> orbs;
};
