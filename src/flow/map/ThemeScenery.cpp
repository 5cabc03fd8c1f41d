/*
 * Whenever `GameInit` is raised, replaces the scenery with the template named after the current
 * colour theme.
 */
#include "flow/map/ThemeScenery.h"

#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/managers/MaterialManager.h"

void ThemeScenery::OnCreate() {
    GameManager::Instance().GameInit.Attach(this, &ThemeScenery::MatchTheme);
}

void ThemeScenery::MatchTheme() {
    const ColorTheme theme = GameManager::Instance().MaterialManager().colorSet.colorTheme;
    const Template wanted{"Scenery " + Varnook::EnumExt::ToString(theme)};
    // Scenery that already fits is kept; this relies on an instance bearing its template's name.
    if (scenery && scenery->name == wanted.name) return;
    Destroy(scenery);
    scenery = Instantiate(wanted, {.parent = GetTransform()});
}
