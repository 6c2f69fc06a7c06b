/*
 * Declares the rewards that put one castle item into the inventory. The base implements the pure
 * virtual methods of a reward, and each subclass supplies the pair of item type and identifier on
 * which they rest. Except for room blocks, the identifier joins the subclass's own enum with the
 * `Tier` inherited from `RewardItemBase`.
 */
#pragma once

#include "game/kingdom/rewards/RewardItemBase.h"
#include "rules/BlockMaterial.h"
#include "rules/Decoration.h"
#include "rules/InventoryItemIdentifier.h"
#include "rules/InventoryItemType.h"
#include "rules/RoomInterior.h"
#include "rules/TowerTopArmStatus.h"

namespace tarnhold {

class BaseItemData;

/// One item for the castle. Its name, its picture and its gem price come from the item catalogue.
class InventoryRewardBase : public RewardItemBase {
public:
    /// Null when the catalogue lacks the item.
    const BaseItemData* GetItemData() const;

    // Final, so a new kind of item changes what is looked up, not how.
    TextKey GetNameKey() const final;
    Sprite GetSprite() const final;
    void AddRewardToInventory() const final;
    int GetChestHardCurrencyPrice() const final;

private:
    // The two must belong together, since the catalogue and the inventory are both addressed by
    // the pair.
    virtual InventoryItemType ItemType() const = 0;
    virtual InventoryItemIdentifier Item() const = 0;
};

// The inherited `Tier` has no say in which block is granted, but it still goes into the saved
// reward and helps to tell it from others in the chest.
class RoomBlockReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<RoomBlockReward>& schema);

    BlockMaterial Material{};

private:
    InventoryItemType ItemType() const override { return InventoryItemType::RoomBlockItem; }
    /// The material names its tier itself.
    InventoryItemIdentifier Item() const override { return {Material, 0}; }
};

class InteriorReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<InteriorReward>& schema);

    RoomInterior InteriorType{};

private:
    InventoryItemType ItemType() const override { return InventoryItemType::InteriorItem; }
    InventoryItemIdentifier Item() const override { return {InteriorType, Tier}; }
};

// The tier is part of the identifier, so one weapon at two tiers needs two reward assets.
class WeaponReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<WeaponReward>& schema);

    TowerTopArmStatus WeaponType{};

private:
    InventoryItemType ItemType() const override { return InventoryItemType::WeaponItem; }
    InventoryItemIdentifier Item() const override { return {WeaponType, Tier}; }
};

class DecorationReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<DecorationReward>& schema);

    Decoration DecorationType{};

private:
    InventoryItemType ItemType() const override { return InventoryItemType::DecorationItem; }
    InventoryItemIdentifier Item() const override { return {DecorationType, Tier}; }
};

} // namespace tarnhold
