#pragma once

/// Registers the templates of the skills that need no shot to set them off, and of what they create.
void RegisterStandingSkills();

// The families that make it up.
void RegisterArrowRain();
void RegisterSpikeLog();
void RegisterInfantry();
void RegisterLightOrb();
void RegisterSupportSkills();
