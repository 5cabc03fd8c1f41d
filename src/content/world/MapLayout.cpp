/*
 * Reads a level's drawing into rows of characters, checks it once in the constructor and then
 * answers questions about its cells. The size is checked first, then the signs and roads, and last
 * the number of gates and points. Successors holds the walking rules, and both Predecessors and
 * the road check are derived from it, so a new road sign must be taught there. A cell outside the
 * drawing reads as a gap, which lets neighbours be queried without bounds checks.
 */
#include "content/world/MapLayout.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

// Gates count as roads, so they get a road tile and lead on to the cell below.
constexpr std::string_view RoadSigns = "Ggv<>+";
constexpr std::string_view GroundSigns = ".Po$";
constexpr char Gap = '~';

constexpr float NearestRowZ = 1.9f;
constexpr float DeadEndZ = -1.5f;

bool Holds(std::string_view signs, char sign) {
    return signs.find(sign) != signs.npos;
}

bool IsInside(MapLayout::Cell cell) {
    return cell.row >= 0 && cell.row < MapLayout::Rows && cell.column >= 0 &&
           cell.column < MapLayout::Columns;
}

}  // namespace

MapLayout::MapLayout(const JsonNode& asset) : rows(asset.List<std::string>()) {
    // The sizes must be settled before the first At, which tests a cell against Rows and Columns
    // and not against the real length of a row.
    if (std::ssize(rows) != Rows) asset.Fail(fmt::format("must have {} rows", Rows));
    for (int row = 0; row < Rows; ++row) {
        if (std::ssize(rows[row]) != Columns)
            asset[row].Fail(fmt::format("must have {} characters", Columns));
    }
    for (const Cell& cell : Cells()) {
        if (IsRoad(cell)) {
            CheckRoad(cell, asset[cell.row]);
        } else if (!IsGround(cell) && At(cell) != Gap) {
            asset[cell.row].Fail(fmt::format("has the unknown character '{}'", At(cell)));
        }
    }
    CheckCounts(asset);
}

// No road runs upward, so if every cell leads on and no two lead into each other, all reach the base.
void MapLayout::CheckRoad(Cell cell, const JsonNode& row) const {
    const auto fail = [&](const char* problem) {
        row.Fail(fmt::format("column {} {}", cell.column, problem));
    };
    // Works both ways: it refuses a gate below the first row as well as a plain road in it.
    if (IsGate(cell) != (cell.row == 0))
        fail("breaks the rule that the first row holds the gates and no road");
    if (!IsGate(cell) && Predecessors(cell).empty()) fail("is a road that no gate leads to");

    const std::vector<Cell> onward = Successors(cell);
    const auto misleads = [&](Cell next) {
        // Row 25 counts as arrival. Within the drawing the next cell must be a road that does not
        // lead back, so "><" is refused, and so are two forks side by side.
        return next.row < Rows && (!IsRoad(next) || std::ranges::count(Successors(next), cell) > 0);
    };
    if (onward.empty() || std::ranges::any_of(onward, misleads)) fail("is a road that misses the base");
}

void MapLayout::CheckCounts(const JsonNode& asset) const {
    static constexpr struct {
        std::string_view signs;
        int least;
        const char* what;
    } Needs[] = {{"G", 1, "main gate"},
                 {"Gg", 3, "gates"},
                 {"P", 2, "pick-up points"},
                 {"$", 2, "money-holder points"},
                 {"o", 4, "stone points"}};
    for (const auto& need : Needs) {
        const auto count =
            std::ranges::count_if(Cells(), [&](Cell cell) { return Holds(need.signs, At(cell)); });
        if (count < need.least) asset.Fail(fmt::format("must have at least {} {}", need.least, need.what));
    }
}

std::vector<MapLayout::Cell> MapLayout::Cells() {
    std::vector<Cell> cells;
    // With 7 columns, index 9 is row 1, column 2.
    for (int index = 0; index < Rows * Columns; ++index) cells.push_back({index / Columns, index % Columns});
    return cells;
}

Vec3 MapLayout::PositionOf(Cell cell) {
    // Row 24 lies at 1.9 and row 0 at 25.9, a unit apart per row. The dead end is not on that grid
    // but at -1.5, behind the base. Column 3 is x = 0.
    const float z = cell.row == Rows ? DeadEndZ : NearestRowZ + static_cast<float>(Rows - 1 - cell.row);
    return {static_cast<float>(cell.column - Columns / 2), RoadHeight, z};
}

char MapLayout::At(Cell cell) const {
    return IsInside(cell) ? rows[cell.row][cell.column] : Gap;
}

bool MapLayout::IsRoad(Cell cell) const {
    return Holds(RoadSigns, At(cell));
}

bool MapLayout::IsGround(Cell cell) const {
    return Holds(GroundSigns, At(cell));
}

bool MapLayout::IsPond(Cell cell) const {
    // The inside test is needed because At also reports a gap for a cell beyond the edge.
    return IsInside(cell) && At(cell) == Gap;
}

std::vector<MapLayout::Cell> MapLayout::Successors(Cell cell) const {
    const Cell left{cell.row, cell.column - 1};
    const Cell right{cell.row, cell.column + 1};
    const Cell below{cell.row + 1, cell.column};
    if (!IsRoad(cell)) return {};
    // A fixed direction is returned untested, even past the edge. CheckRoad is what refuses one
    // that leads to no road.
    if (At(cell) == '<') return {left};
    if (At(cell) == '>') return {right};
    if (At(cell) != '+') return {below};

    std::vector<Cell> branches;
    // A neighbour that points at the fork is an entrance and no branch. In the last row the cell
    // below is no road, so a fork there can lead only sideways.
    if (IsRoad(left) && At(left) != '>') branches.push_back(left);
    if (IsRoad(right) && At(right) != '<') branches.push_back(right);
    if (IsRoad(below)) branches.push_back(below);
    return branches;
}

std::vector<MapLayout::Cell> MapLayout::Predecessors(Cell cell) const {
    // The cell below is no candidate, since no road runs upward. The cell asked about need not be
    // a road itself, which is how the dead end finds the roads that lead to it.
    std::vector<Cell> sources{
        {cell.row - 1, cell.column}, {cell.row, cell.column - 1}, {cell.row, cell.column + 1}};
    std::erase_if(sources, [&](Cell source) { return std::ranges::count(Successors(source), cell) == 0; });
    return sources;
}

std::uint64_t MapLayout::Fingerprint() const {
    std::uint64_t hash = 0;
    // Unsigned overflow wraps, so a long drawing is fine. The result seeds the map's decoration,
    // so another formula would dress existing levels differently.
    for (const Cell& cell : Cells()) hash = hash * 131 + static_cast<unsigned char>(At(cell));
    return hash;
}
