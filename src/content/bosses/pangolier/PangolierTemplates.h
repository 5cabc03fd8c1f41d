#pragma once

/// Registers the pangolier and its ragdoll.
void RegisterPangolierBoss();
