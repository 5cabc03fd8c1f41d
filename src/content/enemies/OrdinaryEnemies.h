#pragma once

/// Registers each ordinary enemy's template and its ragdoll's.
void RegisterOrdinaryEnemies();
