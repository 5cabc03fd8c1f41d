#pragma once

/// The worm boss, its ragdoll, its egg and the egg's broken shell.
void RegisterWormBoss();
