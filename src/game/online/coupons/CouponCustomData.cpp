/*
 * Lists the fields read from a coupon's custom data and settles which single item a reward entry
 * stands for.
 */
#include "game/online/coupons/CouponCustomData.h"

#include "core/Schema.h"

namespace tarnhold {

DESCRIBE(CouponItemReward) {
    FIELDS(Amount, Weapon, WeaponTier, Interior, InteriorTier, Decoration, RoomBlock);
}

// The first kind that is set wins: an entry with both a weapon and an interior gives just the
// weapon. The block is not checked, so an entry with nothing set ends up as the default block.
std::pair<InventoryItemType, InventoryItemIdentifier> CouponItemReward::Item() const {
    if (Weapon != TowerTopArmStatus::NotArmed) return {InventoryItemType::WeaponItem, {Weapon, WeaponTier}};
    if (Interior != RoomInterior::Empty) return {InventoryItemType::InteriorItem, {Interior, InteriorTier}};
    if (Decoration != Decoration::Empty) return {InventoryItemType::DecorationItem, {Decoration, 1}};
    return {InventoryItemType::RoomBlockItem, {RoomBlock, 0}};
}

DESCRIBE(CouponCustomData) {
    FIELDS(RewardSoftCurrency, RewardHardCurrency, RewardExperience, RewardSpiritPoints, RewardChestPoints,
           RewardItems);
}

} // namespace tarnhold
