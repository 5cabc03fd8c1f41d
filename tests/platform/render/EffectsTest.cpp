/*
 * Runs particle systems, lines and trails on one object and checks particle counts and the
 * vertices drawn. Drawn renders a drawable into a new list through a camera whose axes are the
 * world's, so a quad that faces it lies in the XY plane and its size has no depth; DrawnBounds
 * reduces the vertices to a box. Particles are emitted and moved by frames, so these have to run
 * before a drawing is measured.
 */
#include "platform/render/DrawList.h"
#include "platform/render/MaterialTween.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

class EffectsTest : public EngineTest {
protected:
    ParticleSystem& AddParticles(ParticleEmission emission, ParticleMotion motion = {},
                                 ParticleLook look = {}) {
        look.standOff = 0;
        return object.AddComponent<ParticleSystem>(emission, motion, look);
    }

    /// As seen from far down −Z.
    std::vector<DrawVertex> Drawn(Drawable& drawable) {
        Clock::Current().BeginDraw();
        DrawList list;
        list.Begin(
            {.position = {0, 0, -1000}, .right = Axis::Right, .up = Axis::Up, .forward = Axis::Forward});
        drawable.Draw(list);
        return list.Vertices();
    }

    Bounds DrawnBounds(Drawable& drawable) {
        const auto corners = Drawn(drawable);
        // at(0) throws when nothing was drawn, so an empty drawing fails the test instead of
        // giving a meaningless box.
        Bounds bounds{corners.at(0).position, corners.at(0).position};
        for (const DrawVertex& corner : corners) bounds.Encapsulate(corner.position);
        return bounds;
    }

    SceneObject& object = SceneObject::Create("Effect");
    Transform& transform = object.GetTransform();
};

}  // namespace

TEST_F(EffectsTest, BurstsWaitForTheirDelayRepeatForTheDurationAndDieOut) {
    auto& system =
        AddParticles({.burst = 5, .burstInterval = 0.2f, .lifetime = 1, .delay = 0.1f, .duration = 0.5f});
    RunSeconds(0.08f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.9f);
    // Bursts come at 0.1, 0.3 and 0.5 s, and at 0.98 s the 15 particles are still alive. The last
    // five die at 1.5 s, before the next check at 1.58 s.
    EXPECT_EQ(system.ParticleCount(), 15);
    RunSeconds(0.6f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, RatesFollowTimeAndDistanceAndLeaveNoGapsBehindAFastMover) {
    auto& system =
        AddParticles({.rateOverTime = 10.5f, .lifetime = 9, .maxParticles = 30}, {.worldSpace = true});
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 10);

    system.Clear();
    system.emission.rateOverTime = 0;
    system.emission.rateOverDistance = 2;
    transform.SetPosition({4, 0, 0});
    RunSeconds(1);
    const auto corners = Drawn(system);
    // Four units at 2 per unit give 8 particles, 0.5 apart, although the object jumped there at
    // once. The loop compares the same corner of neighbouring quads, which lie 4 vertices apart.
    ASSERT_EQ(corners.size(), 8u * 4);
    for (std::size_t index = 4; index < corners.size(); ++index)
        EXPECT_THAT(corners[index].position - corners[index - 4].position, IsNear({0.5f, 0, 0}));

    // About two million particles would be due, so the maximum of 30 has to cap them.
    transform.SetPosition({1e6f, 0, 0});
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 30);
}

TEST_F(EffectsTest, PlayAndStopReachChildrenAndReactivationStartsAfresh) {
    auto& parent = AddParticles({.rateOverTime = 50, .lifetime = 0.5f});
    auto& child = object.AddChild("Child").AddComponent<ParticleSystem>();
    child.emission.burst = 3;
    child.playOnCreate = false;
    parent.Stop();
    RunFrames(5);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);

    parent.Play();
    // A second Play while playing must not add another burst: the child would then hold 6.
    parent.Play();
    RunFrames(5);
    EXPECT_EQ(child.ParticleCount(), 3);

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(EffectsTest, FlightAndSizeFollowAPlacementMadeAfterPlayWhileGravityStaysDownward) {
    for (const bool worldSpace : {false, true}) {
        auto& system =
            AddParticles({.burst = 1, .lifetime = 2}, {.speed = 3, .gravity = 2, .worldSpace = worldSpace},
                         {.size = 1, .sizeOverLife = {{0, 1}, {1, 0}}});
        transform.SetLocalPose({7, 0, 0}, FromEuler({0, 0, -90}), Vec3(100));
        RunFrames();
        transform.SetPosition({7, 0, 5});
        RunSeconds(1);
        const Bounds quad = DrawnBounds(system);
        // Turned by -90 degrees, the upward flight goes along X: 7 + 3 * 100 = 307 after 1 s.
        // Gravity still pulls down the world's Y, by 2 / 2 * 100 = 100. The later move along Z
        // takes the particle with it unless it lives in world space.
        EXPECT_THAT(quad.Center(), IsNear({307, -100, worldSpace ? 0 : 5}, 0.01f));
        // Half of the 2 s life is over, so the size is 0.5 * 100 = 50.
        EXPECT_THAT(quad.Size(), IsNear({50, 50, 0}, 0.01f));
    }
}

