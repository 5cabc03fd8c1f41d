#pragma once

/// Registers the template of each skill, and those of what the skills create.
void RegisterSkills();

// The families that make it up.
void RegisterArrowRain();
void RegisterFireTrack();
void RegisterFreeze();
void RegisterInfantry();
void RegisterLightOrb();
void RegisterLightning();
void RegisterPoison();
void RegisterSpikeLog();
void RegisterSteelMace();
void RegisterSupportSkills();
