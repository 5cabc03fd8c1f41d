/*
 * Registers two templates for each theme: the surroundings, and the water under the map. When the
 * surroundings are first built, a builder turns the theme into a few merged meshes, which are kept
 * for later builds, while materials and scene objects are made anew. Checking a theme runs the
 * same reading step but stops before any model is made. The random placing draws on one generator
 * with a fixed seed, so the layout repeats as long as the builder's methods run in the same order.
 */
#include "content/world/Scenery.h"

#include "content/world/SceneryProps.h"
#include "content/world/TileMeshes.h"
#include "content/world/World.h"
#include "flow/map/ThemeLight.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Assets.h"
#include "platform/tween/Tween.h"

namespace {

using namespace Shapes;

/// Kinds of prop in one theme. The shipped themes have 4 to 6, and each is built into the theme's meshes.
constexpr int MostProps = 16;
constexpr float LandHeight = 0.55f;
constexpr float FortressZ = 27.1f;
/// The sea ends just under the yard and the land: a software driver pays in full for what is hidden.
constexpr float SeaLength = FortressZ;
/// As wide as the map.
constexpr float MapWaterWidth = 7;

// The props stand in a ring at about half the radius, so a larger count crowds them rather than
// filling the middle.
struct Island {
    Vec2 center;  ///< X and Z.
    float radius;
    int props;
};

/// Those far to the sides show only on a tablet.
constexpr Island Islands[] = {
    {{-6.1f, 8.5f}, 1.35f, 2}, {{6.3f, 11.5f}, 1.6f, 3}, {{-6.9f, 15.f}, 2.1f, 4},  {{7.2f, 18.5f}, 2.3f, 5},
    {{-7.3f, 21.8f}, 2.4f, 5}, {{6.4f, 23.8f}, 1.4f, 2}, {{6.9f, 4.f}, 1.7f, 3},    {{-8.2f, 2.5f}, 2.f, 3},
    {{-11.f, 12.f}, 2.f, 3},   {{11.5f, 13.f}, 2.2f, 4}, {{-12.5f, 20.f}, 2.3f, 4}, {{12.8f, 22.5f}, 2.2f, 3},
};

/// What stands on the land, in groups that are culled and shadowed apart.
struct Groves {
    /// The group for that X: `middle`, unless it lies beyond a phone's view.
    Model& At(float x, Model& middle) {
        // An island at X = 7.2 stays in `middle`, one at 11.5 goes to `farRight` and one at −11 to
        // `farLeft`. Exactly 10 still counts as the middle.
        constexpr float PhoneEdge = 10;
        return x < -PhoneEdge ? farLeft : x > PhoneEdge ? farRight : middle;
    }

    // Joined to the fortress in the mesh that casts shadows. The other three groups go into meshes
    // that cast none.
    Model islands;
    Model wood;
    Model farLeft;
    Model farRight;
};

/// Without the faces turned well away from the game's camera, which are a third of them.
MeshPtr SeenSide(Model model) {
    // The cosine of about 104°. The margin past 90° keeps faces near the outline, and a triangle
    // goes only if all three of its corners are turned further away than that. The result fits one
    // eye position, so meshes built before a change of the camera's tuning would show gaps from
    // the new one.
    constexpr float LeastFacing = -0.25f;
    const Vec3 eye = GameCameraTuning::Read().position;
    std::erase_if(model.triangles, [&](const Model::Triangle& triangle) {
        return std::ranges::all_of(triangle.corners, [&](std::uint32_t corner) {
            const Model::Vertex& vertex = model.vertices[corner];
            return glm::dot(vertex.normal, Normalized(eye - vertex.position)) < LeastFacing;
        });
    });
    return model.ToMesh();
}

/// Each of its props, read, once the theme is found to have the keys and colours that it needs.
std::vector<std::function<Model()>> ReadTheme(const JsonNode& theme) {
    theme.Only({"shallow", "deep", "foam", "fog", "sun", "ambient", "glows", "land", "cliff", "wall", "roof",
                "props"});
    // The colours are read and dropped, so that a bad one fails here and not halfway through
    // building.
    for (const char* key : {"shallow", "deep", "foam", "fog", "land", "cliff", "wall", "roof"})
        static_cast<void>(theme[key].AsColor());
    static_cast<void>(theme["sun"].AsColor(Color::White()));
    static_cast<void>(theme["ambient"].AsColor(Color::White()));
    static_cast<void>(theme["glows"].Bool(false));
    std::vector<std::function<Model()>> props;
    // At least one prop is required, because planting picks one at random from the list.
    for (const JsonNode& prop : theme["props"].Within(1, MostProps).Items())
        props.push_back(ReadSceneryProp(prop));
    return props;
}

// Makes the models of one theme. `Plant`, `Ripples` and `Land` advance the shared generator, so
// calling them in another order, or adding a draw to one, changes what the later ones produce.
// `Sea` and `Fortress` draw nothing.
class SceneryBuilder {
public:
    explicit SceneryBuilder(const JsonNode& themeNode) : theme(themeNode) {
        for (const auto& build : ReadTheme(theme)) props.push_back(build());
    }

