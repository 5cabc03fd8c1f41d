#include "content/Content.h"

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

void RegisterContent() {
    RegisterParticles();
    RegisterBows();
    RegisterFrontGate();
    RegisterPickups();
    RegisterSkills();
    RegisterOrdinaryEnemies();
    RegisterBosses();
    RegisterWorld();
    RegisterInterface();
    Templates::RegisterScene("Main", BuildMainScene);
}
