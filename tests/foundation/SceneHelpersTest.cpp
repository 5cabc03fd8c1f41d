/*
 * Runs the scene, transform, collider, body and camera helpers against one small tree, which is
 * built anew for each test. The cases change the tree and read it back by name, position or
 * reference. Immediate removals show at once, while queued ones show only after RunFrames, so the
 * order of calls and frames matters. Lamp and Torch are components that can also be looked up
 * through an interface.
 */
#include "foundation/graphics/CameraExt.h"
#include "foundation/physics/ColliderExt.h"
#include "foundation/physics/RigidbodyExt.h"
#include "foundation/scene/ComponentExt.h"
#include "foundation/scene/CopyComponent.h"
#include "foundation/scene/ObjectLists.h"
#include "foundation/scene/TransformExt.h"
#include "support/EngineTest.h"

using namespace Varnook;
using testing::ElementsAre;

namespace {

struct ILit {
    virtual ~ILit() = default;
};

struct Lamp : GameComponent, ILit, ComponentExt::Copyable {
    Component& CopyTo(SceneObject& destination) const override {
        // Only the listed members travel; `timesEnabled` is left out, so a copy counts its own
        // activations.
        return CopyFields(*this, destination, &Lamp::range);
    }
    void OnEnable() override { ++timesEnabled; }

    float range = 0;
    int timesEnabled = 0;
};

struct Torch : Lamp {
    // Needed although Lamp has one: in the inherited version `*this` is a Lamp, and `fuel` is not
    // in its list.
    Component& CopyTo(SceneObject& destination) const override {
        return CopyFields(*this, destination, &Torch::range, &Torch::fuel);
    }

