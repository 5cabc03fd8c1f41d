#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/types/SkillData.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Sprite.h"

class JsonNode;
class SkillBar;

/// The definition of one skill: a file in assets/Skills.
class SkillScriptable {
public:
    /// Those of a skill's keys that are read here. Its templates read the rest.
    static constexpr std::array<std::string_view, 10> Keys{"skillType",
                                                           "skillPrefab",
                                                           "skillIcon",
                                                           "skillChestIcon",
                                                           "skillBoxSprite",
                                                           "skillBoxText",
                                                           "skillBoxTextFontSize",
                                                           "skillBoxTextLineSpacing",
                                                           "skillData",
                                                           "upgradeValues"};

    explicit SkillScriptable(const JsonNode& asset);
    /// Every definition, in the order of `SkillType`.
    static std::vector<SkillScriptable> LoadAll();

    /// Sets an owned skill up in its slot: now or, before the start tap, when play starts.
    /// `activateImmediately` is for a skill that has just been obtained.
    void Init(const SkillDataPtr& data, SkillBar& skillBar, bool activateImmediately) const;
    /// Buys this skill's record or, when it is owned already, upgrades it.
    void PurchaseOrUpgrade(::SkillData& record) const;

    /// The record a new chapter starts from.
    const ::SkillData& SkillData() const { return skillData; }
    /// What one upgrade adds.
    const ::SkillData& UpgradeValues() const { return upgradeValues; }
    const Template& SkillPrefab() const { return skillPrefab; }
    const Sprite& SkillIcon() const { return skillIcon; }
    const Sprite& SkillChestIcon() const { return skillChestIcon; }
    const Sprite& SkillBoxSprite() const { return skillBoxSprite; }
    const std::string& SkillBoxText() const { return skillBoxText; }
    float SkillBoxTextLineSpacing() const { return skillBoxTextLineSpacing; }
    int SkillBoxTextFontSize() const { return skillBoxTextFontSize; }

private:
    Template skillPrefab;  ///< Its root carries the behaviour.
    Sprite skillIcon;
    Sprite skillChestIcon;
    Sprite skillBoxSprite;
    std::string skillBoxText;
    float skillBoxTextLineSpacing;
    int skillBoxTextFontSize;
    ::SkillData skillData;
    ::SkillData upgradeValues;
};
