/*
 * Fixes the order in which one frame runs game code and what holds when that code interferes. A
 * busy frame gives two workers and one button something to do in every stage and writes each
 * callback into a journal. Tests hook into the first arrival at a stage to load a scene, hide the
 * button, throw or create an object, then compare the journal with the expected order. The last
 * test checks that the fixture itself reports stray exceptions.
 */
#include <gtest/gtest-spi.h>

#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/time/DeferredCall.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using Journal = std::vector<std::string>;
using Listener = std::function<void(const std::string& stage)>;

/// Where a frame runs game code, in order.
const Journal Stages{"first frame", "click",    "fixed update",  "fixed tween", "contact",    "fixed wait",
                     "update",      "sequence", "deferred call", "tween",       "clip event", "destruction"};

// Reports each engine callback under its stage name, and offers a sequence for the stages that are
// reached by waiting.
struct Reporter : GameComponent {
    explicit Reporter(Listener listener) : report(std::move(listener)) {}

    void OnFirstFrame() override { report("first frame"); }
    void OnFixedUpdate() override { report("fixed update"); }
    void OnTriggerEnter(Collider&) override { report("contact"); }
    void OnUpdate() override { report("update"); }
    void OnDestroy() override { report("destruction"); }
    // The stage name is taken by value because the coroutine resumes after its caller has
    // returned; a reference to a temporary string would dangle.
    Sequence ReportAfter(Wait wait, std::string stage) {
        co_await wait;
        report(stage);
    }

    Listener report;
};

class FrameTest : public EngineTest {
protected:
    // Destruction callbacks write to the journal, which is a member of this class and dies before
    // the base class's members. The engine therefore has to go first.
    ~FrameTest() override { engine.reset(); }

    /// In a new engine, runs one frame in which two objects each have work in every stage. `inStage`
    /// runs the first time that a stage is reached.
    void RunBusyFrame(const Listener& inStage = [](const std::string&) {}) {
        RestartEngine();
        // Comes after the restart, so that anything the old engine reported while closing is
        // dropped too.
        journal.clear();
        Templates::RegisterScene("Next", [this] { journal.push_back("load"); });
        Button& button = AddButton();
        RunSeconds(EventSystem::SeenSeconds);
        InputQueue::Tap(ScreenCenterOf(*button.GetComponent<RectTransform>()));
        RunFrames();  // The press; the release comes in the busy frame.

        const Listener note = [this, inStage](const std::string& stage) {
            // Looked up before the entry is added; afterwards it would never be new. The entry is
            // added before the hook runs, so a stage whose hook throws is still recorded.
            const bool isNew = std::ranges::count(journal, stage) == 0;
            journal.push_back(stage);
            if (isNew) inStage(stage);
        };
        // Attached after the press has been handled, so the click is heard in the busy frame.
        button.onClick.Attach([note] { note("click"); });
        AddWorker(note, 0);
        // Ten units apart, each worker meets just its own obstacle.
        AddWorker(note, 10);
        RunFrames();
    }

    /// What the journal holds when both objects get through every stage up to `end`.
    static Journal Until(Journal::const_iterator end) {
        Journal expected;
        // There is one button but two workers, so "click" counts once and other stages twice. Up
        // to "fixed update" the result is "first frame", "first frame", "click".
        for (auto stage = Stages.begin(); stage != end; ++stage)
            expected.insert(expected.end(), *stage == "click" ? 1 : 2, *stage);
        return expected;
    }

    Journal journal;

private:
    static Button& AddButton() {
        auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.orthographic = true;
        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.camera = camera;
        canvas.FitToScreen();
        SceneObject& button = root.AddChild("Button");
        button.AddComponent<RectTransform>();
        button.AddComponent<Image>().raycastTarget = true;
        return button.AddComponent<Button>();
    }

    /// Its work is asked for back to front, so that only the frame can put it in order.
    static void AddWorker(const Listener& note, float x) {
        SceneObject& worker = SceneObject::Create("Worker");
        auto& reporter = worker.AddComponent<Reporter>(note);
        const auto noting = [note](const char* stage) { return [note, stage] { note(stage); }; };
        // With no duration, the tween completes on its first step and so within the busy frame.
        const auto tween = [] { return Tween::Between(0.f, 1.f, 0, [](float) {}); };

        // Asked for first, yet expected last: destruction waits for the end of the frame, and the
        // worker must still do all its work before it.
        Destroy(worker);
        worker
            .AddComponent<Animator>(
                AnimationSet::Create({{"Act", AnimationClip::Once(1).Event(0.01f, "Cue")}}))
            .OnClipEvent("Cue", &reporter, noting("clip event"));
        tween().OnComplete(noting("tween"));
        Defer(0, noting("deferred call"));
        reporter.StartSequence(reporter.ReportAfter(NextFrame(), "sequence"));
        reporter.StartSequence(reporter.ReportAfter(NextFixedStep(), "fixed wait"));
        AimAtAnObstacle(worker, x);
        tween().UpdateOn(UpdateType::Fixed).OnComplete(noting("fixed tween"));
    }

