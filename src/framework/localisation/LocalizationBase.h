#pragma once

#include <map>
#include <string>

class JsonNode;

/// The interface texts of one language: an asset of the folder "Languages".
struct LocalizationBase {
    static LocalizationBase FromJson(const JsonNode& asset);

    const std::string& Language() const { return language; }

    std::string language;                      ///< A code as `Device::SystemLanguage` gives it.
    std::map<std::string, std::string> texts;  ///< By names such as "RETRY_TEXT".
};
