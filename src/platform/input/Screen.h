#pragma once

#include "platform/core/EngineService.h"
#include "platform/math/Math.h"

/// The area the game is drawn in, in pixels. The window sets it; a pillar-boxed window's bars are no
/// part of it.
class Screen : public EngineService<Screen> {
public:
    Screen(int pixelsWide, int pixelsHigh, float dotsPerInch) : dpi(dotsPerInch) {
        Resize(pixelsWide, pixelsHigh);
    }

    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Dpi() { return Current().dpi; }
    /// Counts the changes of size, so that what is laid out for one size can tell when to lay out again.
    static int SizeChanges() { return Current().sizeChanges; }

    /// Never less than one pixel each way, so ratios stay finite.
    static void SetSize(int pixelsWide, int pixelsHigh) { Current().Resize(pixelsWide, pixelsHigh); }
    static void SetDpi(float dotsPerInch) { Current().dpi = dotsPerInch; }

private:
    void Resize(int pixelsWide, int pixelsHigh) {
        const int newWidth = std::max(pixelsWide, 1);
        const int newHeight = std::max(pixelsHigh, 1);
        if (newWidth != width || newHeight != height) ++sizeChanges;
        width = newWidth;
        height = newHeight;
    }

    int width = 0;
    int height = 0;
    int sizeChanges = 0;
    float dpi;
};
