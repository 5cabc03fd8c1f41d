#include <cstdlib>
#include <exception>
#include <optional>

#include <fmt/core.h>

#include "app/LaunchOptions.h"
#include "content/Content.h"
#include "content/ContentCheck.h"
#include "content/TemplateWarmUp.h"
#include "content/particles/ParticleAtlas.h"
#include "platform/storage/DataFolder.h"
#include "platform/window/MainLoop.h"

namespace {

void Play(const LaunchOptions& options) {
    // Before the window opens: a copy that may not have the saves, or content that cannot be played, shows
    // nothing but its reason.
    FolderLock saves = DataFolder::Claim(options.engine.dataFolder);
    ContentCheck::All();
    Display display(options.display);
    Engine engine(options.engine, std::move(saves));
    if (display.HasWindow()) display.FitScreenToWindow();
    // The enemies' and skills' files are read by their templates, which the warm-up builds first: a damaged
    // one closes the window within a second of the launch, and its reason is shown instead.
    TemplateWarmUp::Begin(RegisterContent());
    engine.LoadScene("Main");
    display.RehearseAfterLaunch(ParticleAtlas());

    MainLoop(engine, display).Run(options.frames);
    if (options.screenshot.empty()) return;
    display.Draw();
    display.Capture().SavePng(options.screenshot);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    std::optional<LaunchOptions> options;
    try {
        options = LaunchOptions::Parse(argumentCount, arguments);
        if (options) Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // A player who started the game from its icon sees no terminal. A run for a picture wants no window.
        if (options && options->display.mode == DisplayOptions::Mode::Window)
            Display::ShowError(options->display.title, error.what());
        return EXIT_FAILURE;
    }
}
