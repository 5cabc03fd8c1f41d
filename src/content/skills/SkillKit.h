#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/types/SkillType.h"
#include "platform/scene/Templates.h"
#include "platform/storage/JsonNode.h"

/// What the templates of all skills share.
namespace SkillKit {

/// Registers "Skill <type>". `build` adds the behaviour to the root, and this tells it its type. `ownKeys`
/// are those that the skill's templates read from its file beside the definition's; with any other key in
/// the file, building the template throws `AssetError`.
void Register(SkillType type, TemplateBuilder build, std::initializer_list<std::string_view> ownKeys = {});

/// The skill's file in assets/Skills.
JsonNode Tuning(SkillType type);

// What a skill's own numbers may be, least and most, beside those given where each is read.
/// Units of a trigger's radius: smaller, nothing meets it; larger, it covers the field.
constexpr double SmallestReach = 0.05;
constexpr double LargestReach = 5;
/// Units a second, of what a skill sends flying or walking. Slower, it never arrives within a wave.
constexpr double SlowestFlight = 0.5;
constexpr double FastestFlight = 100;

}  // namespace SkillKit
