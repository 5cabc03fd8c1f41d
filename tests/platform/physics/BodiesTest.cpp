/*
 * Runs small physics scenes for some frames or seconds and compares where bodies end up with
 * values worked out by hand. Crate makes a unit box with a body, AddGround a floor to land on, and
 * Limb hangs a jointed capsule from a trunk to build ragdolls. One frame advances one physics step
 * of 0.02 s, which the expected positions and speeds rely on.
 */
#include "platform/physics/Joints.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

class BodiesTest : public EngineTest {
protected:
    static void AddGround() {
        SceneObject& ground = SceneObject::Create("ground");
        ground.layer = Layers::Ground;
        // Two units thick and centred at -1, so the top face lies at y = 0.
        ground.AddComponent<BoxCollider>(Vec3(200, 2, 200), Vec3(0, -1, 0));
    }

    static Rigidbody& Crate(Vec3 position, int layer = Layers::Default) {
        SceneObject& object = SceneObject::Create("crate");
        object.layer = layer;
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>();
        return object.AddComponent<Rigidbody>();
    }

    static Rigidbody& Limb(Rigidbody& trunk, Vec3 socket) {
        SceneObject& object = trunk.Object().AddChild("limb", socket);
        // The capsule's centre lies half its height below the pivot, so the limb hangs from its
        // socket and turns about its upper end.
        object.AddComponent<CapsuleCollider>(0.1f, 0.6f, Vec3(0, -0.3f, 0));
        object.AddComponent<RagdollJoint>().connectedBody = trunk;
        auto& limb = object.AddComponent<Rigidbody>(0.5f);
        limb.angularDamping = 3;
        return limb;
    }

    static Vec3 Where(const Component& part) { return part.GetTransform().Position(); }
};

TEST_F(BodiesTest, BodiesStackButDebrisLandsOnlyOnTheGround) {
    AddGround();
    SceneObject::Create("walker").AddComponent<BoxCollider>(Vec3(3));
    Rigidbody& lower = Crate({0, 1, 0});
    Rigidbody& upper = Crate({0, 3, 0});
    Rigidbody& debris = Crate({0, 5, 0}, Layers::Debris);
    RunSeconds(3);
    EXPECT_NEAR(Where(lower).y, 0.5f, 0.03f);
    EXPECT_NEAR(Where(upper).y, 1.5f, 0.05f);
    EXPECT_NEAR(Where(debris).y, 0.5f, 0.03f);
}

TEST_F(BodiesTest, ABoxAddedLaterFitsTheMeshAndGrowsFromZeroScale) {
    AddGround();
    SceneObject& piece = SceneObject::Create("piece");
    // The mesh measures 2 x 1 x 2 with its underside 2 above the pivot. At scale 0.5 the box must
    // measure 1 x 0.5 x 1, and it comes to rest with the pivot at about y = -1.
    piece.AddComponent<MeshRenderer>().mesh = Mesh::Create({.vertices = {{{-1, 2, -1}}, {{1, 3, 1}}}});
    piece.GetTransform().SetLocalPose({0, 1, 0}, {}, Vec3(0));
    piece.AddComponent<Rigidbody>();
    RunFrames();
    const auto& box = piece.AddComponent<BoxCollider>();
    RunFrames(2);
    piece.GetTransform().SetLocalScale(Vec3(0.5f));
    RunSeconds(2);
    EXPECT_THAT(box.WorldBounds().Size(), IsNear({1, 0.5f, 1}, 0.02f));
    EXPECT_NEAR(box.WorldBounds().min.y, 0, 0.03f);
}

TEST_F(BodiesTest, PushesRespectMassConstraintsTheSpeedCapAndKinematics) {
    Rigidbody& body = Crate({});
    body.mass = 2;
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX;
    body.AddImpulse({4, 4, 0});
    body.AddForce({0, 0, 100});
    body.AddTorque({50, 50, 0});
    RunFrames(2);
    // The impulse gives 4 / 2 = 2 along X. The force acts for one step and gives 100 / 2 * 0.02 =
    // 1 along Z. Y stays at 0 because the constraint holds off gravity as well as the impulse.
    EXPECT_THAT(body.Velocity(), IsNear({2, 0, 1}));
    EXPECT_THAT(Where(body), IsNear({0.08f, 0, 0.04f}));
    // A unit box of mass 2 has an inertia of 1/3 about Y, so the torque gives 50 * 3 * 0.02 = 3; X
    // is frozen.
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, 3, 0}, 0.05f));

    body.maxSpeed = 10;
    body.AddImpulse({5000, 0, 0});
    RunFrames();
    EXPECT_NEAR(Length(body.Velocity()), 10, 1e-3f);

    body.SetKinematic(true);
    body.AddImpulse({1, 0, 0});
    const Vec3 parked = Where(body);
    RunFrames(3);
    EXPECT_EQ(Where(body), parked);
}

