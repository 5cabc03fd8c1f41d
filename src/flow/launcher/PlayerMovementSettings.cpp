#include "flow/launcher/PlayerMovementSettings.h"

#include "framework/game/GameManager.h"
#include "framework/managers/SystemControlManager.h"
#include "platform/storage/JsonNode.h"

PlayerMovementSettings PlayerMovementSettings::FromJson(const JsonNode& node) {
    return {.sensitivity = node["sensitivity"].Float(),
            .lowPhoneBorder = node["lowPhoneBorder"].AsVec2(),
            .highPhoneBorder = node["highPhoneBorder"].AsVec2(),
            .iPADPhoneBorder = node["iPADPhoneBorder"].AsVec2()};
}

Vec2 PlayerMovementSettings::HorizontalBounds() const {
    const SystemControlManager& device = GameManager::Instance().SystemControlManager();
    if (device.IsIpad()) return iPADPhoneBorder;
    return device.AboveIphone8() ? highPhoneBorder : lowPhoneBorder;
}
