#pragma once

#include "skills/slots/SkillBaseController.h"

/// INFANTRY: sends a walking bomb up the road, from the path node nearest to this object.
class MinionSpawner : public SkillBaseController {
public:
    void Initilialize() override;
    void ActivateSkill(Callback onCompleteCallback) override;
    /// Places one unit on the mark, and completes.
    void Init();

    Ref<SceneObject> particle;  ///< The mark.

private:
    void PlaceMark();
    void HideMark() { particle->SetActive(false); }
};
