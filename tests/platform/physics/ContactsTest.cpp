/*
 * Places small spheres, boxes and capsules, runs frames and checks which trigger contacts are
 * reported, in what order, and what rays and overlap queries find. An Ear notes the name of each
 * collider it meets and can then run a reaction, which lets a test switch things off, destroy them
 * or leave the scene in the middle of a round of callbacks. Balls have radius 0.25, so two of them
 * touch when their centres are less than 0.5 apart.
 */
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear : GameComponent {
    void OnTriggerEnter(Collider& other) override {
        // Noted before the reaction runs, since that may destroy objects or leave the scene.
        heard.push_back(other.Object().name);
        if (react) react(other);
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> react;
};

class ContactsTest : public EngineTest {
protected:
    static Collider& Ball(std::string name, Vec3 position, bool isTrigger = false) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        auto& ball = object.AddComponent<SphereCollider>(0.25f);
        ball.isTrigger = isTrigger;
        return ball;
    }
    static Ear& Listen(Collider& collider) { return collider.Object().AddComponent<Ear>(); }

    /// A swept trigger that crosses ten units in a step.
    static Collider& Bolt() {
        Collider& bolt = Ball("bolt", {}, true);
        bolt.isSwept = true;
        auto& body = bolt.Object().AddComponent<Rigidbody>();
        body.useGravity = false;
        body.SetVelocity({0, 0, 500});
        return bolt;
    }
};

TEST_F(ContactsTest, BothSidesHearAnEnterOnceAndOnlyWithATrigger) {
    Ear& trigger = Listen(Ball("trigger", {}, true));
    Collider& walker = Ball("walker", {0, 0, 3});
    Ear& walking = Listen(walker);
    Ball("bystander", {0, 0, 3});
    Ball("debris", {}).Object().layer = Layers::Debris;
    RunFrames(2);
    EXPECT_THAT(walking.heard, IsEmpty());

    walker.GetTransform().SetPosition({0, 0, 0.4f});
    RunFrames(3);
    EXPECT_THAT(trigger.heard, ElementsAre("walker"));
    EXPECT_THAT(walking.heard, ElementsAre("trigger"));

    // The centres are now about 0.57 apart, so the contact ends although the spheres' bounding
    // boxes still overlap; the return to the origin then counts as a new enter.
    walker.GetTransform().SetPosition({0.4f, 0, 0.4f});
    RunFrames();
    walker.GetTransform().SetPosition({});
    Ball("second trigger", {0, 0, -0.4f}, true);
    RunFrames(3);
    EXPECT_THAT(trigger.heard, ElementsAre("walker", "walker", "second trigger"));
}

TEST_F(ContactsTest, KinematicBodiesMeetEachOtherAndCollidersWithoutABody) {
    Collider& trigger = Ball("trigger", {0, 0, -3}, true);
    Ear& ear = Listen(trigger);
    Ball("plain", {});
    for (Collider* collider : {&trigger, &Ball("kinematic", {0, 0, 3})})
        collider->Object().AddComponent<Rigidbody>().SetKinematic(true);
    for (const float z : {-3.f, 0.f, 3.f}) {
        trigger.GetTransform().SetPosition({0, 0, z});
        RunFrames(2);
    }
    EXPECT_THAT(ear.heard, ElementsAre("plain", "kinematic"));
}

TEST_F(ContactsTest, AnAncestorCanHearForACollider) {
    SceneObject& base = SceneObject::Create("base");
    Ear& ear = base.AddComponent<Ear>();
    auto& zone = base.AddChild("zone").AddComponent<BoxCollider>(Vec3(1));
    zone.isTrigger = true;
    // The ear sits on the parent, which has no collider of its own; naming it as listener sends
    // the zone's contacts there.
    zone.listener = base;
    Ball("walker", {});
    RunFrames();
    EXPECT_THAT(ear.heard, ElementsAre("walker"));
}

TEST_F(ContactsTest, SwitchingOffEndsContactsAtOnceAndSwitchingOnEntersAnew) {
    Collider& trigger = Ball("trigger", {}, true);
    Ear& ear = Listen(trigger);
    Ball("first", {});
    Ball("second", {});
    // Switching off in the first callback must drop the contact with the second ball, which is due
    // in the same frame.
    ear.react = [&](Collider&) { trigger.SetEnabled(false); };
    RunFrames();
    EXPECT_THAT(ear.heard, ElementsAre("first"));

    // Cleared first, or the first new enter would switch the trigger off again.
    ear.react = nullptr;
    trigger.SetEnabled(true);
    RunFrames(2);
    EXPECT_THAT(ear.heard, ElementsAre("first", "first", "second"));
}

TEST_F(ContactsTest, ACallbackMayDestroyWhatComesNextOrLeaveTheScene) {
    Templates::RegisterScene("Empty", [] {});
    Ear& ear = Listen(Ball("trigger", {}, true));
    Ball("first", {});
    const Ref<SceneObject> second = Ball("second", {}).Object();
    Ball("third", {});
    Ball("fourth", {});
    std::vector<std::string> heard;
    ear.react = [&](Collider& other) {
        heard.push_back(other.Object().name);
        // Runs again on the later callback, when the object is already gone. The second name heard
        // is the third ball's, and loading a scene at that point must keep the fourth from being
        // reported.
        DestroyNow(second);
        if (heard.size() == 2) Scene::Load("Empty");
    };
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("first", "third"));
}