TEST_F(BodiesTest, ABodyFollowsItsTransformAndItsParent) {
    Rigidbody& body = Crate({});
    body.useGravity = false;
    body.SetVelocity({0, 0, 50});
    SceneObject& cart = SceneObject::Create("cart");
    body.GetTransform().SetParent(cart.GetTransform());
    RunFrames();
    body.GetTransform().SetLocalPosition({0, 7, 0});
    RunFrames();
    cart.GetTransform().SetPosition({3, 0, 0});
    RunFrames();
    // The body moves 50 * 0.02 = 1 along Z per frame. Placing it by hand sets Z back to 0 but
    // keeps the velocity, so the two later frames bring it to 2, while the cart adds 3 along X.
    EXPECT_THAT(Where(body), IsNear({3, 7, 2}));
}

TEST_F(BodiesTest, ABodySwitchedOffHangsStillAndFallsOnOnceSwitchedOnAgain) {
    Rigidbody& first = Crate({0, 10, 0});
    Rigidbody& middle = Crate({3, 10, 0});
    Rigidbody& last = Crate({6, 10, 0});
    RunSeconds(0.5f);
    middle.SetEnabled(false);
    const float heldAt = Where(middle).y;
    RunSeconds(0.5f);
    EXPECT_EQ(Where(middle).y, heldAt);
    EXPECT_LT(Where(first).y, heldAt - 2);
    // Compared exactly: taking out the body between them must not disturb either neighbour.
    EXPECT_EQ(Where(first).y, Where(last).y);

    middle.SetEnabled(true);
    RunSeconds(0.5f);
    // From rest, half a second at a gravity of 9.8 covers about 1.2 units, so falling more than 2
    // needs the earlier speed.
    EXPECT_LT(Where(middle).y, heldAt - 2) << "with the speed it had";
}

TEST_F(BodiesTest, ASpringSwingsBackInHalfItsPeriodAndStaysStableWhenStiff) {
    Rigidbody& body = Crate({});
    body.useGravity = false;
    auto& spring = body.Object().AddComponent<SpringJoint>();
    // With mass 1 the period is 2 * Pi / sqrt(Pi * Pi) = 2 s: the furthest point, 10 / Pi, comes
    // after 0.5 s and the return after 1 s.
    spring.spring = Pi * Pi;
    body.SetVelocity({0, 0, 10});
    RunSeconds(0.5f);
    EXPECT_NEAR(Where(body).z, 10 / Pi, 0.2f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Where(body).z, 0, 0.2f);

    // The swing now turns by about 1000 * 0.02 = 20 radians per step, at which a plain explicit
    // integration would blow up.
    spring.spring = 1e6f;
    RunSeconds(1);
    EXPECT_THAT(Where(body), IsNear({}, 0.2f));
}

TEST_F(BodiesTest, LimbsTrailBehindACarriedTrunkAndStayInTheirSockets) {
    Rigidbody& trunk = Crate({0, 3, 0}, Layers::Debris);
    Rigidbody& leg = Limb(trunk, {0, -0.5f, 0});
    Rigidbody& spear = SceneObject::Create("spear").AddComponent<Rigidbody>();
    spear.useGravity = false;
    RunFrames();
    trunk.GetTransform().SetParent(spear.GetTransform());
    trunk.SetKinematic(true);
    spear.SetVelocity({0, 0, 60});

    float furthestBack = 0;
    for (int step = 0; step < 25; ++step) {
        RunFrames();
        // The limb hangs along its own -Y, so an Up that leans forward means that the free end
        // trails behind.
        furthestBack = std::max(furthestBack, leg.GetTransform().Up().z);
        ASSERT_THAT(Where(leg), IsNear(Where(trunk) + Vec3(0, -0.5f, 0)));
    }
    EXPECT_GT(furthestBack, 0.6f);
    RunSeconds(2);
    EXPECT_NEAR(leg.Velocity().z, 60, 3);
    EXPECT_GT(leg.GetTransform().Up().y, 0.4f) << "within its swing limit";

    DestroyComponentNow(trunk);
    RunSeconds(1);
    EXPECT_LT(Where(leg).y, 0) << "falls once its trunk has no body";
}

TEST_F(BodiesTest, TumblingRagdollsComeToRestTheSameWayInEveryRun) {
    const auto run = [this] {
        RestartEngine();
        AddGround();
        std::vector<Ref<Rigidbody>> parts;
        for (int i = 0; i < 6; ++i) {
            Rigidbody& trunk = Crate({i * 0.4f, 2, 0}, Layers::Debris);
            parts.insert(parts.end(), {trunk, Limb(trunk, {-0.3f, -0.5f, 0}), Limb(trunk, {0.3f, -0.5f, 0})});
            trunk.AddImpulse({i, 8, 9});
        }
        RunSeconds(5);
        std::vector<Vec3> places;
        for (const auto& part : parts) {
            EXPECT_LT(Length(part->Velocity()), 0.5f);
            EXPECT_GT(Where(*part).y, -0.05f);
            places.push_back(Where(*part));
        }
        return places;
    };
    // Exact equality of floats: anything left over from the first run that reached the second
    // would show here.
    EXPECT_EQ(run(), run());
}

}  // namespace
