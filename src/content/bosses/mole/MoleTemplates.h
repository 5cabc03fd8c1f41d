#pragma once

/// The mole, its ragdoll and its dynamite.
void RegisterMoleBoss();
