#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/storage/JsonNode.h"

/// Values the publisher can change without a new build. They come from remote_config.json in the data
/// folder, a flat object read once at start-up; it need not exist. A value of the wrong type is rejected.
class RemoteConfig : public EngineService<RemoteConfig> {
public:
    static constexpr std::string_view FileName = "remote_config.json";

    RemoteConfig();

    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static std::string GetString(std::string_view key, std::string fallback);

    /// Says why the value cannot be used and forgets it, so that later reads give their fallback.
    /// Nothing happens for a key that has no value.
    static void Reject(std::string_view key, std::string_view problem);

    /// As if the value had just arrived.
    static void Set(std::string key, Json value);

private:
    template <class T>
    static T Get(std::string_view key, T fallback, std::string_view kind);

    std::map<std::string, JsonNode, std::less<>> values;
};
