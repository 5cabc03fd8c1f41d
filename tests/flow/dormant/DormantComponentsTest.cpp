/*
 * Drives four small components on their own: a line drawn with the pointer, a unit that bursts, a
 * wall that sparks and particles tied to a fever state. The first three need just the bare engine
 * and build the camera, colliders and renderers they use. The last runs inside the game, because
 * it listens for the manager's win event.
 */
#include "flow/dormant/DrawManager.h"
#include "flow/dormant/FeverArrowParticle.h"
#include "flow/dormant/HealthUnit.h"
#include "flow/dormant/Wall.h"
#include "framework/game/GameManager.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

namespace {

using DormantComponents = EngineTest;
using DormantComponentsInGame = GameTest;

TEST_F(DormantComponents, ADrawnLineSkipsNearPointsAndIsHandedOverAtTheRelease) {
    SceneObject::Create("Camera").AddComponent<Camera>().Object().tag = Camera::MainTag;
    // Two deep and centred at z 11, the box has its front face at z 10, which is where the drawn
    // points are expected.
    SceneObject::Create("Board").AddComponent<BoxCollider>(Vec3(100, 100, 2), Vec3(0, 0, 11));
    auto& tool = SceneObject::Create("Tool").AddComponent<DrawManager>();
    tool.line = tool.Object().AddComponent<LineRenderer>();
    tool.sensitivity = 1;
    tool.canDraw = true;
    std::vector<Vec3> thrown;
    // Copies the points inside the callback, so the test keeps them as they stood at the release.
    tool.throwFrisbee.Attach([&] { thrown = tool.points; });

    const Vec2 middle = Screen::Size() / 2.f;
    const Vec2 above = Camera::Main()->WorldToScreenPoint({0, 2.5f, 10});
    InputQueue::Press(middle);
    // The first move is one pixel, far less than the sensitivity of 1 in the world, and adds no
    // point. The second lies 2.5 away and does.
    for (const Vec2& point : {middle + 1.f, above}) {
        InputQueue::Move(point);
        RunFrames(2);
    }
    // The texture repeats with the line's length: 2.5 units give a scale of 0.5.
    EXPECT_NEAR(tool.line->SharedMaterial()->mainMap.scale.x, 0.5f, 0.01f);
    InputQueue::Release(above);
    RunFrames(2);
    EXPECT_THAT(thrown, testing::ElementsAre(IsNear({0, 0, 10}, 0.05f), IsNear({0, 2.5f, 10}, 0.05f)));
    EXPECT_TRUE(tool.line->points.empty() && !tool.drawStart);
}

TEST_F(DormantComponents, AnExplodedHealthUnitFliesFadesAndGoes) {
    // Held as a Ref, so that the last check can ask whether the unit still exists.
    const Ref<HealthUnit> unit = SceneObject::Create("Unit").AddComponent<HealthUnit>();
    auto& part =
        unit->Object().AddChild("Part").AddComponent<MeshRenderer>(nullptr, Material::Create("Wood"));
    unit->unitParts = {part.GetTransform()};
    unit->Explode();
    RunSeconds(0.5f);
    EXPECT_GT(part.GetTransform().Position().y, 1);
    // Still opaque after half a second: the flight starts before the fade does.
    EXPECT_EQ(part.SharedMaterial()->color.a, 1);
    RunSeconds(1.7f);
    // Read while the unit is still there; its parts go with it in the next second.
    EXPECT_EQ(part.SharedMaterial()->color.a, 0);
    RunSeconds(1);
    EXPECT_FALSE(unit);
}

TEST_F(DormantComponents, AWallSparksWhereItIsTouched) {
    auto& wall = SceneObject::Create("Wall").AddComponent<Wall>();
    auto& spark = wall.Object().AddChild("Spark").AddComponent<ParticleSystem>();
    // Switched off beforehand, so the touch has to wake the particles as well as move them.
    spark.Object().SetActive(false);
    wall.sparkParticle = spark.Object();
    RunFrames();
    wall.OnInteractEnter(wall.Object().AddChild("Tip", {1, 2, 3}));
    EXPECT_TRUE(spark.IsRunning());
    EXPECT_THAT(spark.GetTransform().Position(), IsNear({1, 2, 3}));
}

TEST_F(DormantComponentsInGame, FeverParticlesStopWhenTheWaveIsWon) {
    StartEmptyWave();
    auto& fever = SceneObject::Create("Fever").AddComponent<FeverArrowParticle>();
    auto& flames = fever.Object().AddComponent<ParticleSystem>();
    fever.particles = {{flames, 20, 3}};
    fever.SetFever(true);
    RunFrames();
    EXPECT_EQ(flames.emission.rateOverTime, 20);
    GameManager::Instance().GameWin.Raise();
    // Neither rate can be negative, so a sum of 0 means that both were stopped.
    EXPECT_EQ(flames.emission.rateOverTime + flames.emission.rateOverDistance, 0);
}

}  // namespace
