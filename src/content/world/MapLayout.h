#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonNode.h"

/// A level's map as its asset draws it: rows of characters from the gates down to the base.
///
///     G  main gate     g  side gate     v < >  road, the way it is walked
///     +  fork: every neighbouring road that is not above it and does not lead into it
///     .  ground        ~  a gap         P  ground for a chest or heart
///     o  ground for a wizard's stone    $  ground for a money holder
class MapLayout {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 25;
    static constexpr float RoadHeight = 0.5f;

    struct Cell {
        int row = 0;  ///< `Rows` itself is the dead end behind the base.
        int column = 0;

        bool operator==(const Cell&) const = default;
    };

    /// Throws `AssetError`, naming the row, unless every road leads from a gate to the base and the map
    /// has the gates and points that the rules need.
    explicit MapLayout(const JsonNode& asset);

    /// Every cell of the drawing, row by row.
    static std::vector<Cell> Cells();
    /// The middle of the cell, on the road's surface.
    static Vec3 PositionOf(Cell cell);
    /// Every other cell, for the chequer of the tiles.
    static bool IsDark(Cell cell) { return (cell.row + cell.column) % 2 == 0; }

    /// A gap outside the drawing.
    char At(Cell cell) const;
    bool IsRoad(Cell cell) const;
    bool IsGate(Cell cell) const { return At(cell) == 'G' || At(cell) == 'g'; }
    bool IsGround(Cell cell) const;
    /// A gap inside the drawing.
    bool IsPond(Cell cell) const;
    /// Where a walker may go from a road cell.
    std::vector<Cell> Successors(Cell cell) const;
    std::vector<Cell> Predecessors(Cell cell) const;
    /// Stable for one drawing, and unlike that of any other.
    std::uint64_t Fingerprint() const;

private:
    void CheckRoad(Cell cell, const JsonNode& row) const;
    void CheckCounts(const JsonNode& asset) const;

    std::vector<std::string> rows;
};
