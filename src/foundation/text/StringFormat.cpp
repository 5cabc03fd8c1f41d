/*
 * Fills the items of a format text and writes single values by a format. `FormatWithList` copies
 * plain text and hands each item to `FillItem`, which picks the argument, has
 * `Formattable::Format` write it, and pads the result. Numbers are first written with a full stop
 * and no grouping by `InvariantForm`; `Localize` then puts in the culture's separators.
 */
#include "foundation/text/StringFormat.h"

#include <cctype>
#include <cstdint>

#include <fmt/format.h>

#include "foundation/text/NumberReader.h"
#include "foundation/text/Unicode.h"

namespace Varnook {
namespace {

constexpr auto None = std::string_view::npos;
constexpr int DefaultDecimals = 2;
constexpr int GroupSize = 3;

std::string Localize(std::string number, bool grouped, const Culture& culture) {
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    // Without a decimal part the search gives `npos`, so the end is the length; reading `number`
    // there yields a null character, which is no full stop.
    const auto wholeEnd = std::min(number.find_first_not_of("0123456789", firstDigit), number.size());
    if (number[wholeEnd] == '.') number.replace(wholeEnd, 1, culture.decimalSeparator);
    if (!grouped) return number;
    // Goes from right to left, so that an insertion does not shift the places still to come. For
    // "-1234567" the places are 5 and 2, giving "-1,234,567" with a comma. Stopping at
    // `firstDigit` keeps a separator from leading "123456".
    for (int place = static_cast<int>(wholeEnd) - GroupSize; place > firstDigit; place -= GroupSize)
        number.insert(place, culture.groupSeparator);
    return number;
}

/// Takes `marker` and what follows it off the end of `item`, and returns what followed.
std::optional<std::string_view> TakeOption(std::string_view& item, char marker) {
    const auto position = item.find(marker);
    if (position == None) return std::nullopt;
    const std::string_view option = item.substr(position + 1);
    item = item.substr(0, position);
    return option;
}

/// `item` is the text between a pair of braces. A negative width aligns to the left.
std::string FillItem(std::string_view item, std::span<const Formattable> arguments, const Culture& culture) {
    // The format comes off first, so a comma within it is not taken for the width. "0,-8:F1"
    // yields the format "F1", then the width -8, and leaves the index 0.
    const std::string_view format = TakeOption(item, ':').value_or("");
    const int width = NumberReader::ReadInteger<std::int16_t>(TakeOption(item, ',').value_or("0"));
    const auto index = NumberReader::ReadInteger<std::uint32_t>(item);
    if (index >= arguments.size()) throw FormatError(fmt::format("There is no argument {}", index));

    const std::string text = arguments[index].Format(format, culture);
    // Width counts 16-bit units. A text longer than the width is kept whole.
    const std::string padding(std::max(std::abs(width) - Unicode::ToUtf16(text).length(), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

// Even with an empty format a number passes through `Localize`, so its decimal separator follows
// the culture. Only "N" groups.
std::string Formattable::Format(std::string_view format, const Culture& culture) const {
    if (!number) return text;
    return Localize(InvariantForm(format), format.starts_with('N') || format.starts_with('n'), culture);
}

std::string Formattable::InvariantForm(std::string_view format) const {
    if (format.empty()) return text;
    // Stays empty for a lone letter, which lets "F" mean two decimals while "F0" means none.
    std::optional<int> count;
    if (format.size() > 1) count = NumberReader::ReadInteger<std::uint8_t>(format.substr(1));

    const int letter = std::toupper(static_cast<unsigned char>(format.front()));
    if (letter == 'F' || letter == 'N')
        return fmt::format("{:.{}f}", *number, count.value_or(DefaultDecimals));
    // An empty optional compares below 0, so both "G" and "G0" return the plain text.
    if (letter == 'G') return count > 0 ? fmt::format("{:.{}G}", *number, *count) : text;
    // Zeros go between sign and digits: -42 with "D5" gives "-00042". The digits come from `text`,
    // not from the floating-point `number`. A number that is not an integer falls through to the
    // error.
    if (letter == 'D' && isInteger) {
        const std::string_view sign = *number < 0 ? "-" : "";
        return fmt::format("{}{:0>{}}", sign, text.substr(sign.size()), count.value_or(0));
    }
    throw FormatError(fmt::format("\"{}\" is not a format for this number", format));
}

// A doubled brace is written once, so "{{0}}" gives "{0}". An item ends at the first closing
// brace, so its format cannot contain one.
std::string StringExt::FormatWithList(std::string_view format, std::span<const Formattable> arguments) {
    // Read once, so that all items use the same culture.
    const Culture culture = Culture::Current();
    std::string result;
    while (!format.empty()) {
        const char next = format.front();
        format.remove_prefix(1);
        if (next != '{' && next != '}') {
            result += next;
        } else if (format.starts_with(next)) {
            result += next;
            format.remove_prefix(1);
        } else {
            const auto end = format.find('}');
            if (next == '}' || end == None) throw FormatError("A brace in the format has no partner");
            result += FillItem(format.substr(0, end), arguments, culture);
            format.remove_prefix(end + 1);
        }
    }
    return result;
}

// An empty list gives an empty text. Braces within the elements are not interpreted, as they are
// arguments and not the format.
std::string StringExt::Join(std::span<const std::string> texts, std::string_view separator) {
    return fmt::format("{}", fmt::join(texts, separator));
}

}  // namespace Varnook
