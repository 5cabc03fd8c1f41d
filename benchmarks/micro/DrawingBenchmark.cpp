/*
 * Times whole frames, each one engine step plus one drawn picture, for crowds of 0, 30 and 200
 * figures. The scene is built once, ahead of the loop, so neither building it nor the first
 * picture is timed. The run with 0 figures gives the cost of the bare ground, to set the others
 * against.
 */
#include <benchmark/benchmark.h>

#include "content/enemies/EnemyFigures.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/Scene.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/window/Display.h"

namespace {

constexpr float FrameSeconds = 1 / 60.f;

/// Walkers in rows on bare ground that fills the game camera's view.
void BuildCrowd(int count) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 48;
    camera.GetTransform().SetPositionAndRotation({0, 20, -11}, FromEuler({46, 0, 0}));

    const MeshPtr ground = Shapes::Plane({100, 100}).ToMesh();
    const MaterialPtr grass = Material::Create("Grass", Color::Hex(0x8CC665));
    SceneObject::Create("Ground").AddComponent<MeshRenderer>(ground, grass).castsShadows = false;

    static const Figure walker(ChibiFigure::Design());
    constexpr int Abreast = 8;
    for (int index = 0; index < count; ++index) {
        SceneObject& object = SceneObject::Create("Walker");
        // Rows are centred on x = 0: index 0 stands at x = -3.5 and index 7 at 3.5, both at z = 2,
        // while index 8 starts the next row at z = 3.
        const Vec3 place(index % Abreast - (Abreast - 1) / 2.f, 0, 2 + index / Abreast);
        object.GetTransform().SetPositionAndRotation(place, FromEuler({0, 180, 0}));
        AddFigure(object, walker);
    }
}

void DrawCrowd(benchmark::State& state) {
    Display display;
    const TemporaryFolder dataFolder;
    Engine engine({.dataFolder = dataFolder.Path()});
    Scene::Current().Wire([&] { BuildCrowd(static_cast<int>(state.range(0))); });

    FrameStats stats = display.Draw();  // The first picture also compiles the shaders.
    for ([[maybe_unused]] auto iteration : state) {
        engine.RunFrame(FrameSeconds);
        stats = display.Draw();
    }
    // Both counters come from the last picture drawn, not from a sum over the iterations.
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(DrawCrowd)->Arg(0)->Arg(30)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
