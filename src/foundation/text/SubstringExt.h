#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnook::SubstringExt {

/// What follows the last `a`; empty when there is none.
std::string After(std::string_view val, std::string_view a);

inline bool isEmpty(std::string_view text) {
    return text.empty();
}

/// The piece between blanks that follows the first one equal to `word`, or an empty text. Throws
/// `ArgumentOutOfRangeError` when `word` is not even a part of a piece.
std::string GetNextWord(std::string_view str, std::string_view word);

/// Appends the pieces between commas, full stops, apostrophes and blanks.
void GetWords(std::string_view str, std::vector<std::string>& words);

}  // namespace Varnook::SubstringExt
