/*
 * Gives the calls of each analytics service a receiver name and passes them to the shared log.
 * Level events and transactions all go through `NamedEvent`, which adds the level. Attribution
 * first looks up its token in the settings, and mobile events depend on whether collection is
 * enabled.
 */
#include "platform/services/AnalyticsReceivers.h"

#include "platform/storage/Assets.h"

void SocialAnalytics::Start() {
    AnalyticsLog::Record("social", "start");
}

void SocialAnalytics::LogAppEvent(std::string_view name, EventParameters parameters) {
    AnalyticsLog::Record("social", name, std::move(parameters));
}

namespace PublisherAnalytics {

void LevelStarted(int level, EventParameters parameters) {
    NamedEvent("level_started", level, std::move(parameters));
}

void LevelCompleted(int level, EventParameters parameters) {
    NamedEvent("level_completed", level, std::move(parameters));
}

void LevelFailed(int level, EventParameters parameters) {
    NamedEvent("level_failed", level, std::move(parameters));
}

void NamedEvent(std::string_view name, int level, EventParameters parameters) {
    // The level goes in front, so it comes first in the logged line whatever the caller passed.
    parameters.emplace(parameters.begin(), "level", level);
    AnalyticsLog::Record("publisher", name, std::move(parameters));
}

void Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                 std::string_view source) {
    NamedEvent("transaction", level,
               {{"type", type}, {"amount", amount}, {"final_amount", finalAmount}, {"source", source}});
}

}  // namespace PublisherAnalytics

void Attribution::TrackEvent(std::string_view token) {
    // This name stays when no entry in the settings has the token. If several entries share it,
    // the last one wins.
    std::string event = "unknown_token";
    for (const auto& [name, known] : Assets::Load("settings")["attributionTokens"].Members()) {
        if (known.String() == token) event = name;
    }
    AnalyticsLog::Record("attribution", event);
}

std::string_view MobileAnalytics::NameOf(DependencyStatus status) {
    // In the order of the enum, whose value is the index; a value past the end throws.
    constexpr std::array names{"Available", "Disabled", "UpdateRequired", "Missing"};
    return names.at(static_cast<std::size_t>(status));
}

// Answers before it returns, so the callback must be ready for that.
void MobileAnalytics::CheckDependencies(const std::function<void(DependencyStatus)>& onChecked) const {
    onChecked(dependencyStatus);
}

void MobileAnalytics::OpenDefaultApp() const {
    AnalyticsLog::Record("mobile", "start");
}

void MobileAnalytics::LogEvent(std::string_view name, EventParameters parameters) const {
    if (collecting) AnalyticsLog::Record("mobile", name, std::move(parameters));
}
