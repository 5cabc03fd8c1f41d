/*
 * Registers the templates and the main scene, and finds out which templates the skills, ordinary
 * enemies and bosses add by comparing the registered names before and after.
 */
#include "content/Content.h"

#include <algorithm>

#include "content/MainScene.h"
#include "content/base/FrontGate.h"
#include "content/bosses/Bosses.h"
#include "content/enemies/OrdinaryEnemies.h"
#include "content/launcher/Bows.h"
#include "content/particles/ParticleTemplates.h"
#include "content/pickups/Pickups.h"
#include "content/skills/Skills.h"
#include "content/ui/Interface.h"
#include "content/world/World.h"
#include "platform/scene/Templates.h"

std::vector<std::string> RegisterContent() {
    RegisterParticles();
    RegisterBows();
    RegisterFrontGate();
    RegisterPickups();
    // Whatever is registered between the two calls of `Names` counts as tuned, so a new reader of
    // those files belongs between them and everything else outside.
    const std::vector<std::string> before = Templates::Names();
    RegisterSkills();
    RegisterOrdinaryEnemies();
    RegisterBosses();
    std::vector<std::string> tuned = Templates::Names();
    std::erase_if(tuned,
                  [&](const std::string& name) { return std::ranges::find(before, name) != before.end(); });
    RegisterWorld();
    RegisterInterface();
    Templates::RegisterScene("Main", BuildMainScene);
    return tuned;
}
