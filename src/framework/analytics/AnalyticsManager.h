#pragma once

#include <string>
#include <vector>

#include "framework/scene/LongLivedService.h"
#include "framework/types/AdvertisementTypes.h"
#include "framework/types/SkillType.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

namespace SocialAnalytics {
struct Session;
}

/// Turns moments of the game into events for the social network and the publisher. Each describes the
/// wave that is current when it is sent. The receivers rely on the names, the parameters and their order.
class AnalyticsManager : public LongLivedService<AnalyticsManager> {
public:
    void Start_level_Event() const;
    void Completed_level_Event() const;
    void Fail_level_Event() const;
    void ChapterCompleteEvent() const;

    /// `changeAmount` is negative for a spend.
    void TransactionEvent(EventMessageType type, int changeAmount, int finalAmount,
                          EventMessageType source) const;
    /// The base's health goes from `currentHealth` to `lastHealth`.
    void BaseEvent(float amount, float currentHealth, float lastHealth, EventMessageType source) const;
    /// `experienceLevel` is the one just reached.
    void ExperienceEvent(int experienceLevel, EventMessageType source) const;
    /// The name by which the receivers know a skill.
    static std::string SkillName(SkillType skill);
    void SkillEvent(EventMessageType skillEvent, const std::string& skillName, int skillLevel,
                    EventMessageType source) const;
    void ChestPanelEvent(EventMessageType type, const std::vector<SkillType>& offeredSkills) const;
    void HeartPanelEvent() const;
    void ButtonEvent(EventMessageType buttonType, EventMessageType source) const;
    void AdvertisementEvent(AdvertisementEventStatus eventStatus) const;

    // Handlers for the social network, which is started without them.
    void OnInitComplete(const SocialAnalytics::Session& session);
    void OnHide(bool isGameShown) const;

private:
    void StartService() override;

    std::string accessToken;  ///< Never logged.
};
