#pragma once

#include "platform/storage/JsonNode.h"

struct ChapterData;
struct JsonDatas;
struct SkillData;
struct UpgradeData;
namespace Varnook {
struct ExampleJSONData;
}

/// The stored form of each record: its fields under their own names, enumerations as numbers. A field
/// that a file lacks keeps its default; one of the wrong type, or an unknown enumeration value, throws
/// `AssetError`.
namespace RecordJson {

Json Write(const UpgradeData& record);
Json Write(const SkillData& record);
Json Write(const ChapterData& record);
Json Write(const JsonDatas& record);
Json Write(const Varnook::ExampleJSONData& record);

void Read(const JsonNode& node, UpgradeData& record);
void Read(const JsonNode& node, SkillData& record);
void Read(const JsonNode& node, ChapterData& record);
void Read(const JsonNode& node, JsonDatas& record);
void Read(const JsonNode& node, Varnook::ExampleJSONData& record);

}  // namespace RecordJson
