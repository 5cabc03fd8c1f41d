#pragma once

#include <memory>
#include <string>

#include "platform/math/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FrameStats.h"
#include "platform/render/Texture.h"

struct DisplayOptions {
    enum class Mode {
        Offscreen,
        Window,
        WindowIfPossible,  ///< Offscreen on a machine without a display.
    };

    Mode mode = Mode::Offscreen;
    std::string title;
    // Of the window. Pictures are always of the size of `Screen`.
    int width = 1;
    int height = 1;
    bool shrinkToFitDesktop = false;
    /// A taller window is the same screen with finer pixels: fitting the screen to it scales the dots per
    /// inch with its height, as a launch at that size does.
    bool dpiFollowsHeight = false;
};

/// Draws the running engine's scene, in a window or offscreen. It may outlive any number of engines. One
/// exists at a time.
class Display {
public:
    /// Throws `std::runtime_error`, with a sentence for the user, without a display or a usable driver.
    explicit Display(const DisplayOptions& options = {});
    ~Display();

    /// Draws a picture of the size of `Screen`. Offscreen it returns when the picture is finished, so the
    /// call can be timed.
    FrameStats Draw();
    /// Has the driver compile now what the loaded scene's cameras are likely to need, and loads the texture
    /// of its effects. Otherwise each of them holds up the first frame that shows it.
    void Rehearse(const TexturePtr& effectTexture = {});
    /// Rehearses one kind of material before each picture after the first, so that the launch waits for
    /// none of it. A picture that needs a kind not yet rehearsed compiles it itself.
    void RehearseAfterLaunch(const TexturePtr& effectTexture = {});
    /// The last picture drawn.
    Bitmap Capture() const;

    bool HasWindow() const;
    /// Makes `Screen` as large as fits the window without growing wide; bars fill the rest.
    void FitScreenToWindow() const;
    /// Shows the last picture drawn in the window.
    void Present();
    /// From shares of the window's size, measured from its top-left corner, to a position on `Screen`.
    Vec2 ToScreenPoint(Vec2 windowShare) const;
    /// In the units of the mouse's position, which on a dense display are larger than pixels.
    Vec2 WindowSize() const;

    /// The part of a window of that many pixels that `Screen` takes.
    static Rect ScreenAreaIn(int windowWidth, int windowHeight);
    /// Tells the player why the game cannot go on, in a small window of its own, and returns when it is
    /// closed. Needs no `Display`. False where no window can be shown.
    static bool ShowError(const std::string& title, const std::string& text);

private:
    struct Parts;

    void RehearseNextPart();
    Vec2 WindowPixels() const;
    Rect ScreenArea() const;

    std::unique_ptr<Parts> parts;
};
