/*
 * Drops ragdolls of several figure designs onto a flat ground, pushes them backward with impulses
 * of different strength, and measures how far the trunk travels and whether it topples.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Ragdoll.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace {

class RagdollBodyTest : public EngineTest {
protected:
    RagdollBodyTest() {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.layer = Layers::Ground;
        // The box is 2 high and centred one unit down, so its top is at y = 0. The check that the
        // trunk stays above 0 relies on this.
        ground.AddComponent<BoxCollider>(Vec3(100, 2, 100), Axis::Down);
    }

    /// Pushes a new ragdoll backward as a death does, and waits as long as it would stay visible.
    Rig Throw(FigureDesign (*design)(), float force) {
        std::optional<RagdollParts> ragdoll;
        Scene::Current().Wire(
            [&] { ragdoll.emplace(AddRagdoll(SceneObject::Create("Body"), SharedFigure(design))); });
        ragdoll->trunk.GetComponent<Rigidbody>()->AddImpulse(Vec3(0, 0.3f, -1) * force);
        RunSeconds(1.6f);
        return ragdoll->rig;
    }
};

TEST_F(RagdollBodyTest, ALightBlowTopplesItAndABombThrowsItAFewUnits) {
    struct Case {
        float force;
        float nearest;
        float farthest;
    };
    for (const auto design :
         {ChibiFigure::Design, SkeletonFigure::Design, GiantFigure::Design, GoblinFigure::Design}) {
        for (const auto [force, nearest, farthest] :
             {Case{0, 0, 1.5f}, Case{100, 0.5f, 3}, Case{5000, 3.5f, 9}}) {
            SCOPED_TRACE(force);
            const Transform& trunk = Throw(design, force).Bone("Body").GetTransform();
            EXPECT_THAT(std::abs(trunk.Position().z),
                        testing::AllOf(testing::Ge(nearest), testing::Le(farthest)));
            EXPECT_GT(trunk.Position().y, 0);
            if (force <= 100) {
                // An up vector with y below 0.6 leans more than about 53 degrees. The strongest
                // throw is exempt, as its trunk may end up in any pose.
                EXPECT_LT(trunk.Up().y, 0.6f);
            }
        }
    }
}

}  // namespace
