/*
 * Builds each game event as an ordered parameter list, adds the current wave and sends it to the
 * publisher, the social network or both. The wave's description is read afresh from the level
 * manager's active entry, and its number from the saved level, so an event has to be sent before
 * either moves on. The two receivers want different shapes: the publisher gets the level as an
 * argument and the place packed into one text, the social network gets separate fields. The
 * helpers at the top keep those shapes in one place, and methods whose parameters differ between
 * receivers build two lists.
 */
#include "framework/analytics/AnalyticsManager.h"

#include <fmt/core.h>

#include "foundation/log/Log.h"
#include "foundation/text/TextForm.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/core/MessageLog.h"
#include "platform/services/AnalyticsReceivers.h"
#include "platform/storage/Assets.h"

using namespace Varnook;
using EnumExt::ToString;

namespace {

// Appends in order and merges nothing: a name present in both lists would appear twice, so the
// field groups added together have to stay distinct.
EventParameters operator+(EventParameters first, const EventParameters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A reference to the live entry, not a snapshot: two calls around a level change describe
// different waves.
const LevelFunnelData& ActiveEntry() {
    return GameManager::Instance().LevelManager().activeLevelData;
}

/// Such as "s_7".
std::string WaveId() {
    return fmt::format("{}_{}", VarnEnum::GetLevelSymbol(ActiveEntry().levelType), ActiveEntry().levelIndex);
}

/// Such as "2_5".
std::string ChapterAndPlace() {
    return fmt::format("{}_{}", ActiveEntry().chapterIndex, ActiveEntry().chapterLevelIndex);
}

EventParameters ChapterFields() {
    return {{"chapter", ActiveEntry().chapterIndex}, {"chapter_wave_index", ActiveEntry().chapterLevelIndex}};
}

// Leaves out the wave's number, for publisher calls that take the level as an argument and for
// social events that go without it.
EventParameters WaveFields() {
    return EventParameters{{"wave_id", WaveId()}} + ChapterFields();
}

EventParameters NumberedWaveFields() {
    return EventParameters{{"wave", PrefManager::GetLevel()}} + WaveFields();
}

// Packs the whole place into one `chapter` parameter, put last: place 5 of chapter 2 with wave id
// "s_7" gives "2_5_wave_id_s_7".
void SendToPublisher(std::string_view name, const EventParameters& parameters) {
    const EventParameters chapter{{"chapter", ChapterAndPlace() + "_wave_id_" + WaveId()}};
    PublisherAnalytics::NamedEvent(name, PrefManager::GetLevel(), parameters + chapter);
}

/// For an event whose own parameters are the same for both receivers.
void SendToBoth(std::string_view name, const EventParameters& parameters,
                const EventParameters& socialWaveFields) {
    SendToPublisher(name, parameters);
    // The caller chooses the wave fields, since some social events carry the wave's number and
    // others do not.
    SocialAnalytics::LogAppEvent(name, parameters + socialWaveFields);
}

// `tellPublisher` is the publisher's own call for this moment, so the publisher never sees `name`;
// only the social network does.
void SendWaveEvent(std::string_view name, const char* logLine, Colors color,
                   void (*tellPublisher)(int, EventParameters)) {
    SocialAnalytics::LogAppEvent(name, NumberedWaveFields());
    Log::Message(logLine, color);
    tellPublisher(PrefManager::GetLevel(), WaveFields());
}

}  // namespace

void AnalyticsManager::StartService() {
    SocialAnalytics::Start();
}

void AnalyticsManager::OnInitComplete(const SocialAnalytics::Session& session) {
    MessageLog::Message(fmt::format("OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'",
                                    TextForm(session.isLoggedIn), TextForm(session.isInitialized)));
    accessToken = session.accessToken;
}

void AnalyticsManager::OnHide(bool isGameShown) const {
    MessageLog::Message("Is game shown: " + TextForm(isGameShown));
}

void AnalyticsManager::Start_level_Event() const {
    SendWaveEvent("started_wave", "Start Wave Event", Colors::yellow, PublisherAnalytics::LevelStarted);
    // The token is looked up by level number, so level 7 reads "level_7" under `attributionTokens`
    // in the settings.
    const JsonNode token =
        Assets::Load("settings")["attributionTokens"][fmt::format("level_{}", PrefManager::GetLevel())];
    // Only levels with a token in the settings are tracked; the others pass without a trace.
    if (token.Exists()) Attribution::TrackEvent(token.String());
}

void AnalyticsManager::Completed_level_Event() const {
    SendWaveEvent("completed_wave", "GameWin Event", Colors::green, PublisherAnalytics::LevelCompleted);
}

void AnalyticsManager::Fail_level_Event() const {
    SendWaveEvent("failed_wave", "GameFail Event", Colors::red, PublisherAnalytics::LevelFailed);
}

// The totals are read from `ActionManager` at this call, so it has to come before anything that
// clears them.
void AnalyticsManager::ChapterCompleteEvent() const {
    SendToBoth("completed_chapter",
               {{"total_kill_count", ActionManager::KilledEnemyCount()},
                {"earned_total_money", ActionManager::TotalEarnedMoney()},
                {"source", "chapter_complete"}},
               NumberedWaveFields());
}

// Both amounts are sent as given, and nothing checks that they agree. Spending 50 out of 120 is
// `changeAmount` -50 and `finalAmount` 70.
void AnalyticsManager::TransactionEvent(EventMessageType type, int changeAmount, int finalAmount,
                                        EventMessageType source) const {
    const int level = PrefManager::GetLevel();
    PublisherAnalytics::Transaction(ToString(type), level, changeAmount, finalAmount, ToString(source));
    // `wave` and `wave_id` stand between the transaction's own parameters, so only the chapter
    // fields can be appended from a helper.
    const EventParameters transaction{{"type", ToString(type)},      {"wave", level},
                                      {"wave_id", WaveId()},         {"amount", changeAmount},
                                      {"final_amount", finalAmount}, {"source", ToString(source)}};
    SocialAnalytics::LogAppEvent("transaction_event", transaction + ChapterFields());
}

void AnalyticsManager::BaseEvent(float amount, float currentHealth, float lastHealth,
                                 EventMessageType source) const {
    // The publisher gets both healths in one text: a hit from 80.5 to 65.5 reads
    // "current_80.5_final_65.5". The social network gets them as two numbers below.
    SendToPublisher("base_hit", {{"damage_amount", static_cast<double>(amount)},
                                 {"health", fmt::format("current_{}_final_{}", currentHealth, lastHealth)},
                                 {"source", ToString(source)}});
    const EventParameters hit{{"damage_amount", amount},
                              {"current_health", currentHealth},
                              {"final_health", lastHealth},
                              {"source", ToString(source)}};
    SocialAnalytics::LogAppEvent("base_hit", hit + NumberedWaveFields());
}

// The level before is taken to be one lower: reaching 4 reports 3 and 4. A jump over several
// levels needs one call for each.
void AnalyticsManager::ExperienceEvent(int experienceLevel, EventMessageType source) const {
    SendToBoth("experience_level_up",
               {{"current_experience_level", experienceLevel - 1},
                {"final_experience_level", experienceLevel},
                {"source", ToString(source)}},
               NumberedWaveFields());
}

std::string AnalyticsManager::SkillName(SkillType skill) {
    std::string name = ToString(skill);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

// `skillName` is sent as it comes, so callers should pass what `SkillName` returns, or one skill
// would appear under two spellings. At level 3 the publisher sees the name followed by "_level_3",
// while the social network gets name and level apart.
void AnalyticsManager::SkillEvent(EventMessageType skillEvent, const std::string& skillName, int skillLevel,
                                  EventMessageType source) const {
    SendToPublisher("skill_panel", {{"process", ToString(skillEvent)},
                                    {"skill_name", fmt::format("{}_level_{}", skillName, skillLevel)},
                                    {"source", ToString(source)}});
    const EventParameters skill{{"skill_name", skillName},
                                {"process", ToString(skillEvent)},
                                {"skill_level", skillLevel},
                                {"source", ToString(source)}};
    SocialAnalytics::LogAppEvent("skill_panel", skill + WaveFields());
}

void AnalyticsManager::ChestPanelEvent(EventMessageType type,
                                       const std::vector<SkillType>& offeredSkills) const {
    std::string skills;
    // Each name is followed by an underscore, the last one too: two skills "a" and "b" give
    // "a_b_", and no offer gives an empty text.
    for (const SkillType skill : offeredSkills) skills += SkillName(skill) + '_';
    Log::Message("s: " + skills);
    SendToPublisher("collect_chest",
                    {{"type", ToString(type)}, {"skills", skills}, {"source", "open_collectable_chest"}});
    // The social network is not told the `type` and gets another `source` text, so `SendToBoth`
    // does not fit here.
    const EventParameters chest{{"skills", skills}, {"source", "get_collectable_chest"}};
    SocialAnalytics::LogAppEvent("collect_chest", chest + NumberedWaveFields());
}

// Reports the remotely set amount on offer, not how much health the base really gained.
void AnalyticsManager::HeartPanelEvent() const {
    SendToBoth("heart_collect",
               {{"offered_health", RemoteManager::Instance().HeartRegenHPValue()},
                {"source", "get_collectable_heart"}},
               WaveFields());
}

void AnalyticsManager::ButtonEvent(EventMessageType buttonType, EventMessageType source) const {
    SendToBoth("button_click", {{"button_name", ToString(buttonType)}, {"source", ToString(source)}},
               WaveFields());
}

// Goes to the publisher alone, with the status text itself as the event's name. It bypasses
// `SendToPublisher` because `wave_id` is a parameter of its own here, which leaves `chapter` as
// the plain "2_5".
void AnalyticsManager::AdvertisementEvent(AdvertisementEventStatus eventStatus) const {
    PublisherAnalytics::NamedEvent(ToString(eventStatus), PrefManager::GetLevel(),
                                   {{"wave_id", WaveId()}, {"chapter", ChapterAndPlace()}});
}
