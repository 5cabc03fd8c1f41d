#pragma once

/// The golem, its ragdoll, "RollingStone" and "RollingStone Parts".
void RegisterGolemBoss();
