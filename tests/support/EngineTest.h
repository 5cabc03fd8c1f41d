#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/core/MessageLog.h"
#include "platform/math/Math.h"
#include "platform/scene/Scene.h"
#include "platform/storage/TemporaryFolder.h"

/// How long every test waits for a clip still being made.
constexpr std::chrono::minutes TestPatience{1};

/// A real engine without a window, with a fixed seed, an empty scene and a fresh data folder. Any error
/// left in the log fails the test.
class EngineTest : public testing::Test {
protected:
    /// One fixed step a frame.
    static constexpr float FrameSeconds = 0.02f;

    EngineTest() { RestartEngine(); }
    ~EngineTest() override;

    /// As quitting and launching again does: the data folder stays.
    void RestartEngine();

    void RunFrames(int count = 1);
    /// In real seconds.
    void RunSeconds(float seconds);
    /// False when `condition` still fails after `limitSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// For a test that expects errors.
    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

    MessageLog::Capture log;
    TemporaryFolder dataFolder;
    std::optional<Engine> engine;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Vec3& vector, std::ostream* out);
}  // namespace glm
