/*
 * Describes the saved fields of a castle, copies it cell by cell and tells whether it is empty.
 */
#include "rules/CastleData.h"

#include "core/Schema.h"

namespace tarnhold {

DESCRIBE(CastleData) {
    FIELDS(SavedCastleRooms, CastleDirection);
}

CastleData CastleData::Clone() const {
    // This copies only the pointers; the loop gives each occupied cell its own record.
    CastleData copy = *this;
    for (RoomGrid::Cell& cell : copy.SavedCastleRooms) {
        if (!cell) continue;
        cell = std::make_shared<RoomData>(*cell);
        cell->Room = nullptr;
    }
    return copy;
}

bool CastleData::HasNoRooms() const {
    return std::ranges::all_of(SavedCastleRooms, [](const RoomGrid::Cell& cell) { return !cell; });
}

} // namespace tarnhold
