#pragma once

/// Empties the lists and, unlike `clear`, gives their memory back. For a destroyed component that stays in
/// memory until its scene unloads, and would keep everything that it has handles to.
template <class... Lists>
void FreeAll(Lists&... lists) {
    (Lists().swap(lists), ...);
}
