/*
 * Calls the same ten functions that RegisterShotSkills and RegisterStandingSkills cover between
 * them.
 */
#include "content/skills/Skills.h"

void RegisterSkills() {
    RegisterArrowRain();
    RegisterFireTrack();
    RegisterFreeze();
    RegisterInfantry();
    RegisterLightOrb();
    RegisterLightning();
    RegisterPoison();
    RegisterSpikeLog();
    RegisterSteelMace();
    RegisterSupportSkills();
}
