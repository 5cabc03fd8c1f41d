#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How older versions disguised their save: every 16-bit unit shifted by the sum of the password's
/// character codes, then UTF-8, then Base64. It keeps no secret, and nothing new is stored with it.
namespace LegacyScrambler {

std::string Scramble(std::string_view text, std::string_view password);
/// None for a text that is not Base64.
std::optional<std::string> Unscramble(std::string_view scrambled, std::string_view password);

}  // namespace LegacyScrambler
