#pragma once

/// What one picture cost, shadows included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};
