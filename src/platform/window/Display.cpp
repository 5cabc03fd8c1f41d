#include "platform/window/Display.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/input/Screen.h"
#include "platform/render/gl/GlRenderer.h"

namespace {

using Mode = DisplayOptions::Mode;

/// Width over height: a tablet held upright.
constexpr float WidestScreen = 0.75f;
constexpr int SmallestWindowSide = 200;
/// The share of the desktop's height that leaves room for the title bar.
constexpr float TallestWindow = 0.94f;
constexpr Color BarColor = Color::Hex(0x141A2B);

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
    std::string names;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string name = SDL_GetVideoDriver(index);
        const bool wouldComplain = name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR");
        if (!ShowsNothing(name) && !wouldComplain) names += name + ",";
    }
    return names;
}

/// SDL's video, started for as long as this lives.
class Video {
public:
    explicit Video(Mode mode) {
        // Where nobody reads events, signals must keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
        // At the normal priority, a driver that the user names in the environment comes first.
        if (mode != Mode::Offscreen && Start(DisplayDrivers(), SDL_HINT_NORMAL)) return;
        if (mode == Mode::Window) throw std::runtime_error("There is no display to open a window on.");
        if (!Start("offscreen", SDL_HINT_OVERRIDE))
            throw std::runtime_error(fmt::format("Drawing could not start ({}).", SDL_GetError()));
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool HasDisplay() const { return !ShowsNothing(SDL_GetCurrentVideoDriver()); }

private:
    static bool Start(const std::string& drivers, SDL_HintPriority priority) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), priority);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return started;
    }
};

/// The message window breaks lines only where the text does. A word too long for a line, such as a path,
/// is broken where the line ends, and one longer than two lines keeps only its start and its end.
std::string Wrapped(std::string_view text, std::size_t lineLength) {
    std::string lines;
    std::size_t column = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view whole = text.substr(start, end - start);
        const std::string abridged = whole.size() <= 2 * lineLength
                                         ? std::string(whole)
                                         : fmt::format("{}...{}", whole.substr(0, lineLength),
                                                       whole.substr(whole.size() - lineLength + 3));
        std::string_view word = abridged;
        while (!word.empty()) {
            if (column > 0 && column + 1 + word.size() > lineLength) {
                lines += '\n';
                column = 0;
            } else if (column > 0) {
                lines += ' ';
                ++column;
            }
            const std::string_view piece = word.substr(0, lineLength);
            lines += piece;
            column += piece.size();
            word.remove_prefix(piece.size());
        }
        if (end < text.size() && text[end] == '\n') {
            lines += '\n';
            column = 0;
        }
        start = end + 1;
    }
    return lines;
}

template <class Handle>
Handle* RequireDriver(Handle* handle) {
    if (!handle) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));
    return handle;
}

SDL_Window* OpenWindow(const DisplayOptions& options, bool visible) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Vec2 size(options.width, options.height);
    SDL_Rect desktop;
    if (visible && options.shrinkToFitDesktop && SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        size *= std::min(1.f, desktop.h * TallestWindow / size.y);

    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = RequireDriver(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                        SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                                        static_cast<int>(size.y), SDL_WINDOW_OPENGL | flags));
    if (visible) SDL_SetWindowMinimumSize(window, SmallestWindowSide, SmallestWindowSide);
    return window;
}

}  // namespace

/// In order of construction: each needs those above it.
struct Display::Parts {
    explicit Parts(const DisplayOptions& options)
        : dpiFollowsHeight(options.dpiFollowsHeight),
          video(options.mode),
          window(OpenWindow(options, video.HasDisplay()), SDL_DestroyWindow),
          context(RequireDriver(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext) {}

    bool dpiFollowsHeight;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    GlRenderer renderer;
    /// Of the rehearsal that waits for the first picture.
    std::optional<TexturePtr> rehearsedEffects;
    int nextRehearsedPart = 0;
    bool drewPicture = false;
};

Display::Display(const DisplayOptions& options) : parts(std::make_unique<Parts>(options)) {
    // Adaptive where there is such a thing: a late frame then does not wait for the next refresh.
    if (HasWindow() && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Display::~Display() = default;

FrameStats Display::Draw() {
    if (parts->drewPicture && parts->rehearsedEffects) RehearseNextPart();
    const FrameStats stats = parts->renderer.Draw();
    parts->drewPicture = true;
    if (!HasWindow()) glFinish();
    return stats;
}

void Display::Rehearse(const TexturePtr& effectTexture) {
    parts->renderer.Rehearse(effectTexture);
}

void Display::RehearseAfterLaunch(const TexturePtr& effectTexture) {
    parts->rehearsedEffects = effectTexture;
    parts->nextRehearsedPart = 0;
}

void Display::RehearseNextPart() {
    if (!parts->renderer.RehearsePart(*parts->rehearsedEffects, parts->nextRehearsedPart++))
        parts->rehearsedEffects.reset();
}

Bitmap Display::Capture() const {
    return parts->renderer.Picture().Read();
}

bool Display::ShowError(const std::string& title, const std::string& text) {
    constexpr std::size_t LineLength = 72;
    const std::string lines = Wrapped(text, LineLength);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

bool Display::HasWindow() const {
    return parts->video.HasDisplay();
}

void Display::FitScreenToWindow() const {
    const Vec2 size = ScreenArea().size;
    const int height = static_cast<int>(size.y);
    if (parts->dpiFollowsHeight && height != Screen::Height())
        Screen::SetDpi(Screen::Dpi() * static_cast<float>(height) / static_cast<float>(Screen::Height()));
    Screen::SetSize(static_cast<int>(size.x), height);
}

void Display::Present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    glClear(GL_COLOR_BUFFER_BIT);
    parts->renderer.Picture().CopyTo(0, static_cast<int>(ScreenArea().position.x));
    SDL_GL_SwapWindow(parts->window.get());
}

Vec2 Display::ToScreenPoint(Vec2 windowShare) const {
    return Vec2(windowShare.x, 1 - windowShare.y) * WindowPixels() - ScreenArea().position;
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(parts->window.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::WindowPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(parts->window.get(), &size.x, &size.y);
    return size;
}

Rect Display::ScreenArea() const {
    const glm::ivec2 pixels = WindowPixels();
    return ScreenAreaIn(pixels.x, pixels.y);
}

Rect Display::ScreenAreaIn(int windowWidth, int windowHeight) {
    const int width = std::min(windowWidth, static_cast<int>(windowHeight * WidestScreen));
    return {{(windowWidth - width) / 2, 0}, {width, windowHeight}};
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables in its globals, which the leak check would report once the driver
// was unloaded. Keeping libraries loaded needs no suppression, so a leak of ours is still found.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// SDL opens D-Bus for a real window, and one buffer of that library's is never freed. We never call it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
