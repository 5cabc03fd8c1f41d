/*
 * Registers the effects of all three families in one call.
 */
#include "content/particles/ParticleTemplates.h"

void RegisterParticles() {
    RegisterBlastParticles();
    RegisterDebrisParticles();
    RegisterRewardParticles();
}
