/*
 * Calls five families, each of which registers its own templates.
 */
#include "content/skills/ShotSkills.h"

void RegisterShotSkills() {
    RegisterFireTrack();
    RegisterLightning();
    RegisterSteelMace();
    RegisterFreeze();
    RegisterPoison();
}
