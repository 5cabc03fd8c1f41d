#pragma once

#include "enemies/core/EnemyBaseController.h"

// Components of enemy templates that do nothing in play.

class Enemy : public GameComponent {};

class EnemyAnimationEventHandler : public GameComponent {
public:
    void OnCreate() override {
        enemyBaseController = GetComponentInParent<EnemyBaseController>();
        enemyAnimatorController = GetComponentInChildren<EnemyAnimatorController>();
    }

    Ref<EnemyBaseController> enemyBaseController;
    Ref<EnemyAnimatorController> enemyAnimatorController;
};

/// On a skinned part: the bone at which a piece dropped from that part appears.
class ReferenceBone : public GameComponent {
public:
    const Ref<Transform>& ReferanceBone() const { return referanceBone; }
    void ReferanceBone(Ref<Transform> bone) { referanceBone = std::move(bone); }

    Ref<Transform> referanceBone;
};
