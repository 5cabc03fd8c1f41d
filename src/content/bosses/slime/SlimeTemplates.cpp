/*
 * Builds the slime boss, whose size, speed and trail depend on its health. `ReadSegments` turns
 * the tuning list into one entry for each value of health, and `BuildSlime` starts the boss on the
 * entry for its starting health, which sets the root's scale and the trail's duration. The bubbles
 * on body and trail are drawn by texel functions into textures that are made once and shared.
 */
#include "content/bosses/slime/SlimeTemplates.h"

#include "content/bosses/slime/SlimeFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/slime/SlimyBoss.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/TrailRenderer.h"

using SlimeFigure::Goo;

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::SlimyBoss;
constexpr Color InnerGlow = Color::Hex(0x03180F);
constexpr float HealthBarHeight = 4;
/// A segment for each point of health that the slime may start with.
constexpr double MostSegments = 16;
/// Of the figure as modelled: smaller, a throw cannot meet it; larger, it covers the road.
constexpr double SmallestScale = 0.1;
constexpr double LargestScale = 4;
/// Units that a split's blobs jump apart.
constexpr double FarthestBlob = 10;
/// Seconds that a trail lasts. It keeps a point a frame for that long.
constexpr double LongestTrail = 20;

/// 1 within one of the bubbles of a tile, and 0 between them.
float BubbleAt(Vec2 uv) {
    // Each is a centre and a radius in tile units. They keep clear of one another, so the sum
    // stays within 1, and of the tile's border, so repeated tiles show no seam.
    constexpr std::array<Vec3, 4> Bubbles{
        {{0.22f, 0.26f, 0.15f}, {0.72f, 0.2f, 0.08f}, {0.66f, 0.68f, 0.12f}, {0.2f, 0.78f, 0.06f}}};
    float inside = 0;
    // The rim is softened over 0.03: for the first bubble the value is 0 at a distance of 0.165,
    // one half at 0.15 and 1 at 0.135.
    for (const Vec3& bubble : Bubbles)
        inside += InverseLerp(bubble.z + 0.015f, bubble.z - 0.015f, glm::distance(uv, Vec2(bubble)));
    return inside;
}

Color BodyTexel(Vec2 uv) {
    return Lerp(Color{0.7f, 0.9f, 0.92f}, Color::White(), BubbleAt(uv));
}

/// A bubbly band with wavy edges.
Color TrailTexel(Vec2 uv) {
    // One whole wave fits each tile, so the edge meets itself at the joins. It ranges from 0.37 to
    // 0.47; with 0.02 of fade it ends at 0.49 at most, inside the ribbon's own border at 0.5.
    const float edge = 0.42f + 0.05f * std::sin(2 * Pi * uv.x);
    return BodyTexel(uv).WithAlpha(InverseLerp(edge + 0.02f, edge - 0.02f, std::abs(uv.y - 0.5f)));
}

TrailRenderer& AddTrail(SceneObject& root, float seconds) {
    static const TexturePtr texture = Texture::FromFunction(64, 64, TrailTexel, {.repeats = true});
    auto& trail = root.AddChild("Trail", {0, 0.06f, 0}).AddComponent<TrailRenderer>();
    trail.time = seconds;
    trail.startWidth = 1.2f;
    trail.endWidth = 0.5f;
    trail.startColor = Goo.WithAlpha(0.85f);
    trail.endColor = Goo.WithAlpha(0);
    trail.facing = RibbonFacing::Flat;
    trail.texturing = RibbonTexturing::Tile;
    trail.SharedMaterial()->mainMap.texture = texture;
    trail.SharedMaterial()->renderQueue = RenderQueue::Decal;
    return trail;
}

std::vector<SlimyInfo> ReadSegments(const JsonNode& list) {
    std::vector<SlimyInfo> segments;
    for (const JsonNode& node : list.Within(1, MostSegments).Items()) {
        node.Only({"blobDistance", "trailTime", "speed", "scale", "animationSpeed"});
        // The list's order gives the health: the size is read before the push, so the first entry
        // stands for 1.
        segments.push_back({.health = static_cast<int>(segments.size()) + 1,
                            .blobDistance = node["blobDistance"].Within(0, FarthestBlob).Float(),
                            .trailTime = node["trailTime"].Within(0, LongestTrail).Float(),
                            .speed = node["speed"].Within(SlowestSpeed, FastestSpeed).Float(),
                            .scale = Vec3(node["scale"].Within(SmallestScale, LargestScale).Float()),
                            .data = {AnimationType::SlimyWalk,
                                     node["animationSpeed"].Within(SlowestClip, FastestClip).Float()}});
    }
    return segments;
}

void BuildSlime(SceneObject& root, const Figure& figure) {
    static const TexturePtr bubbles = Texture::FromFunction(64, 64, BodyTexel, {.repeats = true});
    auto& slime = root.AddComponent<SlimyBoss>();
    const EnemyParts parts = WireEnemy(slime, Kind, figure, {"segments"});
    parts.renderer.SharedMaterial()->mainMap = {.texture = bubbles, .scale = {5, 3}};
    parts.renderer.SharedMaterial()->glossiness = 0.8f;
    parts.renderer.SharedMaterial()->emission = true;
    parts.renderer.SharedMaterial()->emissionColor = InnerGlow;
    slime.bodyRenderer = parts.renderer;

    const JsonNode segments = EnemyTuning(Kind)["segments"];
    slime.slimyHealth = slime.health;
    slime.slimyInfo = ReadSegments(segments);
    // This has to come before the lookup: health 4 reads index 3, so it needs four entries or
    // more. Extra ones are allowed.
    if (std::ssize(slime.slimyInfo) < slime.health) segments.Fail("needs an entry for every value of health");
    slime.activeSegment = slime.slimyInfo.at(slime.health - 1);
    root.GetTransform().SetLocalScale(slime.activeSegment.scale);
    slime.trailRenderer = AddTrail(root, slime.activeSegment.trailTime);
    AddHealthBar(slime, HealthBarHeight);
}

}  // namespace

void RegisterSlimeBoss() {
    RegisterEnemy(Kind, SlimeFigure::Design, BuildSlime);
}
