/*
 * Converts records to and from JSON objects through one table per record, which pairs each key
 * with a pointer to its member. The public overloads pass their table to `WriteFields` or
 * `ReadFields`, which expand it into one `WriteValue` or `ReadValue` call per field. Both
 * directions share the table, so their keys can't drift apart. A chapter's skills go back through
 * the public `SkillData` overloads, one object per skill.
 */
#include "framework/saves/RecordJson.h"

#include "foundation/enums/EnumExt.h"
#include "framework/types/ExampleJSONData.h"
#include "framework/types/SkillData.h"
#include "framework/types/UpgradeData.h"

using namespace Varnook;

namespace RecordJson {
namespace {

// The member's type is part of the field's type, so fields of different types need a tuple, not an
// array.
template <class Record, class Value>
struct Field {
    const char* key;
    Value Record::*member;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

// Each list gives the keys in their stored order.

constexpr std::tuple UpgradeFields{
    Field{"type", &UpgradeData::type},       Field{"value", &UpgradeData::value},
    Field{"cost", &UpgradeData::cost},       Field{"level", &UpgradeData::level},
    Field{"notSave", &UpgradeData::notSave},
};

constexpr std::tuple SkillFields{
    Field{"skillType", &SkillData::skillType},
    Field{"skillLevel", &SkillData::skillLevel},
    Field{"coolDown", &SkillData::coolDown},
    Field{"value", &SkillData::value},
    Field{"count", &SkillData::count},
    Field{"skillEffectTime", &SkillData::skillEffectTime},
    Field{"isPurchased", &SkillData::isPurchased},
};

constexpr std::tuple ChapterFields{
    Field{"experienceLevel", &ChapterData::experienceLevel},
    Field{"chapterSkills", &ChapterData::chapterSkills},
};

constexpr std::tuple LegacyFields{
    Field{"fireForce", &JsonDatas::fireForce},           Field{"capacity", &JsonDatas::capacity},
    Field{"forceLevel", &JsonDatas::forceLevel},         Field{"capacityLevel", &JsonDatas::capacityLevel},
    Field{"transformLevel", &JsonDatas::transformLevel}, Field{"forceCost", &JsonDatas::forceCost},
    Field{"capacityCost", &JsonDatas::capacityCost},     Field{"transformCost", &JsonDatas::transformCost},
};

constexpr std::tuple ExampleFields{Field{"itemName", &ExampleJSONData::itemName}};

template <class Value>
Json WriteValue(const Value& value) {
    return value;
}

// Chosen over the template for a skill list because a non-template wins an equal match. The list
// must hold no null, as each pointer is dereferenced.
Json WriteValue(const std::vector<SkillDataPtr>& skills) {
    Json::Array items;
    for (const SkillDataPtr& skill : skills) items.push_back(Write(*skill));
    return items;
}

template <class Value>
void ReadValue(const JsonNode& node, Value& value) {
    // Returns before touching the member, so reading into a record already in use keeps its old
    // value.
    if (!node.Exists()) return;
    if constexpr (NamedEnum<Value>) {
        value = static_cast<Value>(node.Int());
        // The number is assigned before it is checked, so a caller that catches the error must not
        // use the record.
        if (!EnumExt::IsDefined(value)) node.Fail("has an unknown value");
    } else {
        value = node.As<Value>();
    }
}

// Skills are appended, so start with an empty list: reading two into a list of two leaves four.
void ReadValue(const JsonNode& node, std::vector<SkillDataPtr>& skills) {
    for (const JsonNode& item : node.ItemsOrNone())
        Read(item, *skills.emplace_back(std::make_shared<SkillData>()));
}

template <class Record, class... Fields>
Json WriteFields(const Record& record, const std::tuple<Fields...>& fields) {
    return std::apply(
        [&](auto... field) {
            // Expands to one key and value pair per field; `ExampleFields` gives an object with
            // the single key "itemName".
            return Json::Object{{field.key, WriteValue(record.*field.member)}...};
        },
        fields);
}

template <class Record, class... Fields>
void ReadFields(const JsonNode& node, Record& record, const std::tuple<Fields...>& fields) {
    if (!node.IsObject()) node.Fail("must be an object");
    // The comma fold reads in table order. If a field throws, those before it are already set and
    // those after it are untouched.
    std::apply([&](auto... field) { (ReadValue(node[field.key], record.*field.member), ...); }, fields);
}

}  // namespace

Json Write(const UpgradeData& record) {
    return WriteFields(record, UpgradeFields);
}

void Read(const JsonNode& node, UpgradeData& record) {
    ReadFields(node, record, UpgradeFields);
}

Json Write(const SkillData& record) {
    return WriteFields(record, SkillFields);
}

void Read(const JsonNode& node, SkillData& record) {
    ReadFields(node, record, SkillFields);
}

Json Write(const ChapterData& record) {
    return WriteFields(record, ChapterFields);
}

void Read(const JsonNode& node, ChapterData& record) {
    ReadFields(node, record, ChapterFields);
}

Json Write(const JsonDatas& record) {
    return WriteFields(record, LegacyFields);
}

void Read(const JsonNode& node, JsonDatas& record) {
    ReadFields(node, record, LegacyFields);
}

Json Write(const ExampleJSONData& record) {
    return WriteFields(record, ExampleFields);
}

void Read(const JsonNode& node, ExampleJSONData& record) {
    ReadFields(node, record, ExampleFields);
}

}  // namespace RecordJson
