#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/storage/Json.h"

/// A place in a JSON file, cheap to copy. A reader that finds nothing there, or the wrong kind of
/// value, throws an `AssetError` that names the file and the key. Readers that take a fallback give it
/// when the key is absent, and still throw for the wrong kind.
///
///     const JsonNode goblin = Assets::Load("Enemies")["goblin"];
///     speed = goblin["speed"].Float();
///     tint = goblin["tint"].AsColor(Color::White());
///     for (const JsonNode& drop : goblin["drops"].Items()) ...
class JsonNode {
public:
    /// The root of a document; `fileName` is for messages.
    JsonNode(Json root, std::string fileName);
    static JsonNode Parse(std::string_view text, std::string fileName);

    /// An absent key is no error until it is read. A null value counts as absent.
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](int index) const;
    bool Exists() const { return value && !value->IsNull(); }
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }

    bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Json::Array>(); }
    bool IsObject() const { return Is<Json::Object>(); }

    bool Bool() const;
    /// A whole number that fits.
    int Int() const;
    float Float() const;
    double Double() const;
    std::string String() const;
    /// `[x, y]`.
    Vec2 AsVec2() const;
    /// `[x, y, z]`.
    Vec3 AsVec3() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;

    bool Bool(bool fallback) const { return Exists() ? Bool() : fallback; }
    int Int(int fallback) const { return Exists() ? Int() : fallback; }
    float Float(float fallback) const { return Exists() ? Float() : fallback; }
    std::string String(std::string fallback) const { return Exists() ? String() : fallback; }
    Vec2 AsVec2(Vec2 fallback) const { return Exists() ? AsVec2() : fallback; }
    Vec3 AsVec3(Vec3 fallback) const { return Exists() ? AsVec3() : fallback; }
    Color AsColor(Color fallback) const { return Exists() ? AsColor() : fallback; }

    /// The value paired with this text: `OneOf<Side>({{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = String();
        for (const auto& [name, choice] : choices) {
            if (name == text) return choice;
        }
        Fail("has the unknown value \"" + text + '"');
    }

    /// Any type above, a vector of them, or a record with `static T FromJson(const JsonNode&)`.
    template <class T>
    T As() const;
    template <class T>
    T As(T fallback) const {
        return Exists() ? As<T>() : fallback;
    }
    template <class T>
    std::vector<T> List() const {
        std::vector<T> list;
        for (const JsonNode& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    /// An array's items.
    std::vector<JsonNode> Items() const;
    std::vector<JsonNode> ItemsOrNone() const { return Exists() ? Items() : std::vector<JsonNode>(); }
    int Size() const;
    /// An object's keys and values, in file order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    const Json& Value() const;

    /// This node itself, once its number, or the count of its array's items or its object's keys, is found to
    /// lie in least..most (NaN never does). An absent key passes, for its reader's fallback. Put the bounds
    /// where the key is read: `group["count"].Within(1, 500).Int(1)`.
    JsonNode Within(double least, double most) const;
    /// This object itself, once each of its keys is found among `keys`, so that a misspelt key is named
    /// rather than read as absent. An absent node passes.
    JsonNode Only(std::initializer_list<std::string_view> keys) const;

    /// Throws for a reason of the caller's: `Fail("must be positive")`.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    template <class T>
    bool Is() const {
        return value && value->GetIf<T>();
    }
    template <class T>
    const T& Expect(std::string_view kind) const;
    JsonNode At(const Json& child) const;
    JsonNode Absent(std::string_view step) const;
    std::string Path() const;

    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
    const Json* nearest = nullptr;  ///< The value, or the last one on the way to an absent key.
    std::string absentSteps;        ///< The way on from `nearest`.
};

template <class T>
T JsonNode::As() const {
    if constexpr (std::is_same_v<T, bool>)
        return Bool();
    else if constexpr (std::is_same_v<T, int>)
        return Int();
    else if constexpr (std::is_same_v<T, float>)
        return Float();
    else if constexpr (std::is_same_v<T, std::string>)
        return String();
    else if constexpr (std::is_same_v<T, Vec2>)
        return AsVec2();
    else if constexpr (std::is_same_v<T, Vec3>)
        return AsVec3();
    else if constexpr (std::is_same_v<T, Color>)
        return AsColor();
    else if constexpr (requires { T::FromJson(*this); })
        return T::FromJson(*this);
    else
        return List<typename T::value_type>();
}
