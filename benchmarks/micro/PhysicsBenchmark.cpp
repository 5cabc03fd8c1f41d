/*
 * Times frames of one fixed step each, in which 200, 400 or 800 capsules move among twenty sphere
 * triggers. All are strewn over the same area, 6 by 24, so a larger count also means a denser
 * crowd.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/time/Time.h"

namespace {

/// One fixed step with that many walking colliders among twenty triggers.
void CrowdAmongTriggers(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    Engine engine({.dataFolder = dataFolder.Path()});
    const auto scatter = [](const char* name) -> SceneObject& {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition({Random::Range(-3.f, 3.f), 1, Random::Range(2.f, 26.f)});
        return object;
    };
    for (int i = 0; i < 20; ++i) scatter("Trigger").AddComponent<SphereCollider>().isTrigger = true;
    std::vector<Ref<Transform>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        crowd.emplace_back(scatter("Walker").AddComponent<CapsuleCollider>(0.3f, 1.4f).GetTransform());
    }

    Vec3 stride{0, 0, 0.05f};
    for (auto _ : state) {
        // The sign flips before each move, so the steps alternate between -0.05 and +0.05 in z.
        // The crowd stays where it was strewn however many iterations run.
        stride = -stride;
        for (const auto& walker : crowd) walker->SetPosition(walker->Position() + stride);
        engine.RunFrame(Time::FixedDeltaTime);
    }
}
BENCHMARK(CrowdAmongTriggers)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