TEST_F(EffectsTest, ParticlesStretchAlongTheirFlightOrLieFlat) {
    auto& stretched = AddParticles({.burst = 1}, {.speed = 1, .direction = Axis::Right},
                                   {.facing = ParticleFacing::Stretched, .aspect = 3});
    auto& flat = AddParticles({.burst = 1}, {}, {.facing = ParticleFacing::Flat});
    RunFrames();
    EXPECT_THAT(DrawnBounds(stretched).Size(), IsNear({3, 1, 0}));
    EXPECT_GT(Drawn(stretched)[1].position.x, 0) << "the sprite's top leads";
    EXPECT_THAT(DrawnBounds(flat).Size(), IsNear({1, 0, 1}));
}

TEST_F(EffectsTest, OnlyUnscaledSystemsRunInAPauseAndNoneTouchesTheGamesChance) {
    Random::SeedSource(3);
    // Braces evaluate the two draws from left to right, so both pairs use the sequence in the same
    // order. A system that took its speed or spread from this generator would shift the second
    // pair.
    const auto untouched = std::pair{Random::Value(), Random::NewUniqueId()};
    Random::SeedSource(3);

    Time::SetScale(0);
    auto& scaled = AddParticles({.burst = 4});
    auto& unscaled = AddParticles({.burst = 4}, {.speed = {1, 2}, .spread = {0, 180}});
    unscaled.unscaledTime = true;
    RunFrames(3);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(Drawn(unscaled).size(), 16u);
    EXPECT_EQ((std::pair{Random::Value(), Random::NewUniqueId()}), untouched);
}

TEST_F(EffectsTest, TheMaterialTintsParticlesAndItsTweensShow) {
    auto& system = AddParticles({.burst = 1, .lifetime = 9}, {}, {.colors = {{1, 0.5f, 0, 1}}});
    MaterialTween::MainColor(system.OwnMaterial(), {0.5f, 1, 1, 1}, 0.1f);
    MaterialTween::Emission(system.OwnMaterial(), {0, 0, 0.25f, 1}, 0.1f);
    MaterialTween::Fade(system.OwnMaterial(), 0.5f, 0.1f).Delay(0.1f);
    RunSeconds(0.2f);
    // The tint multiplies and the emission adds: (1, 0.5, 0) * (0.5, 1, 1) + (0, 0, 0.25) = (0.5,
    // 0.5, 0.25), with alpha faded to 0.5.
    EXPECT_EQ(Drawn(system).at(0).color, (Color{0.5f, 0.5f, 0.25f, 0.5f}));
}

TEST_F(EffectsTest, ALineTapersAndTilesAlongItsLength) {
    auto& line = object.AddComponent<LineRenderer>();
    EXPECT_TRUE(Drawn(line).empty());
    line.points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    line.startWidth = 2;
    line.endWidth = 0;
    line.texturing = RibbonTexturing::Tile;
    transform.SetPosition({0, 3, 0});
    MaterialTween::TextureOffset(line.OwnMaterial(), {0.5f, 0}, 0);
    RunFrames();

    const auto corners = Drawn(line);
    // The repeated point adds no segment, which leaves two segments with four corners each.
    ASSERT_EQ(corners.size(), 8u);
    // At x = 1, a quarter of the way along, the width is 2 * (1 - 1 / 4) = 1.5.
    EXPECT_NEAR(Distance(corners[2].position, corners[3].position), 1.5f, 1e-3f);
    EXPECT_THAT(corners.back().position, IsNear({4, 3, 0}));
    EXPECT_EQ(corners.back().uv.x, 4.5f);
}

TEST_F(EffectsTest, ATrailCoversItsTimeThenShrinksAwayAndCanBeCleared) {
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    Tween::MoveX(transform, 8, 2).Eased(Ease::Linear);
    RunSeconds(1);
    // The object moves 4 units per second, so after 1 s it is at 4 and a trail of 0.5 s reaches
    // back to 2.
    EXPECT_NEAR(DrawnBounds(trail).min.x, 2, 0.1f);
    EXPECT_NEAR(DrawnBounds(trail).max.x, 4, 1e-3f);

    trail.Clear();
    RunSeconds(0.1f);
    EXPECT_NEAR(DrawnBounds(trail).min.x, 4, 1e-3f);
    RunSeconds(1.5f);
    // The move ended at 2 s, so by 2.6 s the trail's half second has run out.
    EXPECT_TRUE(Drawn(trail).empty());
}
