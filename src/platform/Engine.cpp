/*
 * Builds the platform services as one block, runs them in a fixed order each frame, and tears a
 * scene down when it is replaced or the engine ends. A frame starts the clock and the input, sets
 * up new objects, takes the fixed steps, runs the per-frame updates and then deletes what was
 * doomed. A scene that game code has requested is loaded only after that, when the updates have
 * returned and no longer rely on the old objects.
 */
#include "platform/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/animation/AnimationPlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/EngineReset.h"
#include "platform/core/Random.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Callbacks.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsReceivers.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/StoreReview.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/drawing/InterfaceAtlas.h"

namespace {

/// Without this the process stays as large as its busiest scene ever made it.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    // The argument is the slack to leave at the top of the heap, here none. With other C libraries
    // the function does nothing.
    malloc_trim(0);
#endif
}

}  // namespace

/// In order of construction: each may use those above it.
struct Engine::Services {
    // A lock that the caller already holds is moved in; `options.dataFolder` is claimed only when
    // there is none.
    Services(const EngineOptions& options, std::optional<FolderLock> claimedFolder)
        : screen(options.screenWidth, options.screenHeight, options.dpi),
          dataFolder(claimedFolder ? std::move(*claimedFolder) : DataFolder::Claim(options.dataFolder)),
          audio(options.useDevices),
          haptics(options.useDevices),
          device(options.useDevices) {
        Random::SeedSource(options.seed);
    }

    // Members are destroyed in reverse order, so the clock outlives the other services.
    Clock clock;
    Screen screen;
    InputQueue input;
    DataFolder dataFolder;
    Preferences preferences;
    AudioListener audio;
    Haptics haptics;
    Device device;
    RemoteConfig remoteConfig;
    MobileAnalytics mobileAnalytics;
    StoreReview storeReview;
    AdNetwork ads;
    RenderWorld renderWorld;
    PhysicsWorld physics;
    InterfaceAtlas interfaceAtlas;
    EventSystem eventSystem;
    TemplateRegistry templates;
    Scene scene;
    Scheduler scheduler;
    TweenRunner tweens;
    AnimationPlayer animation;
};

Engine::Engine(const EngineOptions& options, std::optional<FolderLock> claimedFolder)
    : services(std::make_unique<Services>(options, std::move(claimedFolder))) {}

// Persistent objects go too. The objects are deleted here, in the body, because `services` is
// released only after it ends, so their destructors still find the services alive.
Engine::~Engine() {
    UnloadScene(true);
    services->scene.DeleteAllLeftBehind();
    EngineReset::RunAll();
}

void Engine::LoadScene(const std::string& name) {
    UnloadScene(false);
    services->templates.BuildScene(name);
}

// The objects are freed last, after the scheduler and the tweens have left the scene, so neither
// has to leave it with its objects already gone.
void Engine::UnloadScene(bool persistentToo) {
    services->scene.DestroyObjects(persistentToo);
    services->scheduler.LeaveScene();
    services->tweens.LeaveScene();
    services->scene.FreeDestroyed();
}

void Engine::RunFrame(float seconds) {
    Services& all = *services;
    all.clock.BeginFrame(seconds);
    all.input.BeginFrame();
    all.scene.RunFirstFrames();
    all.ads.BeginFrame(all.clock.realDelta);
    all.eventSystem.RunFrame();

    // The clock decides how many fixed steps fit, which may be none in a short frame. A step that
    // makes the scene leave also ends the loop, so no further step runs in a scene on its way out.
    while (!all.scene.IsLeaving() && all.clock.BeginFixedStep()) {
        RunFixedStep();
        all.clock.EndFixedStep();
    }

    all.scene.RunUpdates();
    all.scheduler.RunFrame();
    all.tweens.RunFrame();
    all.animation.RunFrame();

    // What this frame created is set up before it is first drawn.
    all.scene.RunFirstFrames();
    all.scene.DestroyDoomed();
    // Trimming walks the heap, so it is done only in frames that deleted something.
    if (all.scene.DeleteSomeLeftBehind()) ReturnFreedMemory();

    if (const auto next = all.scene.TakeRequestedScene()) {
        RunGuarded(nullptr, [&] { LoadScene(*next); });
        // Without this second call the new scene's objects would be drawn once before their setup.
        all.scene.RunFirstFrames();
    }

    all.audio.RunFrame(all.clock.realDelta);
    all.preferences.EndFrame(seconds);  // Uncapped: slow frames must not put off the save.
    all.dataFolder.ReportFailure();
}

// Fixed updates and tweens come before physics, so the step works with what they have just set.
// The scheduler comes after it, so what it runs sees the result of the same step.
void Engine::RunFixedStep() {
    services->scene.RunFixedUpdates();
    services->tweens.RunFixedStep();
    services->physics.RunFixedStep();
    services->scheduler.RunFixedStep();
}
