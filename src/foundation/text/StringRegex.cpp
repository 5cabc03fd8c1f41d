/*
 * Searches and replaces with ICU regular expressions, converting UTF-8 to UTF-16 and back. Each
 * call builds its own `Search`, which compiles the pattern and holds the text; `Match` takes its
 * first result and `Matches` draws results until one fails. ICU's error codes become
 * `ArgumentError`.
 */
#include "foundation/text/StringRegex.h"

#include <cctype>

#include <fmt/core.h>
#include <unicode/regex.h>

#include "foundation/Errors.h"
#include "foundation/text/Unicode.h"

namespace Varnook::StringExt {
namespace {

/// One pattern's walk over one text.
class Search {
public:
    // The pattern is compiled in the initializer, and checked before the matcher receives its
    // subject.
    Search(std::string_view text, std::string_view pattern)
        : subject(Unicode::ToUtf16(text)), matcher(Unicode::ToUtf16(pattern), 0, status) {
        Check();
        matcher.reset(subject);
    }

    // Each call goes on after the previous match. The end is shown by a default `RegexMatch`,
    // whose `success` is false.
    RegexMatch Next() {
        const bool found = matcher.find(status);
        Check();
        if (!found) return {};
        std::vector<std::string> groups;
        // `groupCount` leaves out group 0, hence the inclusive bound. A group that took no part in
        // the match gives an empty text.
        for (int group = 0; group <= matcher.groupCount(); ++group)
            groups.push_back(Unicode::ToUtf8(matcher.group(group, status)));
        return {true, matcher.start(status), groups.front(), groups};
    }

    // ICU resets the matcher first, so the whole text is covered.
    std::string ReplaceAll(std::string_view replacement) {
        const icu::UnicodeString replaced = matcher.replaceAll(Unicode::ToUtf16(replacement), status);
        Check();
        return Unicode::ToUtf8(replaced);
    }

private:
    void Check() const {
        if (U_FAILURE(status))
            throw ArgumentError(fmt::format("The regular expression failed: {}", u_errorName(status)));
    }

    // Must be declared before `matcher`, whose constructor writes to it.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString subject;  ///< The matcher only refers to it.
    icu::RegexMatcher matcher;
};

/// ICU wants a backslash before a literal dollar or backslash.
std::string ToIcuReplacement(std::string_view replacement) {
    std::string translated;
    for (std::size_t index = 0; index < replacement.size(); ++index) {
        const char character = replacement[index];
        // The null character stands for the end, so a trailing dollar is escaped as a literal.
        const unsigned char next = index + 1 < replacement.size() ? replacement[index + 1] : '\0';
        if (character == '$' && (next == '&' || next == '$')) {
            translated += next == '&' ? "$0" : "\\$";
            // Skips the second character of the pair. In "$$1" the second dollar would otherwise
            // begin a group; so the result is a literal "$1".
            ++index;
            continue;
        }
        // A dollar before a digit or an opening brace stays a group reference; "a$b" gets a
        // backslash before its dollar.
        if (character == '\\' || (character == '$' && next != '{' && !std::isdigit(next))) translated += '\\';
        translated += character;
    }
    return translated;
}

}  // namespace

bool IsMatch(std::string_view text, std::string_view pattern) {
    return Match(text, pattern).success;
}

RegexMatch Match(std::string_view text, std::string_view pattern) {
    return Search(text, pattern).Next();
}

std::vector<RegexMatch> Matches(std::string_view text, std::string_view pattern) {
    Search search(text, pattern);
    std::vector<RegexMatch> matches;
    for (RegexMatch match = search.Next(); match.success; match = search.Next()) matches.push_back(match);
    return matches;
}

std::string ReplaceRegex(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return Search(text, pattern).ReplaceAll(ToIcuReplacement(replacement));
}

std::string Escape(std::string_view text) {
    // The two strings run in parallel: a character found in `Special` is written as the one at the
    // same index in `Written`. Only the first four differ, so a tab becomes a backslash and "t",
    // while "1+1" becomes "1\+1".
    constexpr std::string_view Special = "\t\n\f\r \\*+?|{}[]()^$.#";
    constexpr std::string_view Written = "tnfr \\*+?|{}[]()^$.#";
    std::string escaped;
    for (const char character : text) {
        if (const auto index = Special.find(character); index != std::string_view::npos) {
            escaped += {'\\', Written[index]};
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    const icu::UnicodeString unescaped = Unicode::ToUtf16(text).unescape();
    // ICU reports a malformed escape by returning an empty text, so an empty result counts as
    // failure only when the input was not empty.
    if (unescaped.isEmpty() && !text.empty()) throw ArgumentError("The text holds an unfinished escape");
    return Unicode::ToUtf8(unescaped);
}

}  // namespace Varnook::StringExt
