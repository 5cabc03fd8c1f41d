/*
 * Calls five families, each of which registers its own templates.
 */
#include "content/skills/StandingSkills.h"

void RegisterStandingSkills() {
    RegisterArrowRain();
    RegisterSpikeLog();
    RegisterInfantry();
    RegisterLightOrb();
    RegisterSupportSkills();
}
