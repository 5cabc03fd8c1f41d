#pragma once

/// The pangolier and its ragdoll.
void RegisterPangolierBoss();