    /// Shallow beside the map and deep far from it. What lies under the map is the map's own water.
    Model Sea() const {
        const Color shallow = Paint("shallow");
        const Color deep = Paint("deep");
        // A gradient is painted from bottom to top, so the plane is stood on its edge, painted and
        // laid down again to make the colours run along X. It spans X from 3.5, the edge of the
        // map's water, to 8.5, where the plain deep plane takes over and runs on to 38.5.
        const Model side =
            Plane({5, SeaLength}).Turn({0, 0, 90}).Paint(shallow, deep).Turn({0, 0, -90}).At({6, 0, 0});
        const Model sea{side.Paired(), Plane({30, SeaLength}).Paint(deep).At({23.5f, 0, 0}).Paired()};
        // Raised by 0.02 so that it does not flicker against the sea.
        const Model surf = Plane({0.3f, 26}).At({3.6f, 0.02f, 0}).Paint(Surf());
        return Model{sea, surf.Paired()}.At({0, SeaLevel, SeaLength / 2});
    }

    /// Flecks of foam, embers or mist.
    Model Ripples() {
        Model ripples;
        // Two in five, 88 of the 220, fall under the map. The rest lie from 3.9 outward, and the
        // product of two random values crowds them toward the map: their mean distance is 3.9 + 11
        // / 4 = 6.65. Odd counts go to +X and even ones to −X.
        for (int count = 0; count < 220; ++count) {
            // Those that lie under the map show in its ponds.
            const float x =
                (count % 2 ? 1 : -1) *
                (count % 5 < 2 ? chance.Range(0.f, 3.5f) : 3.9f + 11 * chance.Value() * chance.Value());
            const Model fleck = Disc(1, 4).Turn({0, 45, 0}).Scale({chance.Range(0.16f, 0.5f), 1, 0.075f});
            ripples.Add(fleck.At({x, SeaLevel + 0.015f, chance.Range(-4.f, 26.f)}));
        }
        return ripples.Paint(Paint("foam"));
    }

    Model Land() {
        // The near edge is at Z = 27.1 + 14.3 − 15 = 26.4, so the land overlaps the end of the sea
        // by 0.7 and leaves no gap. The cliff's front lies flush with that edge, and its top is
        // 0.01 under the land to keep the two from flickering.
        Model land = Plane({70, 30}).At({0, LandHeight, FortressZ + 14.3f}).Paint(Paint("land"));
        land.Add(Box({70, 0.5f, 0.2f}).At({0, LandHeight - 0.26f, FortressZ - 0.6f}).Paint(Paint("cliff")));
        for (const Island& island : Islands) land.Add(IslandGround(island));
        return land;
    }

    /// Plants the islands and the wood behind the fortress.
    Groves Plant() {
        Groves groves;
        for (const Island& island : Islands) {
            // Chosen by the island's centre, so that its props are culled together. Its ground is
            // part of `Land`, whichever group this is.
            Model& grove = groves.At(island.center.x, groves.islands);
            for (int index = 0; index < island.props; ++index) {
                // The circle is cut into equal steps, and a prop strays by at most half a step, so
                // two never share an angle. With 2 props the steps are 180° and the shift is below
                // 90°.
                const float angle = 2 * Pi * (index + chance.Value() / 2) / island.props;
                const Vec2 place =
                    island.center + Vec2(std::cos(angle), std::sin(angle)) * island.radius * 0.52f;
                grove.Add(Prop(place, 0.9f));
            }
        }
        for (const float z : {FortressZ + 3.2f, FortressZ + 6.4f}) {
            // Eleven places in each of the two rows, from −14.5 to 14.5. The limit of 15 leaves
            // room for rounding in the repeated sum. The group follows from X before the random
            // shift, so two places at each end of a row always go to the far groups.
            for (float x = -14.5f; x < 15; x += 2.9f) {
                const Vec2 place{x + chance.Range(-0.6f, 0.6f), z + chance.Range(-0.9f, 0.9f)};
                groves.At(x, groves.wood).Add(Prop(place, 1.35f));
            }
        }
        return groves;
    }

