#include "framework/localisation/LocalizationBase.h"

#include "platform/storage/JsonNode.h"

LocalizationBase LocalizationBase::FromJson(const JsonNode& asset) {
    LocalizationBase localization{asset["language"].String()};
    for (const auto& [name, text] : asset["texts"].Members()) localization.texts[name] = text.String();
    return localization;
}
