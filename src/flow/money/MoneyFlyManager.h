#pragma once

#include <vector>

#include "framework/scene/Singleton.h"
#include "platform/scene/Templates.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

/// Pays for kills where the player sees it: money at the counter, experience as an orb that flies to the bar.
class MoneyFlyManager : public Singleton<MoneyFlyManager> {
public:
    /// Credits `moneyCount` times the Income upgrade, at once. `tr` and `moneyScaleFactor` have no effect.
    void MoneyFly(const Ref<Transform>& tr, int moneyCount, float moneyScaleFactor, EventMessageType type,
                  EventMessageType source);
    /// Sends one orb from `tr` unless `experienceCount` is 0; its arrival raises `OnExperienceCollect` once,
    /// for a boss too. It sets off at `moneyScaleFactor` of its size.
    void ExperienceFly(const Ref<Transform>& tr, float experienceCount, float moneyScaleFactor,
                       bool isBossXP = false);

    Ref<Transform> moneyDestinationPoint;
    Ref<Transform> expDestinationPoint;
    std::vector<Ref<Transform>> moneyDestinationPointMiddles;  ///< An orb passes through one of them.
    Template experienceOrb;
};
