#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/LaunchOptions.h"
#include "content/Content.h"
#include "content/TemplateWarmUp.h"
#include "content/particles/ParticleAtlas.h"
#include "platform/window/MainLoop.h"

namespace {

void Play(const LaunchOptions& options) {
    Display display(options.display);
    Engine engine(options.engine);
    if (display.HasWindow()) display.FitScreenToWindow();
    RegisterContent();
    TemplateWarmUp::Begin();
    engine.LoadScene("Main");
    display.RehearseAfterLaunch(ParticleAtlas());

    MainLoop(engine, display).Run(options.frames);
    if (options.screenshot.empty()) return;
    display.Draw();
    display.Capture().SavePng(options.screenshot);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        if (const auto options = LaunchOptions::Parse(argumentCount, arguments)) Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
