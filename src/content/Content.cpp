#include "content/Content.h"

#include "content/MainScene.h"
#include "content/particles/ParticleTemplates.h"
#include "platform/scene/Templates.h"

void RegisterContent() {
    RegisterParticles();
    Templates::RegisterScene("Main", BuildMainScene);
}