    // Modelled around its own origin with its front toward −Z, where the map lies, and moved into
    // place at the end.
    Model Fortress() const {
        const Color stone = Paint("wall");
        const Color footing = Lerp(stone, Paint("cliff"), 0.45f);
        Model wall = Box({9.4f, 1.9f, 1}).At({0, 0.95f, 0}).Paint(footing, stone);
        // Nine merlons from −3.6 to 3.6. They reach down to 1.895, just into the wall's top at
        // 1.9, so no slit shows.
        for (float x = -3.6f; x < 4; x += 0.9f)
            wall.Add(Box({0.5f, 0.35f, 0.35f}).At({x, 2.07f, -0.32f}).Paint(stone));

        // The shaft starts below zero to bury its foot in the land.
        const Model shaft =
            Lathe({{1.05f, -0.4f}, {0.88f, 2.3f}, {1.08f, 2.55f}, {1.08f, 2.9f}}, 8).Faceted();
        const Model roof = Lathe({{1.3f, 2.9f}, {0.5f, 3.7f}, {0, 4.7f}}, 8).Faceted();
        const Model window = Box({0.24f, 0.55f, 0.3f}).At({0, 1.6f, -0.82f}).Paint(0x2C2338);
        const Model tower{shaft.Paint(footing, stone),
                          roof.Paint(Lerp(Paint("roof"), Color::Black(), 0.25f), Paint("roof")), window};
        // The mirrored copy gives the second tower. Sinking the whole by 0.05 hides the wall's
        // lower edge.
        return Model{wall, tower.At({4.9f, 0, -0.1f}).Paired()}.At({0, LandHeight - 0.05f, FortressZ});
    }

private:
    Color Paint(std::string_view key) const { return theme[key].AsColor(); }
    Color Surf() const { return Lerp(Paint("shallow"), Paint("foam"), 0.55f); }

    // The second part of `place` is Z. Draws the kind, then the size, then the turn. With a scale
    // of 0.9 the size comes out between 0.72 and about 1.04.
    Model Prop(Vec2 place, float scale) {
        const Model& prop = props[chance.Range(0, static_cast<int>(props.size()))];
        return prop.Scale(scale * chance.Range(0.8f, 1.15f))
            .Turn({0, chance.Range(-50.f, 50.f), 0})
            .At({place.x, LandHeight, place.y});
    }

    // Built around the origin and moved last, because the wobble measures its angle from the
    // island's centre.
    Model IslandGround(const Island& island) {
        constexpr int Sides = 12;
        const float radius = island.radius;
        constexpr float SurfY = SeaLevel + 0.025f;
        const Model ground{
            // A ring: the cliff stands on the rest.
            Lathe({{radius + 0.3f, SurfY}, {radius, SurfY}}, Sides).Paint(Surf()),
            Lathe({{radius + 0.04f, SeaLevel}, {radius, LandHeight - 0.12f}}, Sides)
                .Faceted()
                .Paint(Paint("cliff")),
            Lathe({{radius + 0.05f, LandHeight - 0.12f}, {radius - 0.05f, LandHeight}, {0, LandHeight}},
                  Sides)
                .Faceted()
                .Paint(Paint("land")),
        };
        const float phase = chance.Range(0.f, 2 * Pi);
        const auto wobble = [phase](Vec3 point) {
            // Three lobes of up to a tenth, with a further stretch along Z: a radius of 2 reaches
            // at most 2.2 along X and 2.53 along Z. Height plays no part, so surf, cliff and land
            // bulge together and stay joined.
            const float swell = 1 + 0.1f * std::sin(3 * std::atan2(point.z, point.x) + phase);
            return Vec3(point.x * swell, point.y, point.z * swell * 1.15f);
        };
        return ground.Deform(wobble).At({island.center.x, 0, island.center.y});
    }

