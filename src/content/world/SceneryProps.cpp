/*
 * Reads a prop's kind and colours from its asset node and returns a function that models it when
 * called. The kinds share one signature, so a table from name to function is all that choosing
 * takes. They build up from Y = 0 around the origin, which lets the caller scale and turn a prop
 * before setting it on the ground.
 */
#include "content/world/SceneryProps.h"

#include "platform/render/shapes/Shapes.h"
#include "platform/storage/JsonNode.h"

namespace {

using namespace Shapes;

/// A gradient for the main mass, and an accent.
struct Paints {
    Color low;
    Color high;
    Color accent;
};

// `radius` is that of the top. The foot is 1.3 times as wide: 0.195 for 0.15.
Model Trunk(float radius, float height, Color color) {
    return Lathe({{radius * 1.3f, 0}, {radius, height}}, 5).Paint(color);
}

Model RoundTree(const Paints& paints) {
    // The two balls are painted as one, so a single gradient runs over the whole crown. It starts
    // at 0.6, below the trunk's top at 0.9, which hides the join.
    const Model crown{Sphere(0.8f, 7, 4).At({0, 1.4f, 0}), Sphere(0.5f, 5, 3).At({0.5f, 1.05f, -0.3f})};
    return {Trunk(0.15f, 0.9f, paints.accent), crown.Faceted().Paint(paints.low, paints.high)};
}

Model Pine(const Paints& paints) {
    // Painted before it is copied, so the gradient starts again on each tier. The tiers overlap:
    // the lowest ends at 1.45 and the next begins at 1.
    const Model tier =
        Lathe({{0.8f, 0}, {0.42f, 0.5f}, {0, 1.1f}}, 6).Faceted().Paint(paints.low, paints.high);
    return {Trunk(0.13f, 0.5f, paints.accent), tier.At({0, 0.35f, 0}),
            tier.Scale(0.78f).Turn({0, 30, 0}).At({0, 1, 0}), tier.Scale(0.55f).At({0, 1.6f, 0})};
}

Model Palm(const Paints& paints) {
    const Model trunk = Tube({{{0, 0, 0}, 0.16f}, {{0.1f, 0.9f, 0}, 0.11f}, {{0.35f, 1.7f, 0}, 0.1f}}, 5);
    const Model frond = Tube({{{0, 0, 0}, 0.04f}, {{0.55f, 0.22f, 0}, 0.2f}, {{1.1f, -0.25f, 0}, 0}}, 3);
    // The fronds are ringed around the origin first and then moved to the trunk's tip. The other
    // way round, they would circle the trunk's foot.
    return {trunk.Paint(paints.accent),
            frond.Faceted().Paint(paints.low, paints.high).Ring(6).At({0.35f, 1.7f, 0})};
}

Model DeadTree(const Paints& paints) {
    const Model trunk = Tube(
        {{{0, 0, 0}, 0.26f}, {{0.1f, 0.8f, 0}, 0.15f}, {{-0.12f, 1.5f, 0}, 0.11f}, {{0.1f, 2.3f, 0}, 0}}, 5);
    const Model bough = Tube({{{0, 0, 0}, 0.1f}, {{0.55f, 0.2f, 0}, 0.07f}, {{0.75f, 0.8f, 0}, 0}}, 4);
    const Model tree{trunk, bough.At({0.05f, 0.8f, 0}), bough.Turn({0, 170, 0}).At({-0.05f, 1.2f, 0})};
    // Hangs under the lower bough's bend, which lies at (0.6, 1.0) once the bough is in place.
    const Model lantern = Sphere(0.12f, 4, 3).At({0.56f, 0.8f, 0}).Paint(paints.accent);
    return {tree.Paint(paints.low, paints.high), lantern};
}

Model Boulder(const Paints& paints) {
    const Model rock = Lathe({{0.6f, 0}, {0.66f, 0.3f}, {0.36f, 0.7f}, {0, 0.76f}}, 5)
                           .Faceted()
                           .Paint(paints.low, paints.high);
    return {rock, rock.Scale(0.5f).Turn({0, 40, 0}).At({0.7f, 0, -0.3f})};
}

Model Bush(const Paints& paints) {
    const Model clump = Dome(0.5f, 6, 2).Faceted().Paint(paints.low, paints.high);
    // Moved out before the ring is made, which spreads three berries around the clump.
    const Model berry = Dome(0.08f, 4, 1).At({0.25f, 0.4f, 0}).Paint(paints.accent).Ring(3);
    return {clump, clump.Scale(0.7f).At({0.5f, 0, -0.15f}), berry};
}

Model Mesa(const Paints& paints) {
    const Model column =
        Lathe({{0.95f, 0}, {0.7f, 0.6f}, {0.66f, 1.3f}}, 6).Faceted().Paint(paints.low, paints.high);
    // The cap starts where the column ends, at 1.3, and is wider there, 0.8 against 0.66, so it
    // overhangs.
    return {column, Lathe({{0.8f, 1.3f}, {0.76f, 1.6f}, {0, 1.62f}}, 6).Faceted().Paint(paints.accent)};
}

Model Spires(const Paints& paints) {
    const Model shard =
        Lathe({{0.22f, 0}, {0.38f, 1.4f}, {0, 2.1f}}, 5).Faceted().Paint(paints.low, paints.high);
    // The small shards lean outward because they are tilted and shifted before being ringed.
    return {shard.Turn({0, 0, 6}), shard.Scale(0.6f).Turn({0, 0, -30}).At({0.25f, 0, 0}).Ring(3)};
}

Model Hut(const Paints& paints) {
    const Model roof =
        Extrusion({{-0.85f, 0}, {0.85f, 0}, {0, 0.75f}}, 1.4f).At({0, 0.9f, 0}).Paint(paints.accent);
    // Deeper than the walls, 1.24 against 1.2, so it stands out by 0.02 at the front and the back
    // and does not flicker against them.
    const Model door = Box({0.36f, 0.6f, 1.24f}).At({0, 0.3f, 0}).Paint(0x3A2C40);
    return {Box({1.25f, 0.9f, 1.2f}).At({0, 0.45f, 0}).Paint(paints.low, paints.high), roof, door};
}

}  // namespace

std::function<Model()> ReadSceneryProp(const JsonNode& prop) {
    prop.Only({"kind", "colors"});
    // A new kind needs a builder with this signature and an entry here.
    const auto build = prop["kind"].OneOf<Model (*)(const Paints&)>({{"tree", RoundTree},
                                                                     {"pine", Pine},
                                                                     {"palm", Palm},
                                                                     {"deadTree", DeadTree},
                                                                     {"boulder", Boulder},
                                                                     {"bush", Bush},
                                                                     {"mesa", Mesa},
                                                                     {"spires", Spires},
                                                                     {"hut", Hut}});
    const JsonNode colors = prop["colors"].Within(2, 3);
    // The third colour is optional, and the accent is white without it.
    const Paints paints{colors[0].AsColor(), colors[1].AsColor(), colors[2].AsColor(Color::White())};
    // Captured by value, so the function can outlive the node and be called repeatedly.
    return [build, paints] { return build(paints); };
}
