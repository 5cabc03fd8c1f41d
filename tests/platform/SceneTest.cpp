/*
 * Describes the life of scene objects: creation from templates, the order of callbacks,
 * destruction, unloading, queries and placement. A Witness component writes its callbacks into a
 * shared journal, which the tests compare with the expected order. Other tests hold handles and
 * weak pointers to tell apart three states: alive, destroyed but still readable, and unloaded. The
 * last ones check the arithmetic of parenting and of drawing between fixed steps.
 */
#include "platform/core/Errors.h"
#include "platform/scene/Templates.h"
#include "platform/time/DeferredCall.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Its partner handle builds reference cycles, and its payload lets a weak pointer show when the
// component's memory is really freed.
struct Witness : GameComponent {
    explicit Witness(Journal& shared) : journal(shared) {}

    void Note(const char* what) { journal.push_back(Object().name + " " + what); }
    // Tells whether the partner was already set when creation was reported, which shows that
    // wiring came first.
    void OnCreate() override { Note(partner ? "create wired" : "create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
    Ref<Witness> partner;
    std::function<void()> onUpdate;
    std::shared_ptr<int> payload;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Templates::RegisterScene("Empty", [] {});
    }
    // Witnesses refer to the journal in this fixture and report their destruction, so the engine
    // must end while the journal still exists.
    ~SceneTest() override { engine.reset(); }

    Witness& Add(const char* name) { return SceneObject::Create(name).AddComponent<Witness>(journal); }
    // Empties the journal as it returns it, so the next check sees new entries alone.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(SceneTest, ATemplateIsWiredAndPlacedBeforeItsActivePartsAreCreated) {
    Templates::Register("Pair", [&](SceneObject& root) {
        Witness& first = root.AddComponent<Witness>(journal);
        SceneObject& sleeper = root.AddChild("Sleeper");
        first.partner = sleeper.AddComponent<Witness>(journal);
        sleeper.SetActive(false);
    });
    SceneObject& pair = Instantiate({"Pair"}, {.position = Vec3(1, 2, 3)});
    // The sleeping child is wired but inactive, so it reports nothing yet.
    EXPECT_THAT(TakeJournal(), ElementsAre("Pair create wired"));
    EXPECT_THAT(pair.GetTransform().Child(0).Position(), IsNear({1, 2, 3}));

    pair.GetTransform().Child(0).Object().SetActive(true);
    // Activation creates it at once, without a frame. It has no partner of its own, hence the
    // plain "create".
    EXPECT_THAT(TakeJournal(), ElementsAre("Sleeper create"));

    Templates::Inspect({"Pair"},
                       [](SceneObject& copy) { EXPECT_TRUE(copy.GetComponent<Witness>()->partner); });
    // An inspected copy is wired like a real one but runs no callbacks.
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_THROW(Instantiate({"Unknown"}), AssetError);
}

TEST_F(SceneTest, FirstFramesRunInCreationOrderBeforeAnyUpdate) {
    Witness& early = Add("A");
    // Switching the component off and on must not move it behind B, for creation decides the
    // order.
    early.SetEnabled(false);
    Add("B");
    early.SetEnabled(true);
    TakeJournal();
    RunFrames();
    EXPECT_THAT(journal, ElementsAre("A first", "B first", "A fixed", "B fixed", "A update", "B update"));
}

TEST_F(SceneTest, ADestroyedObjectWorksToTheEndOfTheFrameAndStaysReadable) {
    const Ref<Witness> doomed = Add("A");
    const Ref<Witness> other = Add("B");
    const Ref<Transform> child = doomed->Object().AddChild("Child", {1, 0, 0}).GetTransform();
    doomed->GetTransform().SetPosition({0, 5, 0});
    Destroy(doomed->Object());
    // Destruction is deferred, so the handle still counts as alive until the frame ends.
    EXPECT_TRUE(doomed);

    RunFrames();
    EXPECT_THAT(journal, testing::Contains("A update"));
    EXPECT_EQ(journal.back(), "A destroy");
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(child);
    // A dead handle keeps its identity: it equals another handle to the same object and differs
    // from an empty one.
    EXPECT_EQ(doomed, Ref<Component>(doomed));
    EXPECT_NE(doomed, other);
    EXPECT_NE(doomed, Ref<Witness>());
    EXPECT_EQ(doomed->Object().name, "A");
    // Even its place is still computed through the destroyed parent: (0, 5, 0) plus (1, 0, 0).
    EXPECT_THAT(child->Position(), IsNear({1, 5, 0}));
    EXPECT_THROW(Ref<Witness>()->Object(), NullReferenceError);
}

TEST_F(SceneTest, UnloadingFreesCyclesOfHandlesAndSparesWhatIsKept) {
    Witness& first = Add("A");
    Witness& second = Add("B");
    first.partner = second;
    // The two now hold each other; with handles that own their target, neither would be freed
    // unless unloading broke the cycle.
    second.partner = first;
    const std::weak_ptr<int> payload = first.payload = std::make_shared<int>();
    const Ref<Witness> kept = Add("Kept");
    kept->Object().KeepAcrossLoads();
    kept->partner = first;

    engine->LoadScene("Empty");
    ASSERT_TRUE(kept);
    // After an unload the handle throws, unlike one to an object destroyed within the running
    // scene.
    EXPECT_THROW(kept->partner->Object(), NullReferenceError);
    // The memory itself is given back over the frames after the load.
    RunFrames();
    EXPECT_TRUE(payload.expired());
}

TEST_F(SceneTest, AnInspectedCopyIsFreedWithoutWaitingForTheUnload) {
    std::weak_ptr<int> payload;
    Templates::Register("Cycle", [&](SceneObject& root) {
        Witness& first = root.AddComponent<Witness>(journal);
        Witness& second = root.AddChild("B").AddComponent<Witness>(journal);
        first.partner = second;
        second.partner = first;
        payload = first.payload = std::make_shared<int>();
    });
    // Smuggles a handle out of the inspection to show that the copy cannot be used afterwards.
    Ref<Witness> kept;
    Templates::Inspect({"Cycle"}, [&](SceneObject& copy) { kept = copy.GetComponent<Witness>(); });
    EXPECT_THROW(kept->partner, NullReferenceError) << "unreadable on return";
    RunFrames();
    EXPECT_TRUE(payload.expired());
}

TEST_F(SceneTest, AfterALoadIsRequestedTheOldSceneOnlyCleansUp) {
    Add("A").onUpdate = [&] {
        Scene::Load("Empty");
        // Drops the entries heard so far, so the journal starts at the request. It also shows that
        // the callback which asked for the load runs to its end.
        journal = {"A finished"};
    };
    Add("B");
    Defer(0, [&] { journal.push_back("deferred"); });
    RunFrames(3);
    // B's update and the deferred call are gone, yet both objects still get their clean-up.
    EXPECT_THAT(journal, ElementsAre("A finished", "A destroy", "B destroy"));
}

TEST_F(SceneTest, AnExceptionIsLoggedWithItsComponentAndTheFrameGoesOn) {
    Add("Faulty").onUpdate = [] { throw std::runtime_error("broken"); };
    Add("B");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on 'Faulty': broken")));
    EXPECT_EQ(journal.back(), "B update");
}

struct IScored {
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

/// The interface comes second, so it lies at a distance from the component part.
struct Scored : GameComponent, IScored {
    explicit Scored(int given) : value(given) {}
    int Score() const override { return value; }
    int value;
};

// Overrides the score but not the stored value, so a test can tell which class answered.
struct Doubled final : Scored {
    using Scored::Scored;
    int Score() const override { return 2 * value; }
};

TEST_F(SceneTest, QueriesFindEachPartByClassOrInterface) {
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<Scored>(1);
    root.AddComponent<Witness>(journal);
    root.AddComponent<Doubled>(2);
    SceneObject& child = root.AddChild("Child");
    child.AddComponent<Witness>(journal);
    child.AddComponent<Scored>(5);
    child.AddComponent<Doubled>(10);

    // Calls through the interface part, so a handle with a wrongly adjusted pointer would show up
    // in the numbers.
    const auto scores = [](const std::vector<Ref<IScored>>& found) {
        std::vector<int> result;
        for (const auto& each : found) result.push_back(each->Score());
        return result;
    };
    // Follows the hierarchy and the order of adding, passing over the witnesses: 1, 2 * 2, 5, 2 *
    // 10.
    EXPECT_THAT(scores(root.GetComponentsInChildren<IScored>()), ElementsAre(1, 4, 5, 20));
    EXPECT_THAT(scores(child.GetComponents<IScored>()), ElementsAre(5, 20));
    EXPECT_EQ(child.GetComponent<Doubled>()->value, 10);
    // The later Doubled is a Scored too, but the first match wins.
    EXPECT_EQ(child.GetComponent<Scored>()->value, 5);
    // Converting back from the interface must arrive at the same component, despite the distance
    // between the two parts.
    EXPECT_EQ(child.GetComponent<IScored>().As<Component>(), child.GetComponent<Scored>());
    EXPECT_EQ(root.GetComponentsInChildren<Witness>().size(), 2);
    EXPECT_FALSE(root.AddChild("Bare").GetComponent<IScored>());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetLocalPose({1, 2, 3}, FromEuler({0, 90, 0}), Vec3(2));
    Transform& child = SceneObject::Create("Child").GetTransform();
    child.SetPosition({3, 2, 3});

    child.SetParent(parent);
    // The child lies 2 to the right of its parent. A yaw of 90 degrees turns local forward to the
    // right, and the scale of 2 halves the distance, which leaves (0, 0, 1).
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 1}));
    EXPECT_THAT(child.LossyScale(), IsNear(Vec3(1)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Forward));

    parent.SetPosition({0, 0, 0});
    // Now the local pose is what stays: 1 forward, doubled and turned to the right, gives (2, 0,
    // 0).
    EXPECT_THAT(child.Position(), IsNear({2, 0, 0}));
    // A parent below its own child would close a loop in the hierarchy, so this is refused.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

struct Walker : GameComponent {
    void OnFixedUpdate() override { GetTransform().SetPosition(GetTransform().Position() + Axis::Right); }
};

TEST_F(SceneTest, DrawingInterpolatesFixedStepMotionWithoutMovingAnything) {
    Transform& walker = SceneObject::Create("Walker").AddComponent<Walker>().GetTransform();
    Transform& hat = walker.Object().AddChild("Hat", Axis::Up).GetTransform();
    // Two fixed steps run and a quarter of a step is left over.
    engine->RunFrame(2.25f * Time::FixedDeltaTime);
    Clock::Current().BeginDraw();
    // Drawing lies between the last two steps: from x = 1 a quarter of the way to 2 is 1.25. The
    // hat inherits this from its parent.
    EXPECT_THAT(Vec3(hat.DrawMatrix()[3]), IsNear({1.25f, 1, 0}));
    // Game code still reads the position of the last fixed step.
    EXPECT_THAT(walker.Position(), IsNear({2, 0, 0}));
}

}  // namespace
