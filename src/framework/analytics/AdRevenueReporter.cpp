/*
 * Passes what the advertising network reports about each impression on to the mobile analytics.
 * Starting the service sets off the dependency check and subscribes to impressions, and neither
 * waits for the other.
 */
#include "framework/analytics/AdRevenueReporter.h"

#include <fmt/core.h>

#include "platform/core/MessageLog.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsReceivers.h"
#include "platform/storage/Assets.h"

namespace {

void OnDependenciesChecked(MobileAnalytics::DependencyStatus status) {
    MobileAnalytics& analytics = MobileAnalytics::Current();
    // Collection is switched on whatever the status; only opening the default app depends on it.
    analytics.SetCollectionEnabled(true);
    if (status == MobileAnalytics::DependencyStatus::Available) {
        analytics.OpenDefaultApp();
    } else {
        MessageLog::Error(fmt::format("Not all dependencies of the mobile analytics could be resolved: {}",
                                      MobileAnalytics::NameOf(status)));
    }
}

}  // namespace

void AdRevenueReporter::StartService() {
    MobileAnalytics::Current().CheckDependencies(OnDependenciesChecked);
    AdNetwork::Current().onImpression.Attach(this, &AdRevenueReporter::OnImpression);
}

void AdRevenueReporter::OnImpression(const AdImpression& impression) {
    EventParameters parameters{{"ad_platform", Assets::Setting("adPlatform")},
                               {"ad_source", impression.adNetwork},
                               {"ad_unit_name", impression.adUnit},
                               {"ad_format", impression.instanceName}};
    // Without a known revenue the event carries no `value` at all, rather than a zero that would
    // read as a real amount.
    if (impression.revenue) parameters.emplace_back("value", *impression.revenue);
    parameters.emplace_back("currency", "USD");
    parameters.emplace_back("precision", impression.precision);

    // The same impression goes out under two names, so adding up both events would count its
    // revenue twice.
    MobileAnalytics::Current().LogEvent("ad_impression", parameters);
    MobileAnalytics::Current().LogEvent("custom_ad_impression", parameters);
}
