/*
 * Turns the listed particle systems on and off through their emission rates, using the stored
 * rates for on and zero for off; a win and a failure both turn them off.
 */
#include "flow/dormant/FeverArrowParticle.h"

#include "framework/game/GameManager.h"
#include "platform/render/effects/ParticleSystem.h"

void FeverArrowParticle::OnFirstFrame() {
    GameManager& game = GameManager::Instance();
    game.GameWin.Attach(this, &FeverArrowParticle::EndFever);
    game.GameFail.Attach(this, &FeverArrowParticle::EndFever);
}

void FeverArrowParticle::SetFever(bool on) {
    for (const FeverParticle& entry : particles) {
        entry.particle->emission.rateOverTime = on ? entry.rateOverTime : 0;
        entry.particle->emission.rateOverDistance = on ? entry.rateOverDistance : 0;
    }
}