    /// It touches the obstacle only after physics has moved it.
    static void AimAtAnObstacle(SceneObject& worker, float x) {
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        obstacle.GetTransform().SetPosition({x, 0, 1});
        obstacle.AddComponent<SphereCollider>(0.3f);
        worker.GetTransform().SetPosition({x, 0, 0});
        worker.AddComponent<SphereCollider>(0.3f).isTrigger = true;
        // The centres are 1 apart and the radii add up to 0.6, so nothing touches at first. This
        // speed covers the whole distance within one frame's time.
        worker.AddComponent<Rigidbody>().SetVelocity({0, 0, 1 / FrameSeconds});
    }
};

TEST_F(FrameTest, RunsItsStagesInOrderAndARequestedLoadLast) {
    RunBusyFrame([](const std::string& stage) {
        // The request falls on the first of two destructions; the second must still come before
        // the load.
        if (stage == "destruction") Scene::Load("Next");
    });
    Journal expected = Until(Stages.end());
    expected.push_back("load");
    EXPECT_THAT(journal, ElementsAreArray(expected));
}

// The interface answers first, so a click may close its panel before the game hears of the release.
TEST_F(FrameTest, AReleaseWhoseClickHidesItsButtonStaysTheInterfacesInEveryLaterStage) {
    Journal uncovered, claimed;
    RunBusyFrame([&](const std::string& stage) {
        const EventSystem& interface = EventSystem::Current();
        if (stage == "click") {
            // Hides the button in the middle of its own click, so later stages find nothing under
            // the pointer.
            Scene::FindFirst<Button>()->Object().SetActive(false);
        } else if (!interface.HasTargetAt(Input::PointerPosition())) {
            uncovered.push_back(stage);
            // The release still belongs to the interface although its target is gone; otherwise
            // the game would take the same tap as its own.
            if (interface.ClaimsPointer()) claimed.push_back(stage);
        }
    });
    // Starts one past the click. The first frame comes earlier, when the button still covers the
    // pointer, so it is not recorded.
    const Journal later(std::ranges::find(Stages, "click") + 1, Stages.end());
    EXPECT_THAT(uncovered, ElementsAreArray(later));
    EXPECT_THAT(claimed, ElementsAreArray(later));

    // The claim lasts for that frame alone.
    RunFrames();
    EXPECT_FALSE(EventSystem::Current().ClaimsPointer());
}

TEST_F(FrameTest, ALoadRequestedInAnyStageLeavesOnlyTheCleanUp) {
    // Stops before "destruction", which the order test above already uses for its load.
    for (auto stage = Stages.begin(); *stage != "destruction"; ++stage) {
        RunBusyFrame([stage](const std::string& reached) {
            if (reached == *stage) Scene::Load("Next");
        });
        // Extra frames would reveal leftover work of the old scene, or a second load.
        RunFrames(2);
        Journal expected = Until(stage);
        // The stage itself appears once, as the second worker no longer gets its turn. For "click"
        // this gives two first frames, the click, two destructions and the load.
        expected.insert(expected.end(), {*stage, "destruction", "destruction", "load"});
        EXPECT_THAT(journal, ElementsAreArray(expected)) << *stage;
    }
}

TEST_F(FrameTest, AnExceptionInAnyStageIsLoggedAndCostsNoOtherCallback) {
    for (const std::string& stage : Stages) {
        RunBusyFrame([stage](const std::string& reached) {
            if (reached == stage) throw std::runtime_error("broken " + stage);
        });
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken " + stage)));
        // The full journal is expected: the worker whose callback threw keeps its later stages,
        // and the other one loses nothing.
        EXPECT_THAT(journal, ElementsAreArray(Until(Stages.end()))) << stage;
    }
}

TEST_F(FrameTest, WhatAnyStageCreatesHasItsFirstFrameOnceAndBeforeItsUpdates) {
    for (const std::string& stage : Stages) {
        // Shared, because the late object outlives this round of the loop and may still report
        // when its engine closes.
        const auto heard = std::make_shared<Journal>();
        RunBusyFrame([stage, heard](const std::string& reached) {
            if (reached != stage) return;
            SceneObject::Create("Late").AddComponent<Reporter>(
                [heard](const auto& call) { heard->push_back(call); });
        });
        // An object created late in the busy frame may have its first frame only now, so a second
        // frame is needed before judging.
        RunFrames();
        EXPECT_EQ(heard->at(0), "first frame") << stage;
        EXPECT_EQ(std::ranges::count(*heard, "first frame"), 1) << stage;
        // Nothing destroys the late object in these frames, so an update is the last thing heard.
        EXPECT_EQ(heard->back(), "update") << stage;
    }
}

TEST(EngineFixtureTest, AnExceptionFromACallbackFailsItsTest) {
    struct Faulty : EngineTest {
        void TestBody() override {
            Defer(0, [] { throw std::runtime_error("broken"); });
            RunFrames();
        }
    };
    // The temporary fixture is destroyed inside the macro's statement, so a failure reported by
    // its destructor is caught as well as one from the body.
    EXPECT_NONFATAL_FAILURE(Faulty().TestBody(), "broken");
}

}  // namespace
