#pragma once

#include "platform/render/effects/ParticleSystem.h"
#include "platform/tween/Tween.h"

/// Tweens one of a system's rates from its present value.
inline void RampEmission(const Ref<ParticleSystem>& system, float ParticleEmission::*rate, float to,
                         float seconds) {
    const auto set = [system, rate](float value) { system->emission.*rate = value; };
    Tween::Between(system->emission.*rate, to, seconds, set).Target(system);
}
