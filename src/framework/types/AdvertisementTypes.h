#pragma once

#include "foundation/enums/NamedEnum.h"

/// Sent to analytics by name.
NAMED_ENUM(AdvertisementEventStatus, rw_ad_tapped, rw_ad_impression, rw_ad_completed, banner_ad_tapped,
           int_ad_impression, int_ad_completed);

/// The kinds of advertisement button.
NAMED_ENUM(ADType, None, ClaimButton, RetryButton, NextButton, DynamicRewardButton, upgrade_count_button,
           upgrade_range_button, upgrade_income_button, fancy_bow_offer_button, free_diamond_button,
           offer_rw_button, fever_offer_button, chest_panel_rw_button);
