#include "skills/slots/SkillScriptable.h"

#include <algorithm>

#include "framework/game/GameManager.h"
#include "framework/managers/AssetReaders.h"
#include "platform/storage/Assets.h"
#include "skills/slots/SkillBar.h"
#include "skills/slots/SkillBaseController.h"
#include "skills/slots/SkillCoroutineHelper.h"

namespace {

constexpr char Folder[] = "Skills";

/// A number that is left out is 0.
SkillData ReadValues(const JsonNode& node, SkillType type) {
    return {.skillType = type,
            .skillLevel = node["skillLevel"].Int(),
            .coolDown = node["coolDown"].Float(0),
            .value = node["value"].Float(0),
            .count = node["count"].Int(0),
            .skillEffectTime = node["skillEffectTime"].Float(0),
            .isPurchased = node["isPurchased"].Bool(false)};
}

}  // namespace

SkillScriptable::SkillScriptable(const JsonNode& asset)
    : skillPrefab{asset["skillPrefab"].String()},
      skillIcon{asset["skillIcon"].String()},
      skillChestIcon{asset["skillChestIcon"].String(skillIcon.name)},
      skillBoxSprite{asset["skillBoxSprite"].String(skillIcon.name)},
      skillBoxText(asset["skillBoxText"].String()),
      skillBoxTextLineSpacing(asset["skillBoxTextLineSpacing"].Float()),
      skillBoxTextFontSize(asset["skillBoxTextFontSize"].Int()),
      skillData(ReadValues(asset["skillData"], ReadEnum<SkillType>(asset["skillType"]))),
      upgradeValues(ReadValues(asset["upgradeValues"], skillData.skillType)) {}

std::vector<SkillScriptable> SkillScriptable::LoadAll() {
    std::vector<SkillScriptable> definitions;
    for (const std::string& name : Assets::List(Folder))
        definitions.emplace_back(Assets::Load(std::string(Folder) + '/' + name));
    std::ranges::sort(definitions, {},
                      [](const SkillScriptable& skill) { return skill.skillData.skillType; });
    return definitions;
}

void SkillScriptable::Init(const SkillDataPtr& data, SkillBar& skillBar, bool activateImmediately) const {
    SkillCoroutineHelper::Instance();
    skillBar.SetIcon(skillIcon, data);
    const auto setUp = [prefab = skillPrefab, slot = Ref<SkillBar>(skillBar), activateImmediately] {
        SkillBaseController& behaviour = *Instantiate(prefab).GetComponent<SkillBaseController>();
        slot->Initialize(behaviour, activateImmediately);
        behaviour.Initilialize();
        if (activateImmediately) behaviour.OnTaken();
    };

    GameManager& game = GameManager::Instance();
    if (game.IsGameStarted()) {
        setUp();
    } else {
        game.GameStart.Attach(&skillBar, setUp);
    }
}

void SkillScriptable::PurchaseOrUpgrade(::SkillData& record) const {
    if (!record.isPurchased) {
        record.isPurchased = true;
        return;
    }
    record.skillLevel += upgradeValues.skillLevel;
    record.coolDown += upgradeValues.coolDown;
    record.value += upgradeValues.value;
    record.count += upgradeValues.count;
    record.skillEffectTime += upgradeValues.skillEffectTime;
}