    JsonNode theme;
    std::vector<Model> props;
    RandomGenerator chance{11};
};

struct SceneryMeshes {
    MeshPtr sea;
    MeshPtr ripples;
    MeshPtr standing;
    std::vector<MeshPtr> shadowless;
};

// Plants first, then relies on a braced list being evaluated from left to right, so the ripples
// draw their random values before the land. Reordering the members of `SceneryMeshes` would change
// the look of the islands and the foam.
SceneryMeshes BuildMeshes(const JsonNode& theme) {
    SceneryBuilder builder(theme);
    const Groves groves = builder.Plant();
    return {builder.Sea().ToMesh(),
            builder.Ripples().ToMesh(),
            SeenSide({builder.Fortress(), groves.islands}),
            {SeenSide({builder.Land(), groves.wood}), SeenSide(groves.farLeft), SeenSide(groves.farRight)}};
}

/// White, for the material to colour: what a map shows of it changes with the map.
MeshPtr MapWaterMesh() {
    // One mesh serves all themes, since nothing in it depends on them.
    static const MeshPtr mesh = Plane({MapWaterWidth, SeaLength}).At({0, SeaLevel, SeaLength / 2}).ToMesh();
    return mesh;
}

/// Water and lava glow in the dark themes.
MaterialPtr Liquid(const JsonNode& theme, const MaterialPtr& lit) {
    // A copy, so that the glow does not spread to the land and the fortress, which keep `lit`.
    const MaterialPtr liquid = lit->Clone();
    liquid->unlit = theme["glows"].Bool(false);
    return liquid;
}

MaterialPtr SceneryMaterial() {
    const MaterialPtr lit = Material::Create("Scenery");
    lit->glossiness = 0;
    return lit;
}

// Without `sun` or `ambient` the defaults of `Lighting` stand, while `fog` is required.
Lighting ReadLighting(const JsonNode& node) {
    Lighting light;
    light.sunColor = node["sun"].AsColor(light.sunColor);
    light.ambientSky = node["ambient"].AsColor(light.ambientSky);
    light.fogColor = node["fog"].AsColor();
    // The sky takes the fog's colour, so that distant things fade into it without an edge. Its
    // alpha is forced to 1, whatever the fog's own is.
    light.skyTop = light.skyBottom = light.fogColor.WithAlpha(1);
    return light;
}

void BuildScenery(SceneObject& root, const JsonNode& theme, const SceneryMeshes& meshes) {
    const MaterialPtr lit = SceneryMaterial();
    const MaterialPtr liquid = Liquid(theme, lit);

    root.AddComponent<ThemeLight>().lighting = ReadLighting(theme);
    root.AddChild("Sea").AddComponent<MeshRenderer>(meshes.sea, liquid).castsShadows = false;
    root.AddChild("Standing").AddComponent<MeshRenderer>(meshes.standing, lit);
    for (const MeshPtr& mesh : meshes.shadowless)
        root.AddChild("Land").AddComponent<MeshRenderer>(mesh, lit).castsShadows = false;

    SceneObject& ripples = root.AddChild("Ripples");
    ripples.AddComponent<MeshRenderer>(meshes.ripples, liquid).castsShadows = false;
    // Drifts to the offset and back without end. The flecks are one mesh, so they move as a whole.
    Tween::LocalMove(ripples.GetTransform(), {0.25f, 0, -0.3f}, 3)
        .Eased(Ease::InOutSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void BuildMapWater(SceneObject& root, const JsonNode& theme) {
    const MaterialPtr water = Liquid(theme, SceneryMaterial());
    water->color = theme["shallow"].AsColor();
    root.AddComponent<MeshRenderer>(MapWaterMesh(), water).castsShadows = false;
}

}  // namespace

void RegisterScenery() {
    for (const auto& [name, theme] : Assets::Load("Scenery").Members()) {
        Templates::Register("Scenery " + name,
                            [theme = theme, meshes = SceneryMeshes()](SceneObject& root) mutable {
                                // The sea's mesh doubles as the mark that all of them are built.
                                // The lambda is mutable so that it can keep them.
                                if (!meshes.sea) meshes = BuildMeshes(theme);
                                BuildScenery(root, theme, meshes);
                            });
        Templates::Register("Map water " + name,
                            [theme = theme](SceneObject& root) { BuildMapWater(root, theme); });
    }
}

void CheckScenery() {
    // The functions that come back are dropped uncalled, so no prop is modelled here.
    for (const auto& [name, theme] : Assets::Load("Scenery").Members()) static_cast<void>(ReadTheme(theme));
}
