#pragma once

#include "game/castle/rules/BlockMaterial.h"
#include "game/castle/rules/Decoration.h"
#include "game/castle/rules/RoomInterior.h"
#include "game/castle/rules/TowerTopArmStatus.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

class BaseItemData;

/// One item for the castle. Its name and its gem price come from the item catalogue.
class InventoryRewardBase : public RewardItemBase {
public:
    /// Null when the catalogue lacks the item.
    virtual const BaseItemData* GetItemData() const = 0;

    TextKey GetNameKey() const final;
    int GetChestHardCurrencyPrice() const final;
};

class RoomBlockReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<RoomBlockReward>& schema);

    const BaseItemData* GetItemData() const override;
    Sprite GetSprite() const override;
    void AddRewardToInventory() const override;

    BlockMaterial Material{};
};

class InteriorReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<InteriorReward>& schema);

    const BaseItemData* GetItemData() const override;
    Sprite GetSprite() const override;
    void AddRewardToInventory() const override;

    RoomInterior InteriorType{};
};

class WeaponReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<WeaponReward>& schema);

    const BaseItemData* GetItemData() const override;
    Sprite GetSprite() const override;
    void AddRewardToInventory() const override;

    TowerTopArmStatus WeaponType{};
};

class DecorationReward final : public InventoryRewardBase {
public:
    static void Describe(Schema<DecorationReward>& schema);

    const BaseItemData* GetItemData() const override;
    Sprite GetSprite() const override;
    void AddRewardToInventory() const override;

    Decoration DecorationType{};
};

} // namespace tarnhold
