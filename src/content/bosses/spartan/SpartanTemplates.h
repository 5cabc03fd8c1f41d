#pragma once

/// The Spartan boss, his ragdoll, and "ShieldWing 1" and "ShieldWing 2", which his cracked shields become.
void RegisterSpartanBoss();
