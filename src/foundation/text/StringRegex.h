#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Regular expressions, in ICU's syntax. A malformed pattern throws `ArgumentError`.
namespace Varnook::StringExt {

struct RegexMatch {
    bool success = false;
    int index = 0;  ///< In 16-bit units.
    std::string value;
    std::vector<std::string> groups;  ///< Group 0 is the whole match.
};

bool IsMatch(std::string_view text, std::string_view pattern);
RegexMatch Match(std::string_view text, std::string_view pattern);
std::vector<RegexMatch> Matches(std::string_view text, std::string_view pattern);
/// Replaces every match. In `replacement`, "$1" and "${name}" are groups, "$&" the match and "$$" a dollar.
std::string ReplaceRegex(std::string_view text, std::string_view pattern, std::string_view replacement);

/// A pattern that matches the text literally.
std::string Escape(std::string_view text);
/// Throws `ArgumentError` for an unfinished escape.
std::string Unescape(std::string_view text);

}  // namespace Varnook::StringExt
