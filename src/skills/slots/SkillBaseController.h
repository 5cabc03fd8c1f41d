#pragma once

#include <functional>

#include "framework/types/AnimationType.h"
#include "framework/types/SkillData.h"
#include "platform/scene/SceneObject.h"

/// Base of every skill's behaviour. One is created for each owned skill in a scene, and its slot drives it.
class SkillBaseController : public GameComponent {
public:
    using Callback = std::function<void()>;

    /// Once, after creation: at the start tap, during a wave or between two waves. Overrides call this first.
    virtual void Initilialize();
    /// Acts or arms itself, keeps `callback` in `SkillCompletedCallback` and calls `OnComplete` when done.
    virtual void ActivateSkill(Callback callback) = 0;
    /// Once for each purchase of this skill and each upgrade from a chest, after `Initilialize` and after the
    /// record has changed: the changes that no `OnSkillPurchasedOrUpdate` brings to a handler of this
    /// behaviour. Never for a skill that is only loaded.
    virtual void OnTaken() {}

    SkillType skillType = SkillType::ArrowRain;

protected:
    /// Starts the slot's next cooldown. Dropped unless a wave is being played.
    void OnComplete();

    /// Makes this object a child of `carrier`, at `seat` in the carrier's space.
    void Ride(const Ref<Transform>& carrier, Vec3 seat = {});
    /// For what rides the spear or the base: both fall when the wave is failed.
    void HideOnFailure();
    void Hide() { Object().SetActive(false); }

    SkillDataPtr skillData;  ///< The chapter's shared record: read it afresh, upgrades change it.
    /// How an enemy would move while the skill acts on it. Set at set-up and never read: enemies choose
    /// their own clip.
    AnimationType skillEnemyAnimation = AnimationType::NormalRun;
    Callback SkillCompletedCallback;
};
