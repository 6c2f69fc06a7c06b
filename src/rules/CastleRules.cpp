/*
 * Builds a table of item costs from the catalogue and judges castles by it: an item without an
 * entry is unknown, and the entries add up to the power score. `ReadCastle` refuses a faulty
 * castle as a whole, while `Salvage` runs the same placement, throne and item checks but repairs
 * the castle in place. The score of a whole castle is taken from the repaired grid that
 * `AsItFights` returns, not from the saved list. Only the constructor writes to the table.
 */
#include "rules/CastleRules.h"

#include "core/DataLibrary.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Strings.h"

#include <unordered_set>

namespace tarnhold {

namespace {

/// Why no such cell can be, whatever it holds; null when it can.
const char* FindPlacementFault(const RoomData& cell) {
    if (!RoomGrid::Contains(cell.Y, cell.X)) return "lies off the grid";
    if (!IsDefined(cell.RoomBlockType)) return "is of an unknown kind";
    if (cell.IsTowerTop() && cell.Y == 0 && cell.X == RoomGrid::KingsColumn) return "is a tower top in the king's cell";
    return nullptr;
}

/// Only the king's cell may hold the throne: anywhere else it would cost nothing and still be the throne.
bool IsStrayThrone(const RoomData& cell) {
    // `NamesUnknownItem` lets a king's room pass wherever it is, so this check alone confines it
    // to its cell.
    return cell.RoomInterior == RoomInterior::KingsRoom && (cell.Y != 0 || cell.X != RoomGrid::KingsColumn);
}

/// A key that repeats an earlier one of the same object in another case, which reading would take for it; null when
/// there is none.
const std::string* FindKeyTwin(const Value& value) {
    if (value.IsList()) {
        for (const Value& item : value.Items())
            if (const std::string* twin = FindKeyTwin(item)) return twin;
    }
    if (!value.IsMap()) return nullptr;
    // Each object has its own set: two rooms may both have a key "X", but "X" and "x" in one room
    // are twins. The pointer returned leads into `value`, which must outlive it.
    std::unordered_set<std::string> keys;
    for (const ValueMember& member : value.Members()) {
        if (!keys.insert(ToLower(member.Key)).second) return &member.Key;
        if (const std::string* twin = FindKeyTwin(member.Content)) return twin;
    }
    return nullptr;
}

bool HasRoomList(const Value& document) {
    return document.IsMap() && std::ranges::any_of(document.Members(), [](const ValueMember& member) {
               return EqualsIgnoringCase(member.Key, "SavedCastleRooms") && member.Content.IsList();
           });
}

// Resets one layer to a value that stands for nothing special, leaving the others as they are. A
// block of unknown material turns into first-tier wood instead of vanishing, so the room keeps its
// place and its other items.
void Strip(RoomData& cell, InventoryItemType layer) {
    switch (layer) {
    case InventoryItemType::RoomBlockItem: cell.BlockMaterial = BlockMaterial::WoodT1; break;
    case InventoryItemType::InteriorItem: cell.ClearRoom(); break;
    case InventoryItemType::WeaponItem:
        cell.ArmStatus = TowerTopArmStatus::NotArmed;
        cell.WeaponTier = 0;
        break;
    default: cell.Decoration = Decoration::Empty; cell.DecorationTier = 0;
    }
}

} // namespace

const CastleRules& CastleRules::Reference() {
    // A local static is initialized once, even when several threads arrive here first.
    static const CastleRules rules(DataLibrary(Paths::Data() / "config" / "items"));
    return rules;
}

CastleRules::CastleRules(const DataLibrary& catalogue) {
    const Value store = catalogue.Resolve("ItemDataStore");
    // The unnamed last parameter only tells the compiler which enum `Kind` is, so that one lambda
    // can read all four lists.
    const auto addItems = [&]<class Kind>(InventoryItemType layer, const char* list, const char* kindField, Kind) {
        for (const Value& entry : store.At(list).Items()) {
            const Value item = catalogue.Resolve(entry);
            const auto kind = FromValue<Kind>(item.At(kindField), Reader::Mode::Strict);
            // A block's material already includes its tier, so its key has tier 0: `StoneT2` is 4
            // * (2 - 1) + 1 = 5 and is filed under kind 5, tier 0. Other items need both numbers.
            const int tier = layer == InventoryItemType::RoomBlockItem ? 0 : item.At("Tier").AsInt();
            _costs[{layer, {kind, tier}}] = item.At("PowerScoreCost").AsInt();
        }
    };
    addItems(InventoryItemType::RoomBlockItem, "RoomBlockValues", "Material", BlockMaterial{});
    addItems(InventoryItemType::InteriorItem, "Interiors", "Interior", RoomInterior{});
    addItems(InventoryItemType::WeaponItem, "Weapons", "Type", TowerTopArmStatus{});
    addItems(InventoryItemType::DecorationItem, "Decorations", "Decoration", Decoration{});
}

CastleData CastleRules::ReadCastle(std::string_view json) const {
    const Value document = ParseJson(json);
    // Checked on the raw document, because a castle that has been read no longer shows that a key
    // came twice.
    if (const std::string* twin = FindKeyTwin(document))
        throw DataError(fmt::format("the castle names \"{}\" twice", *twin));
    if (!HasRoomList(document)) throw DataError("the castle has no list of rooms");
    auto castle = FromValue<CastleData>(document);
    if (!IsDefined(castle.CastleDirection)) throw DataError("the castle faces an unknown direction");
    // A slot that was never written may be a list of nothing but nulls. It returns here, before
    // the loop that refuses nulls among real rooms.
    if (castle.HasNoRooms()) return castle;

    for (const RoomGrid::Cell& cell : castle.SavedCastleRooms) {
        if (!cell) throw DataError("the castle has null entries among its rooms");
        const auto refuse = [&](const std::string& reason) {
            throw DataError(fmt::format("the room in row {}, column {} {}", cell->Y, cell->X, reason));
        };
        if (const char* fault = FindPlacementFault(*cell)) refuse(fault);
        if (IsStrayThrone(*cell)) refuse("holds a king's room outside the king's cell");
        for (const InventoryItemType layer : ItemLayers) {
            const InventoryItemIdentifier item = cell->GetInventoryItemIdentifier(layer);
            if (NamesUnknownItem(*cell, layer))
                refuse(fmt::format("holds an unknown {} (kind {}, tier {})", layer, item.Type, item.Tier));
        }
    }
    return castle;
}

// Only a `DataError` becomes an empty result; other exceptions reach the caller.
std::optional<CastleData> CastleRules::TryReadCastle(std::string_view json) const {
    try {
        return ReadCastle(json);
    } catch (const DataError& refusal) {
        Log::Warning("Castle refused: {}", refusal.what());
        return std::nullopt;
    }
}

void CastleRules::Salvage(CastleData& castle) const {
    if (!IsDefined(castle.CastleDirection)) castle.CastleDirection = CastleDirection::LeftToRight;
    // Null entries go without a warning, and they must go first: the loop below dereferences each
    // cell.
    std::erase_if(castle.SavedCastleRooms, [](const RoomGrid::Cell& cell) {
        const char* fault = cell ? FindPlacementFault(*cell) : nullptr;
        if (fault) Log::Warning("Dropped the saved room in row {}, column {}: it {}", cell->Y, cell->X, fault);
        return !cell || fault;
    });
    for (const RoomGrid::Cell& cell : castle.SavedCastleRooms) {
        if (IsStrayThrone(*cell)) {
            Log::Warning("The saved room in row {}, column {} held a king's room outside the king's cell", cell->Y,
                         cell->X);
            // Must be done here, since the layer checks below do not object to a king's room.
            cell->ClearRoom();
        }
        for (const InventoryItemType layer : ItemLayers) {
            if (!NamesUnknownItem(*cell, layer)) continue;
            Log::Warning("The saved room in row {}, column {} held an unknown {}", cell->Y, cell->X, layer);
            Strip(*cell, layer);
        }
    }
}

CastleData CastleRules::AsItFights(const CastleData& castle) const {
    // Cells are shared pointers, so the grid gets a clone to repair and the caller's castle stays
    // as it is.
    RoomGrid grid(castle.Clone().SavedCastleRooms);
    grid.Repair(BlockMaterial::None);
    grid.DropStaleSettings();
    return {grid.OccupiedCells(), castle.CastleDirection};
}

int CastleRules::GetPowerScore(const CastleData& castle) const {
    int score = 0;
    // The loop binds to a member of the returned temporary, which keeps the whole castle alive
    // until the loop ends.
    for (const RoomGrid::Cell& cell : AsItFights(castle).SavedCastleRooms) score += GetPowerScore(*cell);
    return score;
}

int CastleRules::GetPowerScore(const RoomData& cell) const {
    int score = 0;
    for (const InventoryItemType layer : ItemLayers) score += GetPowerScore(cell, layer);
    return score;
}

int CastleRules::GetPowerScore(const RoomData& cell, InventoryItemType layer) const {
    // Decorations have entries in the table only so that unknown ones can be told apart; whatever
    // cost they name, they add nothing.
    if (layer == InventoryItemType::DecorationItem || !cell.HoldsItem(layer)) return 0;
    const auto cost = _costs.find({layer, cell.GetInventoryItemIdentifier(layer)});
    return cost == _costs.end() ? 0 : cost->second;
}

bool CastleRules::NamesUnknownItem(const RoomData& cell, InventoryItemType layer) const {
    // Even a layer that the cell does not show is checked: repairing the grid can bring it to light.
    const bool named = [&] {
        switch (layer) {
        case InventoryItemType::RoomBlockItem: return !cell.IsEmpty();
        case InventoryItemType::InteriorItem:
            // No lookup for the king's room: it counts as known even if the catalogue does not
            // list it.
            return cell.RoomInterior != RoomInterior::Empty && cell.RoomInterior != RoomInterior::KingsRoom;
        case InventoryItemType::WeaponItem: return cell.ArmStatus != TowerTopArmStatus::NotArmed;
        default: return cell.Decoration != Decoration::Empty;
        }
    }();
    // A layer left at its empty value names nothing and so is never unknown. For the rest, having
    // an entry is what counts, even one that costs 0.
    return named && !_costs.contains({layer, cell.GetInventoryItemIdentifier(layer)});
}

} // namespace tarnhold
