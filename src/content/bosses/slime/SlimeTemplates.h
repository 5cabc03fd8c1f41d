#pragma once

/// The slime and its ragdoll. "segments" in its tuning lists its sizes, from health 1 upward.
void RegisterSlimeBoss();
