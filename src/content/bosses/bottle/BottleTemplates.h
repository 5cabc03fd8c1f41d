#pragma once

/// The boss, its ragdoll, "MagicBottle", "MagicBottleBomb" and "MagicBottleBomb Parts".
void RegisterBottleBoss();
