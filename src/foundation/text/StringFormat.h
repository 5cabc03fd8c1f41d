#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/Errors.h"
#include "foundation/text/Culture.h"
#include "foundation/text/TextForm.h"

namespace Varnook {

/// A value of any type, ready to be written.
class Formattable {
public:
    template <class Value>
    Formattable(const Value& value) : text(TextForm(value)), isInteger(std::is_integral_v<Value>) {
        if constexpr (std::is_arithmetic_v<Value> && !std::same_as<Value, bool> && !std::same_as<Value, char>)
            number = value;
    }

    /// A number takes a letter in either case and an optional count: "D" pads an integer with zeros, "F"
    /// fixes the decimals, "N" also groups the digits, and "G" limits the significant digits. Anything
    /// else throws `FormatError`. Other values ignore the format.
    std::string Format(std::string_view format, const Culture& culture = Culture::Current()) const;

private:
    std::string InvariantForm(std::string_view format) const;

    std::string text;
    std::optional<long double> number;
    bool isInteger;
};

namespace StringExt {

/// Fills items of the form "{index[,width][:format]}". Doubled braces stand for themselves.
std::string FormatWithList(std::string_view format, std::span<const Formattable> arguments);

template <class... Arguments>
std::string FormatWith(std::string_view format, const Arguments&... arguments) {
    return FormatWithList(format, std::vector<Formattable>{Formattable(arguments)...});
}

std::string Join(std::span<const std::string> texts, std::string_view separator);

/// Joins the elements' text forms. For elements of mixed types, pass a list of `Formattable`.
template <class Range>
std::string ConcatWith(Range&& sequence, std::string_view separator) {
    const Culture culture = Culture::Current();
    std::vector<std::string> texts;
    for (const auto& element : sequence) texts.push_back(Formattable(element).Format("", culture));
    return Join(texts, separator);
}

/// An empty sequence throws `InvalidOperationError`.
template <class Range>
std::string ConcatWith(Range&& sequence, std::string_view separator, std::string_view format,
                       const Culture& culture = Culture::Current()) {
    std::vector<std::string> texts;
    for (const auto& element : sequence) texts.push_back(Formattable(element).Format(format, culture));
    if (texts.empty()) throw InvalidOperationError("The sequence has no elements");
    return Join(texts, separator);
}

}  // namespace StringExt
}  // namespace Varnook
