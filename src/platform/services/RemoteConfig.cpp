/*
 * Loads the remote values into a map at construction and answers typed reads from it. Each getter
 * goes through `Get`, which returns the fallback for an absent key and rejects a value that does
 * not convert.
 */
#include "platform/services/RemoteConfig.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/core/MessageLog.h"
#include "platform/storage/DataFolder.h"

RemoteConfig::RemoteConfig() {
    try {
        const auto text = DataFolder::Current().Read(FileName);
        if (!text) return;
        for (const auto& member : JsonNode::Parse(*text, std::string(FileName)).Members())
            values.insert(member);
    } catch (const std::runtime_error& error) {  // Damaged, or out of reach: it is not a save.
        MessageLog::Message(
            fmt::format("The remote values cannot be read, so defaults are used. ({})", error.what()));
    }
}

// With the text "abc" stored under a key, `GetInt(key, 5)` catches the failed conversion, rejects
// the value and returns 5. `Reject` erases the entry, so `found` must not be used after it.
template <class T>
T RemoteConfig::Get(std::string_view key, T fallback, std::string_view kind) {
    const auto found = Current().values.find(key);
    if (found == Current().values.end()) return fallback;
    try {
        return found->second.As<T>();
    } catch (const AssetError&) {
        Reject(key, fmt::format("is not {}", kind));
        return fallback;
    }
}

int RemoteConfig::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, "a whole number within range");
}

float RemoteConfig::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, "a number within range");
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback, "true or false");
}

std::string RemoteConfig::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback), "a text");
}

void RemoteConfig::Reject(std::string_view key, std::string_view problem) {
    // Erasing first means that one bad value is reported once, however often it is read.
    if (Current().values.erase(std::string(key)) == 0) return;
    MessageLog::Message(fmt::format("The remote value \"{}\" {}, so its default is used.", key, problem));
}

// Replaces an earlier value, and gives a rejected key a value again.
void RemoteConfig::Set(std::string key, Json value) {
    Current().values.insert_or_assign(std::move(key), JsonNode(std::move(value), std::string(FileName)));
}
