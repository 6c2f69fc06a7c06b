#pragma once

#include "rules/RoomData.h"

namespace tarnhold {

/// The cells of a castle and the rules that keep them a castle. Every cell always holds a record; the records may be
/// shared with a blueprint slot.
class RoomGrid final {
public:
    static constexpr int Width = 5;
    static constexpr int Height = 6;
    /// The king's room is in this column of the ground row.
    static constexpr int KingsColumn = 2;

    using Cell = std::shared_ptr<RoomData>;

    static constexpr bool Contains(int y, int x) { return y >= 0 && y < Height && x >= 0 && x < Width; }

    RoomGrid();
    /// Takes these very records, each at its own position; a later one replaces an earlier one. Null entries and
    /// positions off the grid are left out.
    explicit RoomGrid(const std::vector<Cell>& cells);

    /// Puts this very record at its own position, in place of what was there. A null one, or one off the grid, is
    /// left out.
    void Place(const Cell& cell);

    /// Null outside the grid.
    RoomData* At(int y, int x) const { return Contains(y, x) ? _cells[y * Width + x].get() : nullptr; }
    /// Both are false outside the grid.
    bool IsRoomBlockAt(int y, int x) const { return Contains(y, x) && At(y, x)->IsRoomBlock(); }
    bool IsOccupiedAt(int y, int x) const { return Contains(y, x) && !At(y, x)->IsEmpty(); }

    /// Row by row from the ground, left to right.
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }
    std::vector<Cell> OccupiedCells() const;

    /// Clears what nothing carries, puts the king in his room (of `kingsMaterial` if there is no block there) and a
    /// tower top on every room block with nothing above it.
    void Repair(BlockMaterial kingsMaterial);
    /// Parts rooms on the ground and rooms whose neighbour is gone, and drops the orders of what is no longer there.
    void DropStaleSettings();

    /// Whether a room block may be built in this cell, or replace the one that is there.
    bool CanHoldRoomBlock(int y, int x) const;
    /// Whether this cell lies in a row of unarmed tower tops, open to the sky, with room blocks at both ends.
    bool IsRoofedAt(int y, int x) const;

private:
    void CheckRoomSupport();
    void ForceKingsRoom(BlockMaterial material);
    void SetTowerTops();

    std::array<Cell, Width * Height> _cells;
};

} // namespace tarnhold
