/*
 * Reads skill definitions from JSON assets and turns an owned record into a working slot. Loading
 * passes each number through a range, separately for the starting record and for one upgrade's
 * change. `Init` fills the slot with icon and record at once, but creates the behaviour only when
 * the game has started. `PurchaseOrUpgrade` changes the caller's record, not the definition, so a
 * new chapter can start from the original numbers.
 */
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

/// What a record's numbers may be, least and most.
struct ValueLimits {
    Vec2 skillLevel, coolDown, value, count, skillEffectTime;
};

/// Well within what a chapter's save keeps of a record, so that the numbers stay there after every
/// upgrade that a chapter brings. A count is of bodies, each in play at once: an orb, a spear, a strike.
constexpr ValueLimits StartLimits{.skillLevel = {0, 10},
                                  .coolDown = {0, 60},
                                  .value = {0, 100},
                                  .count = {0, 20},
                                  .skillEffectTime = {0, 30}};
/// One upgrade's change. Only a cooldown shrinks.
constexpr ValueLimits UpgradeLimits{.skillLevel = {0, 5},
                                    .coolDown = {-10, 10},
                                    .value = {0, 10},
                                    .count = {0, 5},
                                    .skillEffectTime = {0, 5}};

/// The text of a skill's box, in canvas units: smaller is unreadable, larger leaves the box.
constexpr Vec2 FontSizes{12, 120};
constexpr Vec2 LineSpacings{0.5f, 3};

// `x` is the least and `y` the most allowed value.
JsonNode Within(const JsonNode& node, Vec2 limits) {
    return node.Within(limits.x, limits.y);
}

/// A number that is left out is 0.
SkillData ReadValues(const JsonNode& node, SkillType type, const ValueLimits& limits) {
    node.Only({"skillLevel", "coolDown", "value", "count", "skillEffectTime", "isPurchased"});
    return {.skillType = type,
            .skillLevel = Within(node["skillLevel"], limits.skillLevel).Int(),
            .coolDown = Within(node["coolDown"], limits.coolDown).Float(0),
            .value = Within(node["value"], limits.value).Float(0),
            .count = Within(node["count"], limits.count).Int(0),
            .skillEffectTime = Within(node["skillEffectTime"], limits.skillEffectTime).Float(0),
            .isPurchased = node["isPurchased"].Bool(false)};
}

}  // namespace

// The members are initialized in the order of their declaration, and some depend on it: the chest
// icon and box sprite fall back to the name of `skillIcon`, and `upgradeValues` takes its type
// from `skillData`. Moving those declarations would read members that are not yet set.
SkillScriptable::SkillScriptable(const JsonNode& asset)
    : skillPrefab{asset["skillPrefab"].String()},
      skillIcon{asset["skillIcon"].String()},
      skillChestIcon{asset["skillChestIcon"].String(skillIcon.name)},
      skillBoxSprite{asset["skillBoxSprite"].String(skillIcon.name)},
      skillBoxText(asset["skillBoxText"].String()),
      skillBoxTextLineSpacing(Within(asset["skillBoxTextLineSpacing"], LineSpacings).Float()),
      skillBoxTextFontSize(Within(asset["skillBoxTextFontSize"], FontSizes).Int()),
      skillData(ReadValues(asset["skillData"], ReadEnum<SkillType>(asset["skillType"]), StartLimits)),
      upgradeValues(ReadValues(asset["upgradeValues"], skillData.skillType, UpgradeLimits)) {}

std::vector<SkillScriptable> SkillScriptable::LoadAll() {
    std::vector<SkillScriptable> definitions;
    for (const std::string& name : Assets::List(Folder))
        definitions.emplace_back(Assets::Load(std::string(Folder) + '/' + name));
    // Sorting by type makes the order independent of how the files are named or listed.
    std::ranges::sort(definitions, {},
                      [](const SkillScriptable& skill) { return skill.skillData.skillType; });
    return definitions;
}

void SkillScriptable::Init(const SkillDataPtr& data, SkillBar& skillBar, bool activateImmediately) const {
    // Called only so that the helper exists before the skill's behaviour does.
    SkillCoroutineHelper::Instance();
    // Done even before the start tap, so the slot shows its icon and no longer counts as free.
    skillBar.SetIcon(skillIcon, data);
    // The template and the slot reference are captured by value because this may run at
    // `GameStart`, long after `Init` has returned.
    const auto setUp = [prefab = skillPrefab, slot = Ref<SkillBar>(skillBar), activateImmediately] {
        SkillBaseController& behaviour = *Instantiate(prefab).GetComponent<SkillBaseController>();
        slot->Initialize(behaviour, activateImmediately);
        behaviour.Initilialize();
        // `Initialize` has already noted the current level, so a later `OnSaveSkill` at that same
        // level does not report the skill as taken a second time.
        if (activateImmediately) behaviour.OnTaken();
    };

    GameManager& game = GameManager::Instance();
    if (game.IsGameStarted()) {
        setUp();
    } else {
        game.GameStart.Attach(&skillBar, setUp);
    }
}

// The first call only sets the flag and leaves the starting numbers alone. With a cooldown of 10
// and an upgrade of -2, the first call keeps 10, the second gives 8 and the third 6.
void SkillScriptable::PurchaseOrUpgrade(::SkillData& record) const {
    if (!record.isPurchased) {
        record.isPurchased = true;
        return;
    }
    record.skillLevel += upgradeValues.skillLevel;
    // Nothing is clamped here: 3 with an upgrade of -10 becomes -7, and `SkillBar` treats a
    // negative cooldown as 0.
    record.coolDown += upgradeValues.coolDown;
    record.value += upgradeValues.value;
    record.count += upgradeValues.count;
    record.skillEffectTime += upgradeValues.skillEffectTime;
}
