#pragma once

#include "platform/scene/SceneObject.h"

class BoxCollider;
class EnemyBaseController;
class LineRenderer;

/// One point of the spear; there is one for each level of the Count upgrade. It offers whatever its
/// trigger meets to the contact interfaces, and stacks the enemies that die on it along its +Z.
class SpearTipController : public GameComponent {
public:
    /// The distance between two skewered bodies.
    static constexpr float StackSpacing = 0.3f;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    int ChibiCount = 0;  ///< Enemies skewered in this throw.

private:
    void Skewer(EnemyBaseController& enemy);
    void Switch(bool trigger, bool aimingLine);

    Ref<BoxCollider> spearCollider;
    Ref<LineRenderer> lineRenderer;
};
