#pragma once

/// A key's value is the ASCII code of what it types without Shift.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ',
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
};
// clang-format on

inline constexpr int KeyCodeCount = 128;
