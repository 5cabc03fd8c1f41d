/*
 * Moves a single spark to the object that touched the wall and replays it there.
 */
#include "flow/dormant/Wall.h"

#include "platform/render/effects/ParticleSystem.h"

void Wall::OnFirstFrame() {
    particle = sparkParticle->GetComponent<ParticleSystem>();
}

void Wall::OnInteractEnter(SceneObject& obj) {
    sparkParticle->GetTransform().SetPosition(obj.GetTransform().Position());
    sparkParticle->SetActive(true);
    particle->Play();
}
