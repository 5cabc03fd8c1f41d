#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

/// One character with the markup in force at its place.
struct StyledLetter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// Any input is accepted: a tag that is unknown, malformed or closes nothing stays as text, an open tag
/// lasts to the end, and bytes that are not UTF-8 become the replacement character.
std::vector<StyledLetter> ParseMarkup(std::string_view text, float fontSize);
