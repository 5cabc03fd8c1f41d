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

    /// The sound of an ordinary enemy skewered, a step of the scale higher for each one before it in this
    /// throw, on any tip.
    void PlayHitSound() const;

    int ChibiCount = 0;  ///< Enemies skewered on this tip in this throw.

private:
    void Skewer(EnemyBaseController& enemy);
    void Switch(bool trigger, bool aimingLine);
    /// On every tip of the spear.
    int ThrowHits() const;

    Ref<BoxCollider> spearCollider;
    Ref<LineRenderer> lineRenderer;
};
