#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

class Image;
class Text;

/// The experience bar. Orbs fill it, and a full bar raises `OnExperienceFull` once the finger is lifted
/// and time runs.
class ExperienceController : public GameComponent {
public:
    /// Once in a scene, when the chapter's record has been read.
    void Init();
    /// Ends a level-up, so that the next orb may start another.
    void OnSkillUpgradedOrPurchased();
    /// 1 is a full bar. It goes on growing while a level-up waits.
    float FillAmount() const { return fillAmount; }

    void OnFixedUpdate() override;

    Ref<Text> experienceLevelText;
    Ref<Image> experienceLevelFillImage;

private:
    void SetFields();
    void UpdateExperienceValues();
    void OnExperienceCollect();
    void OnExperienceFull();
    Sequence WaitForTimeScaleIE();
    void StoreFill();

    std::vector<float> experienceFunnel;  ///< The bars that each wave of a chapter fills.
    float fillAmount = 0;
    float fillAddAmount = 0;  ///< For each orb.
    int experienceLevel = 1;
    bool showSkillPopUp = true;  ///< False from a full bar until a skill is chosen.
};
