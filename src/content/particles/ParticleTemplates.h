#pragma once

/// Registers a template for each `ParticleType` but `Default`, under the kind's name. A one-off effect is
/// over before the game removes it.
void RegisterParticles();

// The families that make it up.
void RegisterBlastParticles();
void RegisterDebrisParticles();
void RegisterRewardParticles();
