/*
 * Creates five scene objects, each named after the single component it carries: advertisements,
 * analytics, ad revenue reports, the rating request and music, in that order. No reference to them
 * is kept or returned here.
 */
#include "content/services/Services.h"

#include "framework/ads/AdvertisementManager.h"
#include "framework/analytics/AdRevenueReporter.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/MusicDirector.h"
#include "framework/store/RateUsRequest.h"

void BuildServices() {
    SceneObject::Create("AdvertisementManager").AddComponent<AdvertisementManager>();
    SceneObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    SceneObject::Create("AdRevenueReporter").AddComponent<AdRevenueReporter>();
    SceneObject::Create("RateUsRequest").AddComponent<RateUsRequest>();
    SceneObject::Create("MusicDirector").AddComponent<MusicDirector>();
}
