#include "flow/launcher/PlayerMovementSettings.h"

#include "framework/game/GameManager.h"
#include "framework/managers/SystemControlManager.h"
#include "platform/storage/JsonNode.h"

namespace {

/// The shipped 14.1 keeps up with a finger. Below 1 the launcher trails it by seconds; far above 100 it
/// would cross the wall at the slightest drag.
constexpr double LeastSensitivity = 1;
constexpr double MostSensitivity = 100;
/// World X. The field's outer roads lie at ±3; a launcher past ±5 would throw where no road runs.
constexpr double FarthestBorder = 5;

/// `[least, greatest]`, around the middle of the wall, where the launcher starts.
Vec2 ReadBorder(const JsonNode& node) {
    const Vec2 border = node.AsVec2();
    node[0].Within(-FarthestBorder, 0);
    node[1].Within(0, FarthestBorder);
    return border;
}

}  // namespace

PlayerMovementSettings PlayerMovementSettings::FromJson(const JsonNode& node) {
    node.Only({"sensitivity", "lowPhoneBorder", "highPhoneBorder", "iPADPhoneBorder"});
    return {.sensitivity = node["sensitivity"].Within(LeastSensitivity, MostSensitivity).Float(),
            .lowPhoneBorder = ReadBorder(node["lowPhoneBorder"]),
            .highPhoneBorder = ReadBorder(node["highPhoneBorder"]),
            .iPADPhoneBorder = ReadBorder(node["iPADPhoneBorder"])};
}

Vec2 PlayerMovementSettings::HorizontalBounds() const {
    const SystemControlManager& device = GameManager::Instance().SystemControlManager();
    if (device.IsIpad()) return iPADPhoneBorder;
    return device.AboveIphone8() ? highPhoneBorder : lowPhoneBorder;
}
