/*
 * Checks game time: fixed steps, waiting sequences, deferred calls, events and seeded chance. The
 * tests of time and events add a Ticker, run the engine for some frames or seconds, and read its
 * counters, so that a total tells what ran and how often. RunSeconds goes in frames of 0.02 s,
 * hence fifty ticks a second for a wait of one frame. The time scale is shared state that tests
 * change between runs.
 */
#include "platform/core/Random.h"
#include "platform/scene/Templates.h"
#include "platform/time/DeferredCall.h"
#include "platform/time/Event.h"
#include "platform/time/Provider.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

struct Ticker : GameComponent {
    // The first tick comes before the first wait, so starting the sequence already counts one. The
    // loop has no end of its own.
    Sequence Tick(Wait wait) {
        while (true) {
            ++ticks;
            co_await wait;
        }
    }
    Sequence Fail() {
        // Waiting first makes the throw happen when a later frame resumes the sequence, not while
        // it is being started.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    void Count() { ++ticks; }
    // Ten against Count's one lets a single total tell which of them ran: 11 is one of each.
    void CountTen() { ticks += 10; }
    void OnFixedUpdate() override { ++steps; }

    int ticks = 0;
    int steps = 0;
};

class TimeTest : public EngineTest {
protected:
    static Ticker& AddTicker() { return SceneObject::Create("Ticker").AddComponent<Ticker>(); }
};

TEST_F(TimeTest, FixedStepsFollowScaledTimeAndALongFrameIsCapped) {
    const Ticker& ticker = AddTicker();
    // 145 frames make about 1.007 s; the one beyond a second keeps rounding from losing the
    // fiftieth step.
    for (int frame = 0; frame < 145; ++frame) engine->RunFrame(1 / 144.f);
    EXPECT_EQ(ticker.steps, 50);
    // Thirty seconds would be 1500 steps, but only five are made up.
    engine->RunFrame(30);
    EXPECT_EQ(ticker.steps, 55);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(ticker.steps, 55);
}

TEST_F(TimeTest, OnlyUnscaledWaitsGoOnWhileTimeIsStopped) {
    const struct {
        Wait wait;
        int ticksPerSecond;
        bool scaled;
    } cases[] = {{Seconds(0.2f), 5, true},
                 {NextFixedStep(), 50, true},
                 {RealSeconds(0.2f), 5, false},
                 {NextFrame(), 50, false}};
    for (const auto& [wait, ticksPerSecond, scaled] : cases) {
        // The case before left the scale at 0. Its ticker may still run, but counts only for
        // itself.
        Time::SetScale(1);
        Ticker& ticker = AddTicker();
        ticker.StartSequence(ticker.Tick(wait));
        EXPECT_EQ(std::exchange(ticker.ticks, 0), 1);
        RunSeconds(1);
        EXPECT_EQ(std::exchange(ticker.ticks, 0), ticksPerSecond);
        Time::SetScale(0);
        RunSeconds(1);
        EXPECT_EQ(ticker.ticks, scaled ? 0 : ticksPerSecond);
    }
}

TEST_F(TimeTest, ASequenceEndsWhenStoppedOrWithItsObject) {
    const std::function<void(Ticker&, SequenceHandle&)> endings[] = {
        [](Ticker&, SequenceHandle& handle) { handle.Stop(); },
        [](Ticker& ticker, SequenceHandle&) { DestroyNow(ticker.Object()); },
        [](Ticker& ticker, SequenceHandle&) {
            // Switching off ends the sequence for good; switching on again must not bring it back.
            ticker.Object().SetActive(false);
            ticker.Object().SetActive(true);
        }};
    for (const auto& end : endings) {
        Ticker& ticker = AddTicker();
        SequenceHandle handle = ticker.StartSequence(ticker.Tick(NextFrame()));
        RunFrames(2);
        end(ticker, handle);
        RunFrames(2);
        // One tick on starting and one for each of the two frames before the end.
        EXPECT_EQ(ticker.ticks, 3);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(TimeTest, ASequenceThatThrowsIsReportedOnceAndEnds) {
    Ticker& ticker = AddTicker();
    const SequenceHandle handle = ticker.StartSequence(ticker.Fail());
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimeTest, ADeferredCallOutlivesItsCallerUnlessAborted) {
    Ticker& ticker = AddTicker();
    Defer(0.5f, [&ticker] { ticker.Count(); });
    Defer(0.5f, [&ticker] { ticker.CountTen(); }).Abort();
    Destroy(ticker.Object());
    // This is 24 frames, one short of the call's time. The stopped second must not bring it
    // nearer, and one more frame then completes the 0.5 s.
    RunSeconds(0.48f);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(ticker.ticks, 0);
    Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(ticker.ticks, 1);
}

// The record of a call that has run is reused for the next one, which the old handle must not abort.
TEST_F(TimeTest, AnEndedCallsHandleLeavesTheCallsAfterItAlone) {
    Ticker& ticker = AddTicker();
    DeferredCall ran = Defer(0, [&ticker] { ticker.Count(); });
    RunFrames(2);
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    // The old handle must not cancel a delayed destruction either.
    Destroy(doomed, 0.5f);
    const DeferredCall next = Defer(0.5f, [&ticker] { ticker.CountTen(); });
    ran.Abort();
    EXPECT_FALSE(ran.IsPending());
    EXPECT_TRUE(next.IsPending());
    RunSeconds(0.4f);
    EXPECT_TRUE(doomed);
    RunSeconds(0.2f);
    EXPECT_EQ(ticker.ticks, 11);
    EXPECT_FALSE(doomed);
}

TEST_F(TimeTest, ALoadEndsDeferredCallsButNotTheSequencesOfWhatIsKept) {
    Templates::RegisterScene("Empty", [] {});
    Ticker& kept = AddTicker();
    kept.Object().KeepAcrossLoads();
    kept.StartSequence(kept.Tick(Seconds(0.2f)));
    const DeferredCall call = Defer(0.1f, [&kept] { kept.CountTen(); });
    engine->LoadScene("Empty");
    EXPECT_FALSE(call.IsPending());
    RunSeconds(0.3f);
    // One tick on starting and one at 0.2 s; the deferred call would have made it 12.
    EXPECT_EQ(kept.ticks, 2);
}

TEST_F(TimeTest, HandlersRunInOrderFromASnapshot) {
    Event<> event;
    Ticker& ticker = AddTicker();
    std::vector<int> seen;
    event.Attach([&] {
        event.Detach(&ticker, &Ticker::Count);
        event.Attach(&ticker, &Ticker::CountTen);
    });
    event.Attach(&ticker, &Ticker::Count);
    event.Attach([&] { seen.push_back(ticker.ticks); });

    // The first raise still runs Count, though just detached, and not the new CountTen, so 1 is
    // seen. The second sees 1 again and then runs the CountTen attached by the first, which makes
    // 11; the one it attaches itself has to wait.
    event.Raise();
    event.Raise();
    EXPECT_THAT(seen, testing::ElementsAre(1, 1));
    EXPECT_EQ(ticker.ticks, 11);
}

TEST_F(TimeTest, HandlersAreDetachedByOwnerAndMethodAndEndWithTheirOwner) {
    Event<> event;
    Ticker& stays = AddTicker();
    Ticker& goes = AddTicker();
    // Attached first, so the owner dies while the raise is under way. Unlike a handler that is
    // only detached, one whose owner is gone is skipped even then.
    event.Attach([&] { DestroyNow(goes.Object()); });
    for (Ticker* ticker : {&stays, &goes}) {
        event.Attach(ticker, &Ticker::Count);
        event.Attach(ticker, &Ticker::CountTen);
    }
    event.Detach(&stays, &Ticker::Count);
    {
        // Its handler ends with this scope; otherwise the total for stays would be 11.
        EventOwner shortLived;
        event.Attach(&shortLived, [&] { stays.Count(); });
    }

    event.Raise();
    EXPECT_EQ(stays.ticks, 10);
    EXPECT_EQ(goes.ticks, 0);
    EXPECT_THROW(Provider<int()>()(), NullReferenceError);
}

TEST_F(TimeTest, OneSeedFixesEveryKindOfChance) {
    const auto draw = [](std::uint64_t seed) {
        Random::SeedSource(seed);
        return std::array{Random::Range(0, 1 << 30), Random::NewGenerator().Range(0, 1 << 30),
                          Random::NewUniqueId().Hash()};
    };
    const auto first = draw(7);
    EXPECT_EQ(draw(7), first);
    // All three must differ, so a single kind that ignored the seed would show.
    EXPECT_THAT(draw(8), testing::Pointwise(testing::Ne(), first));
}

TEST_F(TimeTest, PrivateGeneratorsAndIdentifiersAreApartFromTheSharedGenerator) {
    Random::ReseedShared(3);
    const float undisturbed = Random::Value();
    Random::ReseedShared(3);
    const UniqueId id = Random::NewUniqueId();
    Random::NewGenerator().Value();
    // Had either call drawn from the shared generator, this would be a later value of its
    // sequence.
    EXPECT_EQ(Random::Value(), undisturbed);

    // Or reseeding from an identifier, as every path node does, could fall into a cycle.
    Random::ReseedShared(3);
    EXPECT_NE(Random::NewUniqueId(), id);
}

}  // namespace
