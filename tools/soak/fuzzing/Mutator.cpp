/*
 * Makes damaged input out of random draws, in two ways. Mangle harms a text as bytes, with no
 * regard for its syntax, while Distort walks a parsed document and changes values, so that its
 * result is still well-formed JSON. The three text makers join entries of the tables below, and
 * Replace uses two of them to put likely-looking strings into a document. An added or reordered
 * draw changes what a seed gives from there on.
 */
#include "fuzzing/Mutator.h"

#include <fmt/core.h>

namespace {

// Among these are the ends of a 32-bit int, 1e19 beyond a 64-bit one, 1e300 beyond a float, and
// 1e-40, which a float holds only as a subnormal.
constexpr double AbsurdNumbers[] = {
    0,          -1,           1,          2,    4,     5,     11,    13,   30,   99,
    100,        499,          -499,       1000, -1000, 1e4,   1e6,   -1e6, 1e9,  -1e9,
    2147483647, -2147483648., 2147483646, 1e19, 3e38,  -3e38, 1e300, 0.5,  1e-3, 1e-40};
constexpr const char* PlayableLevels[] = {"S1", "s2", "S17", "S40", "G1", "G5", "FG3", "fg9", "B1", "B2"};
constexpr const char* OtherLevels[] = {"",  "S0",           "S999", "FG", "X7",
                                       "7", "S99999999999", " S1 ", "ß٣", "S1S2"};
constexpr const char* Wholes[] = {"0", "1", "2", "5", "1000", "99999", "2147483647"};
constexpr const char* OtherNumbers[] = {"",         "2.5",   "1e38", "1e999", "1e-40", "NaN",
                                        "Infinity", "1,000", " 3 ",  "+4",    "0x10",  "99999999999"};
// Tags appear whole, cut short and with bad values. The last two entries are not valid UTF-8: one
// is a sequence that breaks off, the other lies above the highest code point.
constexpr const char* Markup[] = {"<b>",
                                  "</b>",
                                  "<i>",
                                  "</i>",
                                  "<color=red>",
                                  "<color=#12>",
                                  "<color=#FF880080>",
                                  "<color=>",
                                  "</color>",
                                  "<size=4096>",
                                  "<size=1e-40>",
                                  "<size=nan>",
                                  "<size=-1>",
                                  "<size=",
                                  "</size>",
                                  "<",
                                  ">",
                                  " ",
                                  "\n",
                                  "Wave",
                                  "é",
                                  "\xF0\x9F",
                                  "\xF7\xBF\xBF\xBF"};

constexpr int MostTokens = 20;
constexpr int MostRepeats = 100'000;
/// Of the changes, the share that alter a list or an object, or a value's type.
constexpr float StructuralShare = 0.1f;

// A scalar and an empty container each count as one, so the result can serve as a divisor:
// {"a":[1,2],"b":{}} has three.
int CountLeaves(const Json& value) {
    int leaves = 0;
    if (const auto* items = value.GetIf<Json::Array>()) {
        for (const Json& item : *items) leaves += CountLeaves(item);
    } else if (const auto* members = value.GetIf<Json::Object>()) {
        for (const auto& member : *members) leaves += CountLeaves(member.second);
    }
    return std::max(leaves, 1);
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

// Counts down in hexadecimal, so no key repeats: 3 gives {"2":0,"1":0,"0":0}. The count must be at
// least 1, or the brace stays open.
std::string ManyKeys(int count) {
    std::string text = "{";
    while (count-- > 0) text += fmt::format("\"{:x}\":0{}", count, count > 0 ? ',' : '}');
    return text;
}

}  // namespace

std::string Mutator::Mangle(std::string text) {
    enum Harm { Empty, Truncate, Nest, Crowd, Repeat, Erase, ChangeBytes, HarmCount };
    const int at = Below(text.size());
    // The exponent is random, so small counts come up as readily as huge ones: 0 gives 1, 0.5
    // gives 316, and values near 1 approach 100,000.
    const int times = static_cast<int>(std::pow(MostRepeats, chance.Value()));
    switch (Below(HarmCount)) {
        case Empty:
            return std::string(Below(2), ' ');
        case Truncate:
            return text.substr(0, at);
        case Nest:
            // The brackets balance, so valid JSON stays valid and only its depth grows, which
            // tries a parser's recursion.
            return Repeated("{\"name\":[", times) + text + Repeated("]}", times);
        case Crowd:
            return ManyKeys(times);
        case Repeat:
            // Copies 1 to 4 bytes and inserts the copies before the originals: "b" of "abc", three
            // times, gives "abbbbc".
            return text.insert(at, Repeated(text.substr(at, 1 + Below(4)), times));
        case Erase:
            return text.erase(at, 1 + Below(MostTokens));
    }
    // ChangeBytes has no case above and arrives here. An empty text has no byte to change, which
    // the condition guards.
    for (int changes = 1 + Below(3); changes > 0 && !text.empty(); --changes) {
        const auto byte = static_cast<char>(chance.NextBits());
        text[Below(text.size())] = byte;
    }
    return text;
}

// Each leaf is replaced with a chance of changes / leaves, 4 of 40 giving 0.1; the float factor
// keeps that from being an integer division. A pass may change nothing, or put in an equal value,
// so it is repeated from the original until the result differs. Callers ask for at least one
// change: with none, a document without filled arrays would never differ.
Json Mutator::Distort(const Json& document, int changes) {
    Json distorted = document;
    while (distorted == document) distorted = DistortEach(document, 1.f * changes / CountLeaves(document));
    return distorted;
}

// Goes through the children before it drops or repeats one, so a repeated member is a copy of the
// already distorted one.
Json Mutator::DistortEach(const Json& value, float likelihood) {
    if (const auto* original = value.GetIf<Json::Array>()) {
        Json::Array items;
        for (const Json& item : *original) items.push_back(DistortEach(item, likelihood));
        DropOrRepeat(items, StructuralShare);
        return items;
    }
    if (const auto* original = value.GetIf<Json::Object>()) {
        Json::Object members;
        for (const auto& [key, member] : *original)
            members.emplace_back(key, DistortEach(member, likelihood));
        DropOrRepeat(members, likelihood);
        return members;
    }
    return chance.Value() < likelihood ? Replace(value) : value;
}

template <class Items>
void Mutator::DropOrRepeat(Items& items, float likelihood) {
    if (items.empty() || chance.Value() >= likelihood) return;
    const auto chosen = items.begin() + Below(items.size());
    if (Below(2) == 0) {
        items.erase(chosen);
    } else {
        // Appends a copy at the end. In an object this makes a duplicate key, which a parser has
        // to cope with as well.
        items.push_back(typename Items::value_type(*chosen));
    }
}

// Only scalars come here, as DistortEach handles arrays and objects itself. One time in ten the
// type may change; otherwise a flag is flipped, a string becomes a level order if it starts with S
// and a number list if not, and numbers and null become an absurd number.
Json Mutator::Replace(const Json& leaf) {
    const Json wrongTypes[] = {Json(), true, "7", Json::Array{}, Json::Object{}, 7};
    if (chance.Value() < StructuralShare) return wrongTypes[Below(std::size(wrongTypes))];
    if (const auto* flag = leaf.GetIf<bool>()) return !*flag;
    if (const auto* text = leaf.GetIf<std::string>())
        return text->starts_with('S') ? LevelOrder() : NumberList();
    return AbsurdNumbers[Below(std::size(AbsurdNumbers))];
}

// Half the results have a run of odd names in front, and the playable ones still follow:
// "S0-X7-S1-G1".
std::string Mutator::LevelOrder() {
    std::string order = Join(PlayableLevels, 1 + Below(MostTokens), "-");
    return Below(2) == 0 ? order : Join(OtherLevels, 1 + Below(MostTokens), "-") + '-' + order;
}

// At most one odd entry, in first place, with ordinary numbers after it: "2.5-1-1000".
std::string Mutator::NumberList() {
    std::string list = Join(Wholes, 1 + Below(MostTokens), "-");
    return Below(2) == 0 ? list : Join(OtherNumbers, 1, "") + '-' + list;
}

// Up to 19 pieces with nothing between them, so neighbours can merge into new tags: "<size=",
// "Wave" and ">" make one. No pieces give an empty text.
std::string Mutator::RichText() {
    return Join(Markup, Below(MostTokens), "");
}

std::string Mutator::Join(std::span<const char* const> pieces, int count, std::string_view separator) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text.append(index > 0 ? separator : "").append(pieces[Below(pieces.size())]);
    return text;
}
