#pragma once

/// The slime boss: a crowned jelly. "segments" in its tuning lists its sizes, from health 1 upward.
void RegisterSlimeBoss();
