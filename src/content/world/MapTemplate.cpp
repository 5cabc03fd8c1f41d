/*
 * Turns a checked MapLayout into the scene objects of a level. MapBuilder walks the cells in order
 * and adds road tiles, gates and ground with its points, then two graphs of path nodes, and last a
 * single mesh of the whole map at rest. Tiles start with their renderers off, since the resting
 * mesh stands in for them. Random choices come from one generator seeded by the drawing, so the
 * order in which they are drawn is part of the result. Each level is registered as a template that
 * loads and builds its map when it runs.
 */
#include "content/world/MapTemplate.h"

#include <array>

#include "content/world/MapLayout.h"
#include "content/world/RestingMap.h"
#include "content/world/TileMeshes.h"
#include "flow/map/ChildPoint.h"
#include "flow/map/LevelController.h"
#include "framework/managers/MaterialManager.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Assets.h"

namespace {

using Cell = MapLayout::Cell;
using Hosted = std::vector<SpecialPointType>;
using enum SpecialPointType;

constexpr float DecoratedShare = 0.42f;  ///< Of the plain ground.

/// A theme has one decoration of each list, so a point shows whichever its chapter offers.
const Hosted& PickDecoration(RandomGenerator& chance) {
    static const Hosted tufts{Grass1, Grass2};
    static const Hosted small{Flower1, Skull, Crystal1};
    static const Hosted middling{Flower2, Cactus1, Grave1};
    static const Hosted large{Cactus2, Grave2, Crystal2};
    // Entries repeat to give weight: of nine, tufts have three, small and middling two each, large
    // and rare one each. Pointers keep the lists themselves from being copied.
    static const Hosted rare{Grave3};
    static const std::array weighted{&tufts,    &tufts,    &tufts, &small, &small,
                                     &middling, &middling, &large, &rare};
    return *weighted[chance.Range(0, static_cast<int>(weighted.size()))];
}

/// The first chapter's colours, which a tile wears until its map applies the wave's theme.
const ColorSet& DefaultColors() {
    // Loaded on first use and kept, so the references handed out to tiles stay valid.
    static const ColorSet colors =
        MaterialManager(Assets::Load("ScriptableManagers/MaterialManager")).colorSet;
    return colors;
}

/// It adds a warm light, which whitens water and yellows lava.
MaterialPtr FoamMaterial() {
    const MaterialPtr foam = Material::Create("Foam", Color::Hex(0x785828));
    foam->SetAdditive();
    foam->renderQueue = RenderQueue::Decal;
    foam->unlit = true;
    return foam;
}

Transform& AddPoint(SceneObject& parent, Vec3 position, const Hosted& types) {
    SceneObject& point = parent.AddChild("Point", position);
    // The types are alternatives for one place, not things that stand there together.
    point.AddComponent<SpecialPoint>().specialPointTypes = types;
    return point.GetTransform();
}

class MapBuilder {
public:
    // The root and the layout are held by reference, so both must outlive the builder.
    MapBuilder(SceneObject& mapRoot, const MapLayout& drawing)
        : root(mapRoot), layout(drawing), chance(drawing.Fingerprint()) {}

    void Build() {
        LevelController& level = root.AddComponent<LevelController>();
        level.mapPartsParent = roads.GetTransform();
        // A gate is a road as well, so its cell gets both a tile and a gate marker.
        for (const Cell& cell : MapLayout::Cells()) {
            if (layout.IsRoad(cell)) AddRoad(cell);
            if (layout.IsGate(cell)) AddGate(cell);
            if (layout.IsGround(cell)) AddGround(cell);
        }
        // The extra row holds the dead end behind the base. Without it, a road in the last row
        // would link to a cell that has no node.
        level.pathPoints = AddGraph("Enemy path", &MapLayout::Successors, MapLayout::Rows + 1);
        // The same roads walked backwards, from the base up to the gates. Predecessors lie within
        // the drawing, so no extra row is needed.
        level.minionPathPoints = AddGraph("Minion path", &MapLayout::Predecessors, MapLayout::Rows);
        AddRestingMap(level);
    }

private:
    using Links = std::vector<Cell> (MapLayout::*)(Cell) const;

    void AddRoad(Cell cell) {
        SceneObject& tile = roads.AddChild("Road", MapLayout::PositionOf(cell));
        tile.AddComponent<MapPart>().isDarkPart = MapLayout::IsDark(cell);
        const MaterialPtr& color =
            MapLayout::IsDark(cell) ? DefaultColors().mazeColorDark : DefaultColors().mazeColorLight;
        AddTileRenderer(tile, RoadTileMesh(), {color});
        AddShores(tile, cell);
    }

    /// On each side that faces a pond. They sink with the tile.
    void AddShores(SceneObject& tile, Cell cell) {
        constexpr Cell Steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        for (const Cell& step : Steps) {
            const Cell next{cell.row + step.row, cell.column + step.column};
            // A gap beyond the drawing's edge is no pond and gets no shore.
            if (!layout.IsPond(next)) continue;
            SceneObject& shore = tile.AddChild("Shore");
            // One shared mesh serves the four sides, turned to look from this cell toward the
            // pond.
            shore.GetTransform().SetRotation(
                LookRotation(MapLayout::PositionOf(next) - MapLayout::PositionOf(cell)));
            shore.AddComponent<MeshRenderer>(ShoreMesh(), foam).castsShadows = false;
        }
    }

    /// Hidden: the map is built at rest.
    static void AddTileRenderer(SceneObject& tile, MeshPtr mesh, std::vector<MaterialPtr> slots) {
        auto& renderer = tile.AddComponent<MeshRenderer>(std::move(mesh), std::move(slots));
        renderer.castsShadows = false;
        renderer.SetEnabled(false);
    }

