#pragma once

#include "platform/scene/Templates.h"

class Barrel;

/// A device for trying barrels out, which the game does not place: the key Z throws one.
class BarrelController : public GameComponent {
public:
    void ActivateSkill();

    void OnUpdate() override;

    Template barrelPrefab;
    float modelBounceAmount = 0.75f;
    float modelDoTime = 0.35f;
    std::vector<Ref<Barrel>> barrels;  ///< Its pool, which are its children.
};
