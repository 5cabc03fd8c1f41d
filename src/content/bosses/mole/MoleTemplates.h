#pragma once

/// Registers the mole, its ragdoll and its dynamite.
void RegisterMoleBoss();