    void AddRestingMap(LevelController& level) {
        auto& renderer =
            root.AddChild("Resting map")
                .AddComponent<MeshRenderer>(RestingMapMesh(layout),
                                            LevelController::RestingMapMaterials(DefaultColors()));
        renderer.castsShadows = false;
        level.restingMap = renderer;
        level.restingWater = PondWaterMesh(layout);
    }

    void AddGate(Cell cell) {
        SceneObject& gate = markers.AddChild("Gate", MapLayout::PositionOf(cell));
        // Only the capital G marks the main road.
        gate.AddComponent<SpawnGate>().isSideRoad = layout.At(cell) != 'G';
        AddPoint(gate, {}, {Gate1, Gate2, Gate3});
    }

    void AddGround(Cell cell) {
        const Vec3 position = MapLayout::PositionOf(cell);
        SceneObject& piece = grounds.AddChild("Ground", position);
        // The turf is a child that carries the tile's renderer, while shores and points hang on
        // the piece above it.
        SceneObject& turf = piece.AddChild("Turf");
        turf.AddComponent<GroundPart>();
        const MaterialPtr& color = DefaultColors().groundColor;
        // The ground mesh takes two materials, and both start with the same colour.
        AddTileRenderer(turf, GroundTileMesh(MapLayout::IsDark(cell)), {color, color});

        AddShores(piece, cell);

        // What must stand at the right height as soon as the wave loads does not ride on a rising tile.
        const char sign = layout.At(cell);
        if (sign == 'o') AddPoint(markers, position, {StonePoint});
        if (sign == '$') AddPoint(markers, position, {MoneyHolderEnemy});
        // A child of the piece is placed relative to it, hence just the lift, while the markers
        // above take the cell's full position.
        if (sign == 'P') AddPoint(piece, Axis::Up * GroundLift, {ChestPoint, HeartPoint});
        // The order of the tests matters: a random number is drawn only for plain ground below the
        // first row. Drawing one for other cells would change the decoration of the rest of the
        // map.
        if (sign == '.' && cell.row > 0 && chance.Value() < DecoratedShare) AddDecorationPoint(piece);
    }

    void AddDecorationPoint(SceneObject& piece) {
        // The draws run in a fixed order: x, z, kind, turn, scale. Swapping two of them would
        // dress existing levels differently.
        const Vec3 offset{chance.Range(-0.14f, 0.14f), GroundLift, chance.Range(-0.14f, 0.14f)};
        Transform& point = AddPoint(piece, offset, PickDecoration(chance));
        const Quat turn = FromEuler({0, chance.Range(-35.f, 35.f), 0});
        // Sets the whole local pose, so the offset has to be repeated or the point would lose it.
        point.SetLocalPose(offset, turn, Vec3(chance.Range(0.85f, 1.15f)));
    }

    /// A node on every road cell of the first `rowCount` rows, each linked to its `links`.
    LevelController::Points AddGraph(const char* name, Links links, int rowCount) {
        SceneObject& graph = root.AddChild(name);
        // Runs parallel to `nodes`: the same index means the same cell in both.
        std::vector<Cell> cells;
        LevelController::Points nodes;
        for (int index = 0; index < rowCount * MapLayout::Columns; ++index) {
            const Cell cell{index / MapLayout::Columns, index % MapLayout::Columns};
            // Besides the roads, a cell that some road leads to is kept, which in a checked layout
            // is the dead end.
            if (!layout.IsRoad(cell) && layout.Predecessors(cell).empty()) continue;
            cells.push_back(cell);
            nodes.emplace_back(graph.AddChild("Node", MapLayout::PositionOf(cell)).GetTransform());
        }
        // A second pass, because a link may point to a node that comes later in the first.
        for (std::size_t index = 0; index < cells.size(); ++index) {
            ChildPoint& node = nodes[index]->Object().AddComponent<ChildPoint>();
            for (const Cell& next : (layout.*links)(cells[index])) {
                // The position of the cell found is the index of its node. The cell must be in the
                // list, so `rowCount` has to cover whatever the links can reach.
                node.AddNewPoint(nodes[std::ranges::find(cells, next) - cells.begin()]);
            }
            // True for a fork with several ways and also for an end with none. The certain point
            // is taken just when there is exactly one, since front() needs an element.
            node.isRandom = node.nextPoints.size() != 1;
            if (!node.isRandom) node.certainPoint = node.nextPoints.front();
        }
        return nodes;
    }

    SceneObject& root;
    const MapLayout& layout;
    RandomGenerator chance;  ///< Seeded by the drawing, so a level is always dressed the same way.
    // Members are initialised in the order they are declared, so `root` must stay above the groups
    // that are created on it.
    const MaterialPtr foam = FoamMaterial();
    SceneObject& roads = root.AddChild("Roads");
    SceneObject& grounds = root.AddChild("Grounds");
    SceneObject& markers = root.AddChild("Markers");
};

}  // namespace

void BuildMap(SceneObject& root, const MapLayout& layout) {
    // Building finishes within this statement, so a temporary layout passed by the caller lives
    // long enough.
    MapBuilder(root, layout).Build();
}

void RegisterMaps() {
    for (const std::string& level : Assets::List("Levels")) {
        // The name is captured by value because the list it comes from is gone when the template
        // runs. The drawing is also parsed then, so a faulty map fails when it is built and not at
        // registration.
        Templates::Register(level + " Map", [level](SceneObject& root) {
            BuildMap(root, MapLayout(Assets::Load("Levels/" + level)["map"]));
        });
    }
}
