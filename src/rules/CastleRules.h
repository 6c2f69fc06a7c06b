#pragma once

#include "rules/CastleData.h"

#include <map>

namespace tarnhold {

class DataLibrary;

/// Which castles can exist and how powerful they are. Game and server both judge by this, from the item catalogue.
class CastleRules final {
public:
    /// The rules of the catalogue in data/config/items/, read on first use. Any thread may use them.
    static const CastleRules& Reference();

    /// Throws `DataError`.
    explicit CastleRules(const DataLibrary& catalogue);

    /// Reads castle JSON from outside. Throws `DataError`, with the reason, for a castle that cannot be built.
    CastleData ReadCastle(std::string_view json) const;
    /// The same, but a refusal is logged as a warning.
    std::optional<CastleData> TryReadCastle(std::string_view json) const;

    /// Makes a castle from the player's own save fit to build, keeping as much of it as possible. Logs what it changes.
    void Salvage(CastleData& castle) const;

    /// A copy of the castle as loading builds it for a fight: one record to a cell, what nothing carries gone, the king
    /// in his room (of wood if the king's cell is empty), a tower top on every block open to the sky, and no orders
    /// for what is not there.
    CastleData AsItFights(const CastleData& castle) const;

    /// The castle's power as it fights (see `AsItFights`). Materials of room blocks, interiors and weapons count; an
    /// item that the catalogue lacks scores 0.
    int GetPowerScore(const CastleData& castle) const;
    int GetPowerScore(const RoomData& cell) const;
    int GetPowerScore(const RoomData& cell, InventoryItemType layer) const;

private:
    /// Whether the cell names an item in this layer that the catalogue lacks.
    bool NamesUnknownItem(const RoomData& cell, InventoryItemType layer) const;

    std::map<std::pair<InventoryItemType, InventoryItemIdentifier>, int> _costs;
};

} // namespace tarnhold