    int fuel = 0;
};

// Accepts a range whose elements convert to ObjectRef, so transforms, components and objects can
// all be compared by their object's name, in the order returned.
std::vector<std::string> Names(const auto& parts) {
    std::vector<std::string> names;
    for (const ObjectRef object : parts) names.push_back(object->name);
    return names;
}

/// Root holds A (which holds A1), B and the inactive Off.
class SceneHelpers : public EngineTest {
protected:
    // The members below are initialised in declaration order before this body runs, so a parent
    // exists before its children and `off` can be used here. A1 ends up at world x 3 + 3 = 6.
    SceneHelpers() { off.SetActive(false); }

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = root.AddChild("A", {3, 0, 0});
    SceneObject& a1 = a.AddChild("A1", {3, 0, 0});
    SceneObject& b = root.AddChild("B");
    SceneObject& off = root.AddChild("Off", {50, 0, 0});
};

TEST_F(SceneHelpers, QueriesGoDepthFirstAndSkipInactiveObjects) {
    EXPECT_THAT(Names(ComponentExt::GetChildrenTransforms(root)), ElementsAre("A", "A1", "B"));
    EXPECT_THAT(Names(ComponentExt::GetAllChildren(root, true)), ElementsAre("A", "A1", "B", "Off"));
    EXPECT_THAT(Names(ComponentExt::GetChildren(root)), ElementsAre("A", "B", "Off"));
    EXPECT_THAT(Names(SceneObjectExt::GetAllParent(a1)), ElementsAre("A", "Root"));
    EXPECT_EQ(SceneObjectExt::GetRootPath(a1), "Root/A/A1");
    EXPECT_TRUE(SceneObjectExt::FindDeep(root, "Root") == &root);
    EXPECT_FALSE(SceneObjectExt::FindDeep(root, "Off"));
    EXPECT_TRUE(ComponentExt::IsLastChild(off) && !ComponentExt::IsLastChild(root));
    // Without children the object version throws, while the transform versions below return null.
    EXPECT_THROW(SceneObjectExt::GetLastChild(b), IndexError);
    EXPECT_FALSE(TransformExt::GetLastChild(b.GetTransform()) ||
                 TransformExt::GetRandomChild(b.GetTransform()));
}

TEST_F(SceneHelpers, ADirectChildWinsOverADeeperNamesake) {
    EXPECT_TRUE(TransformExt::FindDeepChild(root.GetTransform(), "A1") == &a1.GetTransform());
    // Off is inactive and comes after A, yet as a direct child it is found before the A1 beneath
    // A.
    off.name = "A1";
    EXPECT_TRUE(TransformExt::FindDeepChild(root.GetTransform(), "A1") == &off.GetTransform());
    EXPECT_FALSE(TransformExt::FindDeepChild(root.GetTransform(), "Z"));
}

TEST_F(SceneHelpers, ComponentsAreFoundAddedAndRemoved) {
    Lamp& own = root.AddComponent<Lamp>();
    ComponentExt::AddComponent<Lamp>(own);
    const auto below = SceneObjectExt::GetOrAddComponent<Lamp>(a1);
    EXPECT_TRUE(SceneObjectExt::GetOrAddComponent(a1, SceneObjectExt::ComponentType::Of<Lamp>()) == below);
    EXPECT_THAT(Names(ComponentExt::GetComponentsInChildrenWithoutSelf<Lamp>(own)), ElementsAre("A1"));
    EXPECT_TRUE(SceneObjectExt::GetComponentInChildrenWithoutSelf<Lamp>(root) == below);
    // B carries none itself: the three are two on Root and one on A1, so the search is not limited
    // to the object it is given.
    EXPECT_EQ(ComponentExt::GetAllComponents<ILit>(b).size(), 3u);

    // Queued until a frame runs, so Root still has its Lamps two lines later; the immediate form
    // on the next line has already destroyed A1's.
    SceneObjectExt::RemoveComponents<ILit>(root);
    ComponentExt::RemoveComponentsImmediate<Lamp>(below);
    EXPECT_TRUE(ComponentExt::HasComponent<Lamp>(own) && ComponentExt::HasBeenDestroyed(below));
    RunFrames();
    EXPECT_FALSE(ComponentExt::GetFirstComponent<ILit>(b));
}

TEST_F(SceneHelpers, InterfacesAreFoundInOrderAndRemovedOneAtATime) {
    using namespace SceneObjectExt;
    const Ref<ILit> first = a.AddComponent<Lamp>();
    const Ref<ILit> second = a.AddComponent<Torch>();
    const Ref<ILit> below = a1.AddComponent<Lamp>();
    a1.SetActive(false);
    EXPECT_FALSE(GetComponentInterface<ILit>(root));
    EXPECT_TRUE(GetComponentInterfaceInChildren<ILit>(root) == first);
    EXPECT_THAT(GetComponentInterfacesInChildren<ILit>(root), ElementsAre(first, second));
    EXPECT_THAT(GetComponentInterfacesInChildren<ILit>(root, true), ElementsAre(first, second, below));

    // Takes `first` at once; the next call queues `second`, which therefore stays listed until a
    // frame has run.
    RemoveComponentImmediate<ILit>(a);
    RemoveComponent<ILit>(a);
    RemoveComponent<ILit>(root);  // It has none, which is no error.
    RemoveComponentImmediate<ILit>(root);
    EXPECT_THAT(GetComponentInterfaces<ILit>(a), ElementsAre(second));
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(SceneHelpers, ACopyHasTheOriginalsClassAndFields) {
    Torch& torch = a.AddComponent<Torch>();
    torch.range = 4;
    torch.fuel = 9;
    ComponentExt::CopyComponent<Lamp>(torch, b);
    // The repeat must not leave a second component on B. Lamp is only the type asked for; the
    // virtual CopyTo makes a Torch arrive.
    ComponentExt::CopyComponent<Lamp>(torch, b);
    ASSERT_EQ(b.Components().size(), 1u);
    EXPECT_EQ(b.GetComponent<Torch>()->range, 4);
    EXPECT_EQ(b.GetComponent<Torch>()->fuel, 9);
}

TEST_F(SceneHelpers, ADestroyedParentMeansTheRoot) {
    const Ref<Lamp> parent = b.AddComponent<Lamp>();
    DestroyComponentNow(parent);
    // A1 keeps its world position of 6 here, not its local 3.
    SceneObjectExt::SetParent(a1, parent);
    EXPECT_FALSE(SceneObjectExt::HasParent(a1));
    EXPECT_THAT(a1.GetTransform().Position(), IsNear({6, 0, 0}));
    EXPECT_THROW(SceneObjectExt::SafeSetParent(a1, parent), NullReferenceError);

    a.layer = Layers::Water;
    // Here the local position is kept: at the scene's root that was 6, and under A at 3 it gives
    // 9. The layer comes from the new parent.
    SceneObjectExt::SafeSetParent(a1, a);
    EXPECT_THAT(a1.GetTransform().Position(), IsNear({9, 0, 0}));
    EXPECT_EQ(a1.layer, Layers::Water);
    ComponentExt::SetParentAndResetTransform(a1, off);
    EXPECT_THAT(a1.GetTransform().Position(), IsNear({50, 0, 0}));
}

TEST_F(SceneHelpers, ActivityLayersAndDestructionReachTheRightObjects) {
    SceneObjectExt::SetLayer(root, "UI", true);
    EXPECT_TRUE(a1.layer == Layers::Ui && off.layer == Layers::Default);
    SceneObjectExt::SetLayerRecursively(root, "UI");
    EXPECT_EQ(off.layer, Layers::Ui);

    const Lamp& lamp = b.AddComponent<Lamp>();
    // Adding the Lamp enabled it once; a count of 2 means that B was switched off and on again
    // although it was already active.
    SceneObjectExt::ToggleActive(b, true);
    EXPECT_EQ(lamp.timesEnabled, 2);
    ComponentExt::SetActiveChildren(root, 1, 2, false);
    EXPECT_THAT(Names(SceneObjectExt::GetChildren(root)), ElementsAre("A", "A1", "Off"));

    // Captured first, inactive objects included, because destroyed ones can no longer be reached
    // from Root; their references then read as null.
    const auto everything = root.Hierarchy(true);
    SceneObjectExt::DestroyAllChild(root.GetTransform());
    EXPECT_THAT(Names(ListExt::RemoveNull(everything)), ElementsAre("Root"));
}

TEST_F(SceneHelpers, PlacementsChangeOnlyWhatTheyName) {
    // World (1, 2, 3) plus (1, 1) is (2, 3, 3); local x 7 under A at 3 then makes world x 10.
    SceneObjectExt::SetPosition(a1, Vec3(1, 2, 3));
    SceneObjectExt::AddPosition(a1, 1, 1);
    TransformExt::SetLocalPosX(a1.GetTransform(), 7);
    EXPECT_THAT(SceneObjectExt::GetPosition(a1), IsNear({10, 3, 3}));

    SceneObjectExt::SetLocalScaleZ(a, 5);
    // Sets x and y only: the z of 5 from the line before survives.
    TransformExt::SetScaleOneValue(a.GetTransform(), 2);
    EXPECT_THAT(SceneObjectExt::GetGlobalScale(a1), IsNear({2, 2, 5}));

    SceneObjectExt::SetEulerAngles(b, {10, 20, 40});
    TransformExt::SetAngleX(b.GetTransform(), -30);
    EXPECT_THAT(TransformExt::GetInspectorAngle(b.GetTransform()), IsNear({-30, 20, 40}));
}

TEST_F(SceneHelpers, AddedAnglesTurnAboutTheWorldsAxisOrTheObjectsOwn) {
    // Both now face +X. A turn about the world's X axis leaves that direction alone; about B's own
    // X axis it tips B's front down.
    for (SceneObject* object : {&a, &b}) SceneObjectExt::LookAt(object, off);
    SceneObjectExt::AddEulerAngleX(a, 90);
    SceneObjectExt::AddLocalEulerAngleX(b, 90);
    EXPECT_THAT(a.GetTransform().Forward(), IsNear(Axis::Right));
    EXPECT_THAT(b.GetTransform().Forward(), IsNear(Axis::Down));
}

TEST_F(SceneHelpers, CentresFacesAndOrders) {
    // Off, at x 50, is left out of the centre; an object without children gives its own position.
    EXPECT_THAT(TransformExt::GetRealCenter(root.GetTransform()), IsNear({3, 0, 0}));
    EXPECT_THAT(TransformExt::GetRealCenter(a1.GetTransform()), IsNear({6, 0, 0}));
    b.GetTransform().SetLocalPose({}, FromEuler({0, 90, 0}), {4, 1, 1});
    // Half of the x scale, 4 / 2, measured along the world's axis: the 90 degree turn does not
    // swing the face round.
    EXPECT_THAT(TransformExt::GetFacePosition(b.GetTransform(), FaceType::Left), IsNear({-2, 0, 0}));
    EXPECT_THAT(Names(ListExt::SortByXValue(root.Hierarchy())), ElementsAre("Root", "B", "A", "A1"));
    EXPECT_THAT(Names(ListExt::SortByDistance(root.Hierarchy(), {5, 0, 0})),
                ElementsAre("A1", "A", "Root", "B"));
    EXPECT_THROW(ListExt::GetLast(ListExt::Objects()), ArgumentOutOfRangeError);
}

TEST_F(SceneHelpers, RescalingCanSpareTheChildren) {
    // The child's local scale must become (1/2, 1/4, 1/8) to stay at 1 overall. With `true` it
    // ends at 3 like its parent, not at the 3 × 1/2 = 1.5 those factors would give on x.
    TransformExt::SetScale(a.GetTransform(), Vec3(2, 4, 8));
    EXPECT_THAT(a1.GetTransform().LossyScale(), IsNear(Vec3(1)));
    TransformExt::SetScale(a.GetTransform(), 3.f, true);
    EXPECT_THAT(a1.GetTransform().LossyScale(), IsNear(Vec3(3)));
    EXPECT_THROW(TransformExt::SetScale(a.GetTransform(), 0.f), ArgumentError);
}

TEST_F(SceneHelpers, CollidersRankByDistanceWithTiesToTheEarlier) {
    const ColliderExt::Colliders colliders = {a.AddComponent<SphereCollider>(),
                                              a1.AddComponent<SphereCollider>(),
                                              b.AddComponent<SphereCollider>()};
    // The distances are 0, 3 and 3, so A1 and B tie. N counts from 0, hence 1 means the second
    // closest; 5 is past the end and gives the closest.
    const Vec3 origin(3, 0, 0);
    EXPECT_TRUE(ColliderExt::GetFurthestCollider(colliders, origin) == colliders[1]);
    EXPECT_TRUE(ColliderExt::GetNClosestCollider(colliders, origin, 1) == colliders[1]);
    EXPECT_TRUE(ColliderExt::GetNClosestCollider(colliders, origin, 5) == colliders[0]);
    EXPECT_THROW(ColliderExt::GetNFurthestCollider(colliders, origin, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(ColliderExt::GetClosestCollider({}, origin), InvalidOperationError);

    ComponentExt::IsTriggerAll(a, true);
    EXPECT_TRUE(colliders[1]->isTrigger && !colliders[2]->isTrigger);
}

TEST_F(SceneHelpers, ConstraintListsReplaceOrRemove) {
    using enum RigidbodyConstraints;
    Rigidbody& body = b.AddComponent<Rigidbody>();
    body.constraints = FreezePositionX;
    // Replaces the whole set, so FreezePositionX goes. FreezeRotation covers three axes; taking
    // out X and Z leaves Y.
    RigidbodyExt::SetConstraints(body, {FreezePositionY, FreezeRotation});
    RigidbodyExt::RemoveConstraints(body, {FreezeRotationX, FreezeRotationZ});
    EXPECT_EQ(body.constraints, FreezePositionY | FreezeRotationY);
    RigidbodyExt::SetConstraints(body, {});
    EXPECT_EQ(body.constraints, None);
}

TEST_F(SceneHelpers, CullingMasksCountTheLastLayer) {
    Camera& camera = b.AddComponent<Camera>();
    // Layer 31 is the top bit of a 32-bit mask: in a signed int the value is negative, and a `> 0`
    // test would miss it.
    camera.cullingMask = Layers::Mask(31);
    EXPECT_TRUE(CameraExt::LayerCullingIncludes(camera, Layers::Mask(31)));
    // One layer of All is already visible, and the request then does not add UI.
    CameraExt::LayerCullingToggle(camera, Layers::All, true);
    EXPECT_FALSE(CameraExt::LayerCullingIncludes(camera, "UI"));
    CameraExt::LayerCullingToggle(camera, "UI", true);
    CameraExt::LayerCullingToggle(camera, Layers::Mask(31), false);
    EXPECT_EQ(camera.cullingMask, Layers::Mask(Layers::Ui));
}

}  // namespace
