/*
 * Hands out one shared helper, created on first use and kept in a static reference.
 */
#include "skills/slots/SkillCoroutineHelper.h"

#include "framework/scene/CreateOnFirstUse.h"

SkillCoroutineHelper& SkillCoroutineHelper::Instance() {
    static Ref<SkillCoroutineHelper> instance;
    return CreateOnFirstUse(instance, [](SkillCoroutineHelper&) {});
}
