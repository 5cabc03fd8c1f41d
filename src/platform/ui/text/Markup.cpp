/*
 * Turns tagged UTF-8 text into a flat list of letters, each with its resolved style. ParseMarkup
 * walks the text from the front, and OpenTags either consumes a tag or rejects it, in which case
 * its opening bracket becomes an ordinary letter. The kinds of tag have separate stacks, so they
 * may overlap without nesting properly.
 */
#include "platform/ui/text/Markup.h"

#include <bit>
#include <charconv>

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr float LargestSize = 4096;
constexpr std::size_t LongestTag = 24;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000},   {"blue", 0x0000FF}, {"cyan", 0x00FFFF},   {"green", 0x008000},
    {"grey", 0x808080},    {"lime", 0x00FF00}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"magenta", 0xFF00FF}, {"red", 0xFF0000},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

// Needs a text that is not empty and removes at least one byte, so the caller's loop comes to an
// end.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, and a single one for a
    // continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    // Keeps the lead's payload bits: 0xE2 has length 3 and leaves 2, and 0x82 and 0xAC then extend
    // it to 0x20AC.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int index = 1; index < length; ++index) {
        // The byte that does not belong is left in the text and read as the next character, so
        // 0xC3 followed by "A" gives a replacement and an "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= LastCodePoint ? code : ReplacementCharacter;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == value) return Color::Hex(rgb);
    }
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const char* end = value.data() + value.size();
    const bool whole = std::from_chars(value.data(), end, size).ptr == end;
    // "12px" fails because parsing stops at the "p". An empty value counts as whole, but size is
    // still 0 and is refused.
    return whole && size > 0 && size <= LargestSize ? std::optional(size) : std::nullopt;
}

/// The tags that are open, by kind, innermost last.
class OpenTags {
public:
    /// `tag` is what stands between the angle brackets. False when it is not markup.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(bold, std::optional(true));
        if (tag == "i") return Open(italic, std::optional(true));
        if (tag == "/b") return Close(bold);
        if (tag == "/i") return Close(italic);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);

        // Without an equals sign, npos + 1 wraps to 0 and value is the whole tag, which neither
        // prefix below accepts.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(value));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(value));
        return false;
    }

    // The innermost colour and size win, and a size replaces the font size instead of scaling it.
    StyledLetter Style(char32_t code, float fontSize) const {
        return {.code = code,
                .size = sizes.empty() ? fontSize : sizes.back(),
                .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .bold = !bold.empty(),
                .italic = !italic.empty()};
    }

private:
    template <class Value>
    static bool Open(std::vector<Value>& stack, const std::optional<Value>& value) {
        // A value that could not be parsed opens nothing, and the false result keeps the tag in
        // the text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class Value>
    static bool Close(std::vector<Value>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    // Holds only true values and serves as a depth: after "<b><b>x</b>", text is still bold.
    std::vector<bool> bold;
    std::vector<bool> italic;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<StyledLetter> ParseMarkup(std::string_view text, float fontSize) {
    std::vector<StyledLetter> letters;
    OpenTags tags;
    while (!text.empty()) {
        // The limit includes both brackets, so a lone "<" does not search the rest of a long text.
        const std::size_t close = text.front() == '<' ? text.substr(0, LongestTag).find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            letters.push_back(tags.Style(TakeCodePoint(text), fontSize));
        }
    }
    return letters;
}
