/*
 * Finds what a wave left behind by comparing object identifiers at each win with two marks: the
 * newest at scene load and the newest at the last win. OnSceneLoaded has to set both before the
 * first OnWin.
 */
#include "checks/LeftoverCheck.h"

#include "framework/hub/ActionManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"
#include "skills/slots/SkillBaseController.h"
#include "skills/slots/SkillCoroutineHelper.h"

namespace {

int NewestObject() {
    return Scene::Objects().back()->Id();
}

/// The skills, their helper, the fire track's pool and an upgraded bow stay for the rest of their chapter.
bool IsMeantToStay(const SceneObject& object) {
    return object.GetComponentInParent<SkillBaseController>() ||
           object.GetComponent<SkillCoroutineHelper>() || object.name == "FireParticles" ||
           &object == &ActionManager::BowRenderer()->Object();
}

}  // namespace

void LeftoverCheck::OnSceneLoaded() {
    newestAtLoad = newestAtLastWin = NewestObject();
}

void LeftoverCheck::OnWin() {
    for (const auto& object : Scene::Objects()) {
        // With 100 at load and 150 at the last win, only 101 to 150 are looked at. The first win
        // looks at none, as both marks are still equal.
        if (object->Id() <= newestAtLoad || object->Id() > newestAtLastWin) continue;
        const auto parent = object->GetTransform().Parent();
        // A child of another new object is left out, so that a branch goes by its top alone.
        const bool isPartOfAnother = parent && parent->Object().Id() > newestAtLoad;
        if (!isPartOfAnother && !IsMeantToStay(*object)) names.insert(object->name);
    }
    newestAtLastWin = NewestObject();
}