TEST_F(ContactsTest, ASweptTriggerMeetsEverythingInOrderOfTravel) {
    // The balls are created in another order than the bolt meets them. The one beside the path is
    // 0.6 off, beyond the 0.5 at which two balls touch, and the far one at 14 takes a second step
    // of ten units.
    Ball("far", {0.3f, 0, 14});
    Ball("middle", {0, 0, 7});
    Ball("beside", {0.6f, 0, 5});
    Ball("near", {-0.3f, 0, 2});
    Ear& ear = Listen(Bolt());
    RunFrames(3);
    EXPECT_THAT(ear.heard, ElementsAre("near", "middle", "far"));
}

TEST_F(ContactsTest, ASweepThatIsTurnedRoundSparesWhatLiesBeyond) {
    Ball("behind the shield", {0, 0, 7});
    Ball("shield", {0, 0, 5});
    Collider& bolt = Bolt();
    Ear& ear = Listen(bolt);
    ear.react = [&](Collider&) { bolt.GetComponent<Rigidbody>()->SetVelocity({0, 0, -5}); };
    RunFrames();
    // The bolt halts where it first touches, at 5 - 0.5 = 4.5, and gives up the rest of the step;
    // the new velocity then carries it away.
    EXPECT_THAT(bolt.GetTransform().Position(), IsNear({0, 0, 4.5f}));
    RunFrames(5);
    EXPECT_THAT(ear.heard, ElementsAre("shield"));
}

TEST_F(ContactsTest, CollidersFollowScaleFromZeroAndTheirOwnFields) {
    Ear& ear = Listen(Ball("trigger", {2, 0, 0}, true));
    SceneObject& log = SceneObject::Create("log");
    auto& capsule = log.AddComponent<CapsuleCollider>(0.2f, 1.f, Vec3(), CapsuleCollider::Direction::X);
    for (const float scale : {0.f, 2.f}) {
        log.GetTransform().SetLocalScale(Vec3(scale));
        RunFrames();
    }
    EXPECT_THAT(ear.heard, IsEmpty());
    // At scale 2 the log now reaches at least 1.8 * 2 / 2 = 1.8 along X, past the trigger's near
    // side at 2 - 0.25 = 1.75. At height 1 it ended short of that.
    capsule.height = 1.8f;
    RunFrames();
    EXPECT_THAT(ear.heard, ElementsAre("log"));
}

TEST_F(ContactsTest, QueriesRespectLayersOrderAndSwitches) {
    SceneObject& ground = SceneObject::Create("ground");
    ground.layer = Layers::Ground;
    Collider& floor = ground.AddComponent<BoxCollider>(Vec3(60, 1, 60));
    Collider& ball = Ball("ball", {3, 2, 20});
    Ball("off", {3, 3, 20}).SetEnabled(false);

    const Ray down{{3, 5, 20}, Axis::Down};
    EXPECT_EQ(Physics::Raycast(down)->collider, &ball);
    const auto hit = Physics::Raycast(down, 100, Layers::Mask(Layers::Ground));
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({3, 0.5f, 20}));
    EXPECT_THAT(hit->normal, IsNear(Axis::Up, 0.02f));
    // Within 2 units lies just the switched-off ball, whose top is 1.75 away; the top of the live
    // ball is 2.75 away.
    EXPECT_FALSE(Physics::Raycast(down, 2));
    EXPECT_FALSE(Physics::Raycast({{}, Axis::Down})) << "starts inside";

    EXPECT_THAT(Physics::OverlapSphere({3, 2, 20}, 2), ElementsAre(&floor, &ball));
    EXPECT_THAT(Physics::OverlapSphere({3, 2, 20}, 2, Layers::Mask(Layers::Ground)), ElementsAre(&floor));
}

TEST_F(ContactsTest, OverlapsAgreeWithTheExactDistanceToATurnedBox) {
    for (const bool asHull : {false, true}) {
        SceneObject& object = SceneObject::Create("box");
        asHull ? void(object.AddComponent<ConvexCollider>()) : void(object.AddComponent<BoxCollider>());
        RandomGenerator chance(7);
        for (int trial = 0; trial < 3000; ++trial) {
            const Vec3 size = glm::abs(chance.InsideUnitSphere()) * 8.f;
            const Quat rotation = FromEuler(chance.InsideUnitSphere() * (trial % 2 ? 180.f : 0.f));
            object.GetTransform().SetLocalPose({}, rotation, size);
            const Vec3 point = chance.InsideUnitSphere() * 6.f;
            // The exact gap: the point is turned into the box's frame, and on each axis what
            // exceeds half the size is kept. A local point (3, 1, 0) and a size of (2, 4, 2) leave
            // (2, 0, 0), a gap of 2; a point inside gives 0.
            const float gap = Length(glm::max(glm::abs(glm::conjugate(rotation) * point) - size / 2.f, 0.f));
            ASSERT_EQ(Physics::OverlapSphere(point, gap + 0.01f).size(), 1u) << trial;
            // For a point inside or nearly touching, a radius of gap - 0.01 would be negative or
            // too tiny to show a miss.
            if (gap < 0.02f) continue;
            ASSERT_THAT(Physics::OverlapSphere(point, gap - 0.01f), IsEmpty()) << trial;
        }
        // Left in place, this box would be found along with the second kind and the count would be
        // 2.
        DestroyNow(object);
    }
}

}  // namespace
