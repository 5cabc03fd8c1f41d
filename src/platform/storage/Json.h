#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value whose objects keep their keys in order. Build one as
/// `Json::Object{{"level", 3}, {"skills", Json::ArrayOf(skills)}}`; read one through `JsonNode`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr int MaxDepth = 64;

    // Defined out of line, which keeps the variant's code out of every file that passes one around.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    /// Written with the fewest digits that read back as the same float.
    Json(float number);
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}
    /// An enumeration is stored as its number.
    template <class Enum>
    requires std::is_enum_v<Enum> Json(Enum choice) : Json(static_cast<int>(choice)) {}

    /// From plain values, records with a `ToJson()`, or pointers to such records.
    template <class Range>
    static Json ArrayOf(const Range& source) {
        Array items;
        for (const auto& item : source) {
            if constexpr (requires { item.ToJson(); })
                items.push_back(item.ToJson());
            else if constexpr (requires { item->ToJson(); })
                items.push_back(item->ToJson());
            else
                items.push_back(item);
        }
        return items;
    }

    /// Throws `AssetError`, naming `source`, for malformed text or nesting beyond `MaxDepth`.
    static Json Parse(std::string_view text, std::string_view source = "JSON text");
    /// `pretty` indents by four spaces.
    std::string Dump(bool pretty = false) const;

    /// Null unless the value is a `T`: bool, std::int64_t, double, std::string, Array or Object.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&value);
    }
    bool IsNull() const { return GetIf<std::monostate>() != nullptr; }
    /// Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

/// Pieces of JSON text as `Json::Dump` writes them, appended to a string that the caller keeps, so that
/// text written often is written without allocating.
namespace JsonText {

/// What `Dump(true)` puts before each member of an object, once for every level of nesting.
inline constexpr std::string_view Indent = "    ";

/// `value` is valid UTF-8, which is written as it is; quotes, backslashes and control characters are escaped.
void AppendString(std::string& text, std::string_view value);
/// A whole or real number. A real one that is not finite has no JSON form, and is written as null.
void AppendNumber(std::string& text, const Json& number);

}  // namespace JsonText
