#pragma once

/// Registers the templates of the skills that a throw sets off, and of their effects.
void RegisterShotSkills();

// The families that make it up.
void RegisterFireTrack();
void RegisterLightning();
void RegisterSteelMace();
void RegisterFreeze();
void RegisterPoison();
