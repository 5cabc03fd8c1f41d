#pragma once

/// Every boss, with its ragdoll and its props. Each has a folder, in which a `...Figure` is how it looks and
/// moves, and the `...Templates` wire that to its rules and to its numbers in assets/enemies.
void RegisterBosses();
