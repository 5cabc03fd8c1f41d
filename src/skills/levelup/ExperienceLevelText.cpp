/*
 * Reads the level from the hub on each enabling, and enlarges and colours only the number.
 */
#include "skills/levelup/ExperienceLevelText.h"

#include <fmt/core.h>

#include "framework/hub/ActionManager.h"
#include "platform/ui/Text.h"

void ExperienceLevelText::OnEnable() {
    GetComponent<Text>()->text = fmt::format("LEVEL UP!\n<size=180><color=#ffcc00>{}</color></size>",
                                             ActionManager::ExperienceLevel());
}
