/*
 * Checks that editor-time components turn plain nodes and level data into finished set-ups. The
 * fixture places four nodes in a row under one tool object. Tests add a component to that tool,
 * fill its fields, call its steps by hand in the order they build on each other, and compare the
 * result with numbers worked out from the input.
 */
#include "flow/authoring/CoilBone.h"
#include "flow/authoring/EditorBoneSetup.h"
#include "flow/authoring/GetSpawnRates.h"
#include "flow/authoring/PathVisualizer.h"
#include "flow/map/LevelController.h"
#include "framework/levels/LevelScriptable.h"
#include "platform/physics/Joints.h"
#include "support/EngineTest.h"

namespace {

class AuthoringTools : public EngineTest {
protected:
    AuthoringTools() {
        for (int index = 0; index < 4; ++index)
            nodes.emplace_back(tool.AddChild("Node", {index, 1, 0}).GetTransform());
    }

    SceneObject& tool = SceneObject::Create("Tool");
    std::vector<Ref<Transform>> nodes;
};

TEST_F(AuthoringTools, ActiveNodesBecomeTheEnclosingMapsPath) {
    auto& map = SceneObject::Create("Map").AddComponent<LevelController>();
    tool.GetTransform().SetParent(map.GetTransform());
    nodes.back()->Object().SetActive(false);
    // Dropped from the expected list as well, so the comparison shows that an inactive node is
    // left out of the path.
    nodes.pop_back();

    auto& visualizer = tool.AddComponent<PathVisualizer>();
    visualizer.Reset();
    visualizer.SetMinionPoints();
    EXPECT_TRUE(map.minionPathPoints == nodes && map.pathPoints.empty());
}

TEST_F(AuthoringTools, BonesBecomeAChainOfSprings) {
    auto& setup = tool.AddComponent<EditorBoneSetup>();
    setup.bones = nodes;
    setup.distanceBetween = 2;
    for (const auto& bone : nodes)
        bone->Object().AddComponent<Rigidbody>().Object().AddComponent<SpringJoint>();
    setup.SetupBones();
    setup.SetDistanceBetweenBones();
    setup.SetJoints();

    EXPECT_EQ(nodes[3]->Parent()->Object().name, "Bone3");
    // Three gaps of 2 along z put the last bone at 6, while its x and y stay as the fixture placed
    // them.
    EXPECT_THAT(nodes[3]->Position(), IsNear({3, 1, 6}));
    EXPECT_EQ(&nodes[3]->Object().GetComponent<SpringJoint>()->connectedBody->Object(), &nodes[2]->Object());
    // The first bone has no predecessor, so its spring stays unconnected.
    EXPECT_FALSE(nodes[0]->Object().GetComponent<SpringJoint>()->connectedBody);
}

TEST_F(AuthoringTools, ACoilTurnsAQuarterInThreeBones) {
    auto& coil = tool.AddComponent<CoilBone>();
    coil.bones = nodes;
    coil.lookObj = tool.AddChild("Look", {9, 5, 0}).GetTransform();
    coil.radius = 2;
    coil.xDiff = 0.5f;
    coil.LineUpBones();
    // The circle lies in y and z around the look object's height: bone 0 stands at y 5, z 2, and
    // bone 3, a quarter turn on, at y 5 - 2 = 3, z 0. Each bone adds 0.5 to x, giving 1.5 for bone
    // 3.
    EXPECT_THAT(nodes[0]->Position(), IsNear({0, 5, 2}));
    EXPECT_THAT(nodes[3]->Position(), IsNear({1.5f, 3, 0}));
}

TEST_F(AuthoringTools, DenserLevelsKeepHalfASecondBetweenSpawns) {
    const auto level = std::make_shared<LevelScriptable>("StandardLevel 1");
    auto& groups = level->SyncroneWaveDatas();
    groups = {{.waveEnemies = {{.count = 3}}, .spawnRate = 3}, {.spawnRate = 0.6f}};
    auto& rates = tool.AddComponent<GetSpawnRates>();
    rates.levelScripts = {level};
    rates.SetLevelUnits();
    EXPECT_EQ(groups[0].waveEnemies[0].count, 6);
    EXPECT_EQ(groups[0].spawnRate, 1.5f);
    // Half of 0.6 would be 0.3, so the lower limit of 0.5 takes over.
    EXPECT_EQ(groups[1].spawnRate, 0.5f);
}

}  // namespace
