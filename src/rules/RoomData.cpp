/*
 * Tells what each layer of one castle cell holds and empties the cell in parts. HoldsItem applies
 * the rules on what counts as an inventory item, while GetInventoryItemIdentifier only reads the
 * matching fields, so its answer means something only where HoldsItem says yes. The two partial
 * clears overlap on the block itself and together make up the full one.
 */
#include "rules/RoomData.h"

#include "core/Format.h"

#include "core/Schema.h"

namespace tarnhold {

DESCRIBE(WeaponPriorityData) {
    FIELDS(WeaponTarget, WeaponTargetPriority);
}

DESCRIBE(InteriorUsageData) {
    FIELDS(RoomInterior, InteriorUsage);
}

DESCRIBE(RoomData) {
    FIELDS(RoomBlockType, ArmStatus, WeaponTier, BlockMaterial, RoomInterior, Decoration, InteriorTier, DecorationTier,
           JoinedToLeft, JoinedToRight, Y, X, WeaponPriorityData, InteriorUsageData);
}

bool RoomData::HoldsItem(InventoryItemType layer) const {
    switch (layer) {
    case InventoryItemType::RoomBlockItem: return IsRoomBlock();
    // The king's room is a room block with an interior, so HasInterior alone would count the
    // throne as an item.
    case InventoryItemType::InteriorItem: return HasInterior() && !IsKingsRoom();
    case InventoryItemType::WeaponItem: return HasWeapon();
    case InventoryItemType::DecorationItem: return HasDecoration() && !IsKingsRoom();
    default: return false;
    }
}

InventoryItemIdentifier RoomData::GetInventoryItemIdentifier(InventoryItemType layer) const {
    switch (layer) {
    case InventoryItemType::RoomBlockItem: return {BlockMaterial, 0};
    case InventoryItemType::InteriorItem: return {RoomInterior, InteriorTier};
    case InventoryItemType::WeaponItem: return {ArmStatus, WeaponTier};
    case InventoryItemType::DecorationItem: return {Decoration, DecorationTier};
    default: return {};
    }
}

// The result points into the cell's own vector, so it lasts only until that vector is resized or
// reset. With two entries for one target, the first is found.
WeaponPriorityData* RoomData::GetWeaponPriorityData(WeaponTarget target) {
    if (!WeaponPriorityData) return nullptr;
    const auto entry = std::ranges::find(*WeaponPriorityData, target, &WeaponPriorityData::WeaponTarget);
    return entry == WeaponPriorityData->end() ? nullptr : &*entry;
}

const WeaponPriorityData* RoomData::GetWeaponPriorityData(WeaponTarget target) const {
    // The other overload only reads, so casting const away changes nothing, and the result is
    // const again.
    return const_cast<RoomData*>(this)->GetWeaponPriorityData(target);
}

std::string RoomData::ToString() const {
    return Format("RoomBlockType: {0}\nArmStatus: {1}\nWeaponTier: {2}\nBlockMaterial: {3}\nRoomInterior: {4}\n"
                  "Decoration: {5}\nInteriorTier: {6}\nDecorationTier: {7}\nJoinedToLeft: {8}\nJoinedToRight: {9}\n"
                  "Y: {10}\nX: {11}\nIsGarrison: {12}\nIsElement: {13}\n",
                  RoomBlockType, ArmStatus, WeaponTier, BlockMaterial, RoomInterior, Decoration, InteriorTier,
                  DecorationTier, JoinedToLeft, JoinedToRight, Y, X, IsGarrison(), IsElement());
}

void RoomData::Clear() {
    ClearRetainWeapon();
    ClearRetainInteriorAndDecoration();
}

// ArmStatus and WeaponTier stay on a cell that is now Empty. HasWeapon is false there until the
// cell is a tower top again, which is how RoomGrid::SetTowerTops carries a weapon over.
void RoomData::ClearRetainWeapon() {
    Room = nullptr;
    RoomBlockType = RoomBlockType::Empty;
    BlockMaterial = BlockMaterial::None;
    JoinedToLeft = JoinedToRight = false;
    Decoration = Decoration::Empty;
    DecorationTier = 0;
    ClearRoom();
}

void RoomData::ClearRetainInteriorAndDecoration() {
    Room = nullptr;
    RoomBlockType = RoomBlockType::Empty;
    BlockMaterial = BlockMaterial::None;
    JoinedToLeft = JoinedToRight = false;
    ArmStatus = TowerTopArmStatus::NotArmed;
    WeaponTier = 0;
}

void RoomData::ClearRoom() {
    RoomInterior = RoomInterior::Empty;
    InteriorTier = 0;
    // The usage setting belongs to the interior just removed, so it must not pass to the next one.
    InteriorUsageData.reset();
}

} // namespace tarnhold
