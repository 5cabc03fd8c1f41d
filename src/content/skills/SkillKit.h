#pragma once

#include "framework/types/SkillType.h"
#include "platform/scene/Templates.h"
#include "platform/storage/JsonNode.h"

/// What the templates of all skills share.
namespace SkillKit {

/// Registers "Skill <type>". `build` adds the behaviour to the root, and this tells it its type.
void Register(SkillType type, TemplateBuilder build);

/// The skill's file in assets/Skills.
JsonNode Tuning(SkillType type);
/// Throws `AssetError` for 0 or less.
float AboveZero(const JsonNode& number);

}  // namespace SkillKit
