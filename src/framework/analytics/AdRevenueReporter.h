#pragma once

#include "framework/scene/LongLivedService.h"

struct AdImpression;

/// Starts the mobile analytics service, and reports every advertisement impression to it.
class AdRevenueReporter : public LongLivedService<AdRevenueReporter> {
private:
    void StartService() override;
    void OnImpression(const AdImpression& impression);
};
