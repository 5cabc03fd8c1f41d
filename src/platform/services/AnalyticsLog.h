#pragma once

#include <cstdint>
#include <string_view>

#include "platform/storage/Json.h"

/// Named values, in the order they are sent.
using EventParameters = Json::Object;

/// Where the local analytics, attribution, revenue and review services leave their calls.
namespace AnalyticsLog {

inline constexpr std::string_view FileName = "analytics.jsonl";
inline constexpr std::uintmax_t RotateAtBytes = 4 << 20;

/// Appends the line `{"receiver", "event", "params"}` to the file in the data folder.
void Record(std::string_view receiver, std::string_view event, EventParameters parameters = {});

}  // namespace AnalyticsLog
