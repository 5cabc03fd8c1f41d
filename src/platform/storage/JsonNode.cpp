/*
 * Reads a parsed JSON document through small nodes that share ownership of it, so a node stays
 * valid after the one it came from is gone. Stepping by key or index gives either a child inside
 * the document or an absent node that remembers the steps which led nowhere. The typed readers
 * then demand a kind of value, and whatever they can't accept ends in `Fail`, which works out the
 * node's path and throws.
 */
#include "platform/storage/JsonNode.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "platform/core/Errors.h"

// Nodes point into `root`, so it stays at one address and unchanged for as long as a node shares
// it.
struct JsonNode::Document {
    Json root;
    std::string fileName;
};

namespace {

/// Searched for only when a message needs it, so that reading costs no bookkeeping.
std::optional<std::string> PathBetween(const Json& from, const Json& target) {
    // Compares addresses, not contents, since equal values may stand in several places. In
    // {"goblin": {"drops": [5, 5]}} the second 5 gives ".goblin.drops[1]".
    if (&from == &target) return "";
    if (const auto* items = from.GetIf<Json::Array>()) {
        for (std::size_t index = 0; index < items->size(); ++index) {
            if (const auto rest = PathBetween((*items)[index], target))
                return fmt::format("[{}]{}", index, *rest);
        }
    } else if (const auto* members = from.GetIf<Json::Object>()) {
        for (const auto& [key, member] : *members) {
            if (const auto rest = PathBetween(member, target)) return fmt::format(".{}{}", key, *rest);
        }
    }
    return std::nullopt;
}

}  // namespace

// `document` is declared before the two pointers and so is set first, which they rely on.
JsonNode::JsonNode(Json root, std::string fileName)
    : document(std::make_shared<Document>(Document{std::move(root), std::move(fileName)})),
      value(&document->root),
      nearest(value) {}

JsonNode JsonNode::Parse(std::string_view text, std::string fileName) {
    // Parsing comes first because it still needs `fileName`, which the next line moves away.
    Json root = Json::Parse(text, fileName);
    return {std::move(root), std::move(fileName)};
}

template <class T>
const T& JsonNode::Expect(std::string_view kind) const {
    const T* found = Value().GetIf<T>();
    if (!found) Fail(fmt::format("must be {}", kind));
    return *found;
}

// Stepping on from an absent or null node only lengthens the path, while stepping by key into a
// number, text or array throws.
JsonNode JsonNode::operator[](std::string_view key) const {
    if (Exists()) {
        Expect<Json::Object>("an object");
        if (const Json* member = value->Find(key)) return At(*member);
    }
    return Absent(fmt::format(".{}", key));
}

JsonNode JsonNode::operator[](int index) const {
    // `Exists` is asked first because `Size` throws for an absent node. An index outside the array
    // gives an absent node, not an error.
    if (Exists() && index >= 0 && index < Size()) return At((*value->GetIf<Json::Array>())[index]);
    return Absent(fmt::format("[{}]", index));
}

bool JsonNode::Bool() const {
    return Expect<bool>("true or false");
}

int JsonNode::Int() const {
    using Limits = std::numeric_limits<int>;
    // Going through `Double` accepts whole numbers written as reals: 3.0 gives 3, while 2.5 fails
    // below.
    const double number = Double();
    if (number != std::trunc(number)) Fail("must be a whole number");
    // Checked before the cast, which is undefined for a value that an int can't hold.
    if (number < Limits::min() || number > Limits::max()) Fail("is out of range");
    return static_cast<int>(number);
}

float JsonNode::Float() const {
    const double number = Double();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("is out of range");
    return static_cast<float>(number);
}

double JsonNode::Double() const {
    // Whole numbers are stored as a type of their own, so a 3 in the file must be accepted here as
    // well as a 3.5.
    if (const auto* whole = Value().GetIf<std::int64_t>()) return static_cast<double>(*whole);
    return Expect<double>("a number");
}

std::string JsonNode::String() const {
    return Expect<std::string>("a text");
}

Vec2 JsonNode::AsVec2() const {
    if (Size() != 2) Fail("must hold two numbers");
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 JsonNode::AsVec3() const {
    if (Size() != 3) Fail("must hold three numbers");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color JsonNode::AsColor() const {
    const auto color = Color::Parse(String());
    if (!color) Fail("must be a colour such as \"#FF8800\"");
    return *color;
}

std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    for (const Json& item : Expect<Json::Array>("an array")) items.push_back(At(item));
    return items;
}

int JsonNode::Size() const {
    return static_cast<int>(Expect<Json::Array>("an array").size());
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& [key, member] : Expect<Json::Object>("an object")) members.emplace_back(key, At(member));
    return members;
}

const Json& JsonNode::Value() const {
    // A null in the file is reported as missing too, in keeping with `Exists`.
    if (!Exists()) Fail("is missing");
    return *value;
}

JsonNode JsonNode::Within(double least, double most) const {
    if (!Exists()) return *this;
    if (IsArray() || IsObject()) {
        const auto size = static_cast<double>(IsArray() ? Size() : std::ssize(Members()));
        // A wrong count fails here, before the items are read: with bounds 1 and 4, an empty array
        // throws.
        if (size < least || size > most) Fail(fmt::format("must hold {} to {} items", least, most));
    } else if (const double number = Double(); !(number >= least && number <= most)) {
        Fail(fmt::format("must lie between {} and {}", least, most));
    }
    return *this;
}

JsonNode JsonNode::Only(std::initializer_list<std::string_view> keys) const {
    if (!Exists()) return *this;
    for (const auto& [key, member] : Expect<Json::Object>("an object")) {
        // Fails on the member's node, not on this one, so that the message's path ends in the
        // unknown key.
        if (std::ranges::find(keys, std::string_view(key)) == keys.end())
            At(member).Fail("is an unknown key");
    }
    return *this;
}

void JsonNode::Fail(std::string_view problem) const {
    // The path is empty only for the root itself, which the message then calls "the content".
    const std::string path = Path();
    throw AssetError(path.empty() ? fmt::format("{}: the content {}", document->fileName, problem)
                                  : fmt::format("{}: \"{}\" {}", document->fileName, path, problem));
}

// Called only on nodes that have a value, whose `absentSteps` is empty, so the child starts with
// none.
JsonNode JsonNode::At(const Json& child) const {
    JsonNode node = *this;
    node.value = node.nearest = &child;
    return node;
}

// `nearest` stays where it was, so the path is the way to it plus the steps. From "goblin", the
// absent keys "drop" and "count" give "goblin.drop.count".
JsonNode JsonNode::Absent(std::string_view step) const {
    JsonNode node = *this;
    node.value = nullptr;
    node.absentSteps += step;
    return node;
}

std::string JsonNode::Path() const {
    const std::string path = PathBetween(document->root, *nearest).value_or("") + absentSteps;
    return path.starts_with('.') ? path.substr(1) : path;
}
