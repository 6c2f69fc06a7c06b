#pragma once

#include "core/Codec.h"
#include "rules/BlockMaterial.h"
#include "rules/Decoration.h"
#include "rules/InventoryItemIdentifier.h"
#include "rules/InventoryItemType.h"
#include "rules/RoomBlockType.h"
#include "rules/RoomInterior.h"
#include "rules/TowerTopArmStatus.h"
#include "rules/WeaponTarget.h"

namespace tarnhold {

class CastleRoomBase;

/// How keen the crew of one weapon is on one kind of target.
struct WeaponPriorityData {
    static void Describe(Schema<WeaponPriorityData>& schema);

    tarnhold::WeaponTarget WeaponTarget = WeaponTarget::None;
    tarnhold::WeaponTargetPriority WeaponTargetPriority = WeaponTargetPriority::Ignore;
};

/// How readily the computer player uses one interior.
struct InteriorUsageData {
    static void Describe(Schema<InteriorUsageData>& schema);

    tarnhold::RoomInterior RoomInterior = RoomInterior::Empty;
    int InteriorUsage = 0;
};

/// The content of one cell of a castle, as it is saved and sent. The defaults are what a missing JSON key reads as.
struct RoomData {
    static void Describe(Schema<RoomData>& schema);

    RoomData() = default;
    RoomData(int y, int x, tarnhold::RoomBlockType type, tarnhold::BlockMaterial material = BlockMaterial::WoodT1)
        : RoomBlockType(type), BlockMaterial(material), Y(y), X(x) {}

    bool IsEmpty() const { return RoomBlockType == RoomBlockType::Empty; }
    bool IsRoomBlock() const { return RoomBlockType == RoomBlockType::RoomBlock; }
    bool IsTowerTop() const { return RoomBlockType == RoomBlockType::TowerTop; }
    bool IsKingsRoom() const { return IsRoomBlock() && RoomInterior == RoomInterior::KingsRoom; }
    bool IsGarrison() const { return RoomInteriorExtensions::IsGarrison(RoomInterior); }
    bool IsElement() const { return RoomInteriorExtensions::IsElement(RoomInterior); }
    bool HasWeapon() const { return IsTowerTop() && ArmStatus != TowerTopArmStatus::NotArmed; }
    bool HasInterior() const { return IsRoomBlock() && RoomInterior != RoomInterior::Empty; }
    bool HasDecoration() const { return IsRoomBlock() && Decoration != Decoration::Empty; }

    /// Whether this layer of the cell holds an item of the inventory. Tower tops and the throne are nobody's items.
    bool HoldsItem(InventoryItemType layer) const;
    InventoryItemIdentifier GetInventoryItemIdentifier(InventoryItemType layer) const;

    /// Null when the cell has no priority for this target.
    tarnhold::WeaponPriorityData* GetWeaponPriorityData(WeaponTarget target);
    const tarnhold::WeaponPriorityData* GetWeaponPriorityData(WeaponTarget target) const;

    /// Each of these keeps the position and the weapon's priorities.
    void Clear();
    void ClearRetainWeapon();
    void ClearRetainInteriorAndDecoration();
    /// Takes out only the interior.
    void ClearRoom();

    /// One line for each value, for the log.
    std::string ToString() const;

    /// The object built for this cell. Not saved.
    Handle<CastleRoomBase> Room;

    tarnhold::RoomBlockType RoomBlockType = RoomBlockType::RoomBlock;
    TowerTopArmStatus ArmStatus = TowerTopArmStatus::NotArmed;
    int WeaponTier = 0;
    tarnhold::BlockMaterial BlockMaterial = BlockMaterial::WoodT1;
    tarnhold::RoomInterior RoomInterior = RoomInterior::Empty;
    tarnhold::Decoration Decoration = Decoration::Empty;
    int InteriorTier = 0;
    int DecorationTier = 0;
    bool JoinedToLeft = false;
    bool JoinedToRight = false;
    /// The row, from the ground up, and the column, from the left.
    int Y = 0;
    int X = 0;
    std::optional<std::vector<tarnhold::WeaponPriorityData>> WeaponPriorityData;
    std::optional<tarnhold::InteriorUsageData> InteriorUsageData;
};

} // namespace tarnhold
