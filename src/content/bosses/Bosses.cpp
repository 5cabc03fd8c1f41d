/*
 * Gathers the bosses' registration into one call. Each included header contributes one register
 * function, called here once, so a boss added in a new folder takes both an include and a line in
 * the body; without that line its templates stay unregistered.
 */
#include "content/bosses/Bosses.h"

#include "content/bosses/bottle/BottleTemplates.h"
#include "content/bosses/goblin/GoblinTemplates.h"
#include "content/bosses/golem/GolemTemplates.h"
#include "content/bosses/mole/MoleTemplates.h"
#include "content/bosses/pangolier/PangolierTemplates.h"
#include "content/bosses/pieced/PiecedTemplates.h"
#include "content/bosses/slime/SlimeTemplates.h"
#include "content/bosses/spartan/SpartanTemplates.h"
#include "content/bosses/stack/StackTemplates.h"
#include "content/bosses/wizard/WizardTemplates.h"
#include "content/bosses/worm/WormTemplates.h"

void RegisterBosses() {
    RegisterPiecedBosses();
    RegisterStackBoss();
    RegisterSlimeBoss();
    RegisterWizardBoss();
    RegisterGolemBoss();
    RegisterBottleBoss();
    RegisterGoblinBoss();
    RegisterSpartanBoss();
    RegisterWormBoss();
    RegisterPangolierBoss();
    RegisterMoleBoss();
}
