#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct EngineOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;  ///< Where saves live. Empty means the user's own.
    int screenWidth = 540;
    int screenHeight = 1170;
    float dpi = 200;
    bool useDevices = false;  ///< Sound, vibration, the system's language and its browser. Off in tests.
};

/// Owns every service of the platform layer and runs the frame. It neither draws nor paces, so the same
/// loop serves a window, an offscreen picture and a run with no drawing. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Replaces the scene at once. Game code asks through `Scene::Load` instead.
    void LoadScene(const std::string& name);

    /// Runs one frame of that many real seconds.
    void RunFrame(float seconds);

private:
    struct Services;

    void RunFixedStep();
    void UnloadScene(bool persistentToo);

    std::unique_ptr<Services> services;
};
