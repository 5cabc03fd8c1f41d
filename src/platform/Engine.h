#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/FolderLock.h"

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
    /// Claims `options.dataFolder`, unless given it already claimed (`DataFolder::Claim`).
    explicit Engine(const EngineOptions& options, std::optional<FolderLock> claimedFolder = std::nullopt);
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
