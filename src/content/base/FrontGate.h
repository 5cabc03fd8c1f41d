#pragma once

/// Registers "FrontGate", a breakable palisade that the object factory can make. The scene has none.
void RegisterFrontGate();
