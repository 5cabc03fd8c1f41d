#pragma once

/// Static state that belongs to one engine. Declare an `EngineReset` beside it, at namespace scope: its
/// function runs whenever an engine has ended, so the next one starts as a fresh launch does.
class EngineReset {
public:
    using Reset = void (*)();

    explicit EngineReset(Reset reset);

    static void RunAll();
};
