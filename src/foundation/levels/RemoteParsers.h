#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/levels/LevelFunnelData.h"

/// Readers of the dash-separated texts of the remote configuration.
namespace Varnook::StringExt {

/// The tokens of an order such as "S1-S2-G1-FG3", empty ones included.
std::vector<std::string> GetRemoteLevelOrder(std::string_view remoteLevelKey);

/// One entry per token, from chapter 1; a final giant ends its chapter. No token fails: unknown letters
/// mean a standard level, and no usable digits mean level 0.
std::vector<LevelFunnelData> GetLevelFunnel(const std::vector<std::string>& levelOrder);

/// Throws `FormatError` or `OverflowError`.
std::vector<int> SplitRemoteStringToInt(std::string_view remoteString);
/// Reads "." as the decimal point on every device. Throws as the above does.
std::vector<float> SplitRemoteStringToFloat(std::string_view remoteString);

}  // namespace Varnook::StringExt
