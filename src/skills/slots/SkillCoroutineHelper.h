#pragma once

#include "platform/scene/SceneObject.h"

/// A hidden object that stays active, for a skill's sequences that must outlast the skill's own object.
class SkillCoroutineHelper : public GameComponent {
public:
    static SkillCoroutineHelper& Instance();
};
