#pragma once

#include "platform/scene/Templates.h"
#include "platform/time/DeferredCall.h"
#include "skills/slots/ShotSkill.h"

class EnemyBaseController;

/// FROZEN: at the turn, a blast freezes every enemy within `value` of the spear for `skillEffectTime`.
class FreezeManager : public ShotSkill {
public:
    /// The blast's scale for each unit of its radius.
    static constexpr float BlastScalePerUnit = 0.3f;
    static constexpr float SmokeScale = 3;

    FreezeManager();

    void ClearFreezeRun() {
        freezeRun.Abort();
        freezeRun = {};
    }

    float freezeDuration = 0;  ///< Not read: a freeze lasts the record's `skillEffectTime`.
    Template coldParticle;     ///< The smoke on a frozen enemy.
    Template coolExpParticle;  ///< The blast.

private:
    void Activate() override;
    void ShowBlast(Vec3 center, float radius) const;
    void Freeze(const Ref<EnemyBaseController>& enemy);
    void AddSmoke(EnemyBaseController& enemy) const;
    void RemoveSmoke(EnemyBaseController& enemy) const;

    DeferredCall freezeRun;    ///< Never set.
    DeferredCall unFreezeRun;  ///< The thaw scheduled last, until it runs.
};
