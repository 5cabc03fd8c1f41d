#pragma once

#include <span>
#include <vector>

#include "framework/types/SkillData.h"
#include "skills/rewards/PickupPanel.h"

class Image;
class Text;

/// Opened by a chest: shows three skills, and gives the first for nothing or all for an advertisement.
/// With nothing to offer it opens all the same, shows no skill, and either button takes nothing.
class ChestPanel : public PickupPanel {
public:
    ChestPanel() : PickupPanel(CollectableItemType::Chest) {}

    /// The chapter's own records. An owned skill comes first when one was drawn.
    const std::vector<SkillDataPtr>& Offers() const { return skillDatas; }

    /// Where one offer is shown.
    struct Holder {
        Ref<Transform> root;
        Ref<Image> icon;
        Ref<Text> name;
    };
    std::vector<Holder> holders;

private:
    void Offer() override;
    void OnFreeButton() override;
    void OnAdButton() override;

    void DrawOffers();
    void ShowOffers();
    void RevealTheRest();
    void Take(std::span<const SkillDataPtr> skills);
    void Report(EventMessageType button) const;

    std::vector<SkillDataPtr> skillDatas;
    std::vector<SkillType> skillTypes;  ///< Those of the present offer, in its order, for analytics.
};
