/*
 * Copies the node list gathered by OnValidate into the map's controller, so nodes added since then
 * are missed until it runs again.
 */
#include "flow/authoring/PathVisualizer.h"

#include "flow/map/LevelController.h"
#include "foundation/scene/ComponentExt.h"

void PathVisualizer::OnValidate() {
    children = Varnook::ComponentExt::GetChildrenTransforms(this);
}

void PathVisualizer::SetEnemyPoints() const {
    GetComponentInParent<LevelController>()->pathPoints = children;
}

void PathVisualizer::SetMinionPoints() const {
    GetComponentInParent<LevelController>()->minionPathPoints = children;
}
