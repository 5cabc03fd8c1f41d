#pragma once

#include <functional>

#include "platform/core/EngineService.h"
#include "platform/services/AnalyticsLog.h"

/// The social network's app events. Recorded as the receiver "social".
namespace SocialAnalytics {

/// What the network knows of the player.
struct Session {
    bool isInitialized = false;
    bool isLoggedIn = false;
    std::string accessToken;
};

void Start();
void LogAppEvent(std::string_view name, EventParameters parameters);

}  // namespace SocialAnalytics

/// The publisher's analytics. Recorded as the receiver "publisher", with "level" before the parameters.
namespace PublisherAnalytics {

void LevelStarted(int level, EventParameters parameters);
void LevelCompleted(int level, EventParameters parameters);
void LevelFailed(int level, EventParameters parameters);
void NamedEvent(std::string_view name, int level, EventParameters parameters);
void Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                 std::string_view source);

}  // namespace PublisherAnalytics

namespace Attribution {

/// Recorded as the receiver "attribution", under the name the token has in the settings: the token
/// itself never reaches the log.
void TrackEvent(std::string_view token);

}  // namespace Attribution

/// The mobile analytics service, which takes advertisement revenue. Recorded as the receiver "mobile".
class MobileAnalytics : public EngineService<MobileAnalytics> {
public:
    enum class DependencyStatus { Available, Disabled, UpdateRequired, Missing };

    static std::string_view NameOf(DependencyStatus status);

    void CheckDependencies(const std::function<void(DependencyStatus)>& onChecked) const;
    void SetCollectionEnabled(bool on) { collecting = on; }
    void OpenDefaultApp() const;
    /// Dropped until collection is enabled.
    void LogEvent(std::string_view name, EventParameters parameters) const;

    DependencyStatus dependencyStatus = DependencyStatus::Available;  ///< What the check will find.

private:
    bool collecting = false;
};
