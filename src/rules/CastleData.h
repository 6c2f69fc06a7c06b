#pragma once

#include "rules/CastleDirection.h"
#include "rules/RoomGrid.h"

namespace tarnhold {

/// A castle as it is saved in a blueprint slot and sent to the server. Read one that comes from outside with
/// `CastleRules::ReadCastle`.
struct CastleData {
    static void Describe(Schema<CastleData>& schema);

    /// A copy that shares no cell with this one and is linked to no room objects.
    CastleData Clone() const;
    /// True for a slot that was never written, too.
    bool HasNoRooms() const;

    /// The occupied cells, row by row from the ground; all null in a slot that was never written.
    std::vector<RoomGrid::Cell> SavedCastleRooms = std::vector<RoomGrid::Cell>(RoomGrid::Width * RoomGrid::Height);
    tarnhold::CastleDirection CastleDirection = CastleDirection::LeftToRight;
};

} // namespace tarnhold
