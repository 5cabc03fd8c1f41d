/*
 * Turns text into Json values and back by way of nlohmann's ordered_json, which keeps members in
 * the order they were written. Parse has the library build its tree, which FromLibrary copies;
 * Dump goes the other way through ToLibrary. The library's parse errors leave Parse as AssetError,
 * with the source named in front. JsonText appends single strings and numbers straight to a text,
 * without building a tree.
 */
#include "platform/storage/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace {

using LibraryJson = nlohmann::ordered_json;

constexpr int PrettyIndent = static_cast<int>(JsonText::Indent.size());
constexpr int NoIndent = -1;

Json FromLibrary(const LibraryJson& source) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_string()) return source.get<std::string>();
    // Must come before the integer test, which is true of unsigned numbers too:
    // 9223372036854775808 is one past the largest int64_t and would turn negative there. As a
    // double it keeps its size, though larger numbers may be rounded.
    if (source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>()))
        return source.get<double>();
    if (source.is_number_integer()) return source.get<std::int64_t>();
    if (source.is_number()) return source.get<double>();
    if (source.is_array()) {
        Json::Array items;
        for (const auto& item : source) items.push_back(FromLibrary(item));
        return items;
    }
    if (source.is_object()) {
        Json::Object members;
        for (const auto& [key, member] : source.items()) members.emplace_back(key, FromLibrary(member));
        return members;
    }
    return {};
}

LibraryJson ToLibrary(const Json& source) {
    if (const auto* flag = source.GetIf<bool>()) return *flag;
    if (const auto* whole = source.GetIf<std::int64_t>()) return *whole;
    if (const auto* real = source.GetIf<double>()) return *real;
    if (const auto* text = source.GetIf<std::string>()) return *text;
    if (const auto* items = source.GetIf<Json::Array>()) {
        // Made an array from the start, so that an empty one is written as [] and not as null.
        auto array = LibraryJson::array();
        for (const Json& item : *items) array.push_back(ToLibrary(item));
        return array;
    }
    if (const auto* members = source.GetIf<Json::Object>()) {
        auto object = LibraryJson::object();
        for (const auto& [key, member] : *members) object[key] = ToLibrary(member);
        return object;
    }
    return nullptr;
}

/// The library's message without its "[json.exception...] " prefix.
std::string_view Reason(const LibraryJson::exception& error) {
    const std::string_view message = error.what();
    // "[json.exception.parse_error.101] parse error" gives "parse error". Without a space, find
    // returns npos, and adding 1 wraps to 0, which keeps the whole message.
    return message.substr(message.find(' ') + 1);
}

}  // namespace

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Goes through the shortest decimal digits that give the float back, so 0.1f becomes the double
// 0.1 and not 0.10000000149011612.
Json::Json(float number) {
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    double widened = number;
    std::from_chars(digits, written.ptr, widened);
    value = widened;
}

Json Json::Parse(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, LibraryJson::parse_event_t, LibraryJson&) {
        // The throw stops the parser at once, so FromLibrary, which recurses for each level, never
        // meets a deeper tree.
        if (depth > MaxDepth) throw AssetError(fmt::format("{}: nested too deeply", source));
        return true;
    };
    try {
        return FromLibrary(LibraryJson::parse(text, limitDepth));
    } catch (const LibraryJson::exception& error) {
        throw AssetError(fmt::format("{}: {}", source, Reason(error)));
    }
}

std::string Json::Dump(bool pretty) const {
    // Bytes that are not valid UTF-8 come out as U+FFFD; the library's default handler would throw
    // instead.
    return ToLibrary(*this).dump(pretty ? PrettyIndent : NoIndent, ' ', false,
                                 LibraryJson::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const auto* members = GetIf<Object>();
    if (!members) return nullptr;
    // A linear search that gives the first match. The pointer leads into this value, so it lasts
    // only until the members change.
    const auto found = std::ranges::find(*members, key, &Object::value_type::first);
    return found == members->end() ? nullptr : &found->second;
}

bool Json::operator==(const Json& other) const = default;

void JsonText::AppendString(std::string& text, std::string_view value) {
    text += '"';
    for (const char character : value) {
        switch (character) {
            case '"':
                text += "\\\"";
                break;
            case '\\':
                text += "\\\\";
                break;
            case '\b':
                text += "\\b";
                break;
            case '\f':
                text += "\\f";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(character) < 0x20) {
                    fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<int>(character));
                } else {
                    text += character;
                }
        }
    }
    text += '"';
}

void JsonText::AppendNumber(std::string& text, const Json& number) {
    std::array<char, 64> digits{};
    if (const auto* whole = number.GetIf<std::int64_t>()) {
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), *whole).ptr);
        return;
    }
    const auto* real = number.GetIf<double>();
    if (!real) throw std::invalid_argument("Only a number can be appended as one");
    // JSON cannot write infinity or NaN; Dump gives null for them too.
    if (!std::isfinite(*real)) {
        text += "null";
        return;
    }
    // The library's own routine, so that the digits are those of `Dump`.
    text.append(digits.data(),
                nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), *real));
}
