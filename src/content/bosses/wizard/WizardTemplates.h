#pragma once

/// The wizard, its ragdoll, "Stone" and "BreakableStone".
void RegisterWizardBoss();
