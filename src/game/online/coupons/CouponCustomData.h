#pragma once

#include "core/Codec.h"
#include "rules/BlockMaterial.h"
#include "rules/Decoration.h"
#include "rules/InventoryItemIdentifier.h"
#include "rules/InventoryItemType.h"
#include "rules/RoomInterior.h"
#include "rules/TowerTopArmStatus.h"

namespace tarnhold {

/// One item of a coupon: the weapon, or else the interior, or else the decoration, or else the room block.
struct CouponItemReward {
    static void Describe(Schema<CouponItemReward>& schema);

    std::pair<InventoryItemType, InventoryItemIdentifier> Item() const;

    /// Less than 1 counts as 1.
    int Amount = 0;
    TowerTopArmStatus Weapon{};
    int WeaponTier = 0;
    RoomInterior Interior{};
    int InteriorTier = 0;
    tarnhold::Decoration Decoration{};
    BlockMaterial RoomBlock{};
};

/// The custom data of a coupon's item in the backend's catalogue.
struct CouponCustomData {
    static void Describe(Schema<CouponCustomData>& schema);

    int RewardSoftCurrency = 0;
    /// Only shown: the backend credits the gems.
    int RewardHardCurrency = 0;
    int RewardExperience = 0;
    int RewardSpiritPoints = 0;
    int RewardChestPoints = 0;
    /// Each is a `CouponItemReward`, read by itself so that a bad one does not cost the others.
    std::vector<Value> RewardItems;
};

} // namespace tarnhold
