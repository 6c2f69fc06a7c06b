/*
 * Keeps a fixed grid of shared cell records in the shape of a castle and answers questions about
 * it. Each record sits in the slot given by its own Y and X, and the repairs navigate by those
 * fields, so a record must not change them while it is in the grid. Repairs edit the records in
 * place, which any other holder of them sees.
 */
#include "rules/RoomGrid.h"

#include <bitset>

namespace tarnhold {

RoomGrid::RoomGrid() {
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) _cells[y * Width + x] = std::make_shared<RoomData>(y, x, RoomBlockType::Empty);
}

RoomGrid::RoomGrid(const std::vector<Cell>& cells) : RoomGrid() {
    for (const Cell& cell : cells) Place(cell);
}

void RoomGrid::Place(const Cell& cell) {
    if (cell && Contains(cell->Y, cell->X)) _cells[cell->Y * Width + cell->X] = cell;
}

std::vector<RoomGrid::Cell> RoomGrid::OccupiedCells() const {
    std::vector<Cell> occupied;
    std::ranges::copy_if(_cells, std::back_inserter(occupied), [](const Cell& cell) { return !cell->IsEmpty(); });
    return occupied;
}

// The order matters. Support is judged before the king's block is added, so a lone block over an
// empty king's cell is cleared rather than carried by it. Tower tops come last, when the set of
// room blocks is final.
void RoomGrid::Repair(BlockMaterial kingsMaterial) {
    CheckRoomSupport();
    ForceKingsRoom(kingsMaterial);
    SetTowerTops();
}

// Floods out from the ground row: a room block passes support to room blocks beside it and to
// anything right above it, a tower top to nothing. Blocks at row and column (0,0), (1,0) and (1,1)
// all stay, though nothing is under the last.
void RoomGrid::CheckRoomSupport() {
    std::bitset<Width * Height> supported;
    std::array<const RoomData*, Width * Height> boundary;
    size_t pending = 0;
    const auto reach = [&](int y, int x) {
        // Each cell enters the stack once at most, so one slot per cell is enough.
        if (supported[y * Width + x]) return;
        supported.set(y * Width + x);
        boundary[pending++] = At(y, x);
    };

    for (int x = 0; x < Width; ++x) reach(0, x);
    while (pending > 0) {
        const RoomData& cell = *boundary[--pending];
        if (!cell.IsRoomBlock()) continue;
        for (const int x : {cell.X - 1, cell.X + 1})
            if (IsRoomBlockAt(cell.Y, x)) reach(cell.Y, x);
        if (IsOccupiedAt(cell.Y + 1, cell.X)) reach(cell.Y + 1, cell.X);
    }

    for (size_t i = 0; i < _cells.size(); ++i)
        if (!supported[i]) _cells[i]->Clear();
}

void RoomGrid::ForceKingsRoom(BlockMaterial material) {
    RoomData& cell = *At(0, KingsColumn);
    if (cell.IsEmpty()) {
        cell.RoomBlockType = RoomBlockType::RoomBlock;
        cell.BlockMaterial = material == BlockMaterial::None ? BlockMaterial::WoodT1 : material;
    }
    cell.RoomInterior = RoomInterior::KingsRoom;
}

void RoomGrid::SetTowerTops() {
    for (const Cell& cell : _cells) {
        RoomData* above = At(cell->Y + 1, cell->X);
        if (!cell->IsRoomBlock() || !above || above->IsRoomBlock()) continue;
        // A fitting top is left alone and keeps its Room. Any other is rebuilt without it, but
        // keeps its weapon even when the material changes.
        if (above->IsTowerTop() && above->BlockMaterial == cell->BlockMaterial) continue;
        above->ClearRetainWeapon();
        above->RoomBlockType = RoomBlockType::TowerTop;
        above->BlockMaterial = cell->BlockMaterial;
    }
}

void RoomGrid::DropStaleSettings() {
    for (const Cell& cell : _cells) {
        // A side that faces the edge of the grid keeps its flag above the ground row.
        const auto mayJoin = [&](int x) { return cell->Y > 0 && (!Contains(cell->Y, x) || IsRoomBlockAt(cell->Y, x)); };
        cell->JoinedToLeft &= mayJoin(cell->X - 1);
        cell->JoinedToRight &= mayJoin(cell->X + 1);
        if (cell->ArmStatus == TowerTopArmStatus::NotArmed) cell->WeaponPriorityData.reset();
        if (cell->RoomInterior == RoomInterior::Empty) cell->InteriorUsageData.reset();
    }
}

bool RoomGrid::CanHoldRoomBlock(int y, int x) const {
    // The top row is kept for tower tops.
    if (y == Height - 1) return false;
    return y == 0 || IsRoomBlockAt(y, x) || IsRoomBlockAt(y, x - 1) || IsRoomBlockAt(y, x + 1) ||
           IsRoomBlockAt(y - 1, x);
}

// Walks both ways to the first cell that is no open top. With room blocks at columns 0 and 4 and
// bare tops between, columns 1 to 3 are all roofed; a weapon on column 2 ends that for all three.
// A walk that leaves the grid answers no.
bool RoomGrid::IsRoofedAt(int y, int x) const {
    const auto isOpenTop = [&](int column) {
        const RoomData* cell = At(y, column);
        return cell && cell->IsTowerTop() && !cell->HasWeapon() && y + 1 < Height && !IsRoomBlockAt(y + 1, column);
    };
    const auto endsAtRoomBlock = [&](int step) {
        int column = x;
        while (isOpenTop(column)) column += step;
        return IsRoomBlockAt(y, column);
    };
    return isOpenTop(x) && endsAtRoomBlock(-1) && endsAtRoomBlock(1);
}

} // namespace tarnhold
