#pragma once

/// The goblin boss, his ragdoll, "Barrel" and "ShatteredBarrel".
void RegisterGoblinBoss();
