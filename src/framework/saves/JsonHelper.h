#pragma once

#include "framework/saves/RecordJson.h"

/// The text of a record file: an object whose one member, "name", is the array of records.
namespace JsonHelper {

/// Throws `AssetError`, naming `source`.
template <class T>
std::vector<T> FromJson(std::string_view json, std::string source = "JSON text") {
    std::vector<T> records;
    for (const JsonNode& item : JsonNode::Parse(json, std::move(source))["name"].Items())
        RecordJson::Read(item, records.emplace_back());
    return records;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Json::Array items;
    for (const T& record : array) items.push_back(RecordJson::Write(record));
    return Json(Json::Object{{"name", std::move(items)}}).Dump(prettyPrint);
}

}  // namespace JsonHelper
