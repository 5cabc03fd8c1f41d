#include "content/Content.h"

#include "content/MainScene.h"
#include "content/base/FrontGate.h"
#include "content/bosses/bottle/BottleBossTemplates.h"
#include "content/bosses/goblin/GoblinTemplates.h"
#include "content/bosses/golem/GolemTemplates.h"
#include "content/bosses/mole/MoleTemplates.h"
#include "content/bosses/pangolier/PangolierTemplates.h"
#include "content/bosses/pieced/PiecedBossTemplates.h"
#include "content/bosses/slime/SlimeTemplate.h"
#include "content/bosses/spartan/SpartanTemplates.h"
#include "content/bosses/stack/StackBossTemplate.h"
#include "content/bosses/wizard/WizardTemplates.h"
#include "content/bosses/worm/WormTemplates.h"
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
    RegisterPiecedBosses();
    RegisterStackBoss();
    RegisterSlimeBoss();
    RegisterWizard();
    RegisterGolem();
    RegisterBottleBoss();
    RegisterGoblinBoss();
    RegisterSpartanBoss();
    RegisterWormBoss();
    RegisterPangolierBoss();
    RegisterMoleBoss();
    RegisterWorld();
    RegisterInterface();
    Templates::RegisterScene("Main", BuildMainScene);
}
