/*
 * Walks through every JSON file and looks up the strings whose key marks them as the name of a
 * template or a sprite. The key alone decides, so a string under any other key is passed over.
 * Each bad name is noted by itself, while a file that fails to load is one problem.
 */
#include <filesystem>

#include "assets/AssetProblems.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Sprite.h"

namespace {

bool NamesTemplates(std::string_view key) {
    return key.ends_with("Prefab") || key == "particles" || key == "shieldWings" || key == "moleDynamite";
}

bool NamesSprites(std::string_view key) {
    return key.ends_with("Icon") || key.ends_with("Sprite") || key.ends_with("Sprites");
}

void CheckName(const JsonNode& node, std::string_view key) {
    const std::string name = node.String();
    if (NamesTemplates(key) && !Templates::Has(name)) node.Fail("names no template: " + name);
    if (NamesSprites(key) && !Assets::TryRead("sprites/" + name + ".svg"))
        node.Fail("names no sprite: " + name);
}

/// An array's items count as values of the array's key.
void CheckNamesBelow(const JsonNode& node, std::string_view key, AssetProblems& problems) {
    if (node.IsObject()) {
        for (const auto& [memberKey, member] : node.Members()) CheckNamesBelow(member, memberKey, problems);
    } else if (node.IsArray()) {
        // The items of "fooSprites": ["a", "b"] are both looked up as sprites.
        for (const JsonNode& item : node.Items()) CheckNamesBelow(item, key, problems);
    } else if (node.IsString()) {
        problems.Try([&] { CheckName(node, key); });
    }
}

}  // namespace

void CheckReferences(AssetProblems& problems) {
    const std::filesystem::path folder = Assets::PathOf("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Load wants the name without its extension: Skills/Fire.json becomes Skills/Fire.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        problems.Try([&] { CheckNamesBelow(Assets::Load(name), "", problems); });
    }
}
