#pragma once

/// The stack boss: imps riding piggyback, the topmost waving a flag.
void RegisterStackBoss();
