#pragma once

#include "core/Codec.h"
#include "game/framework/text/TextKey.h"
#include "rules/BlockMaterial.h"
#include "rules/Decoration.h"
#include "rules/InventoryItemIdentifier.h"
#include "rules/InventoryItemType.h"
#include "rules/RoomInterior.h"
#include "rules/TowerTopArmStatus.h"

namespace tarnhold {

class BaseItemData;
class CastleGridCell;

/// A stack of one item. What stands in the castle stays in its stack; see `InventoryManager::GetUsedCount`.
struct InventoryItem {
    /// A stack of the class that goes with `type`.
    static std::shared_ptr<InventoryItem> Make(InventoryItemType type, InventoryItemIdentifier item, int quantity = 1);

    virtual ~InventoryItem() = default;

    virtual InventoryItemIdentifier Identifier() const = 0;
    /// Null for an item that the catalogue lacks, which only a damaged save can hold.
    const BaseItemData* GetItemData() const;

    /// What the catalogue says of the item; an item that it lacks cannot be merged and has no texts.
    bool GetMergeable() const;
    int GetQuantityNeededForMerge() const;
    TextKey GetItemNameKey() const;
    /// What a merge of the stack gives one of; null at the end of a chain.
    const BaseItemData* GetMergeProduct() const;

    int Quantity = 0;
    InventoryItemType ItemType;
    /// Always 0 for room blocks.
    int Tier = 0;
    /// For a stack of one that stands for an item in the castle: where that is. Not saved.
    Handle<CastleGridCell> GridCell;

protected:
    explicit InventoryItem(InventoryItemType type) : ItemType(type) {}
};

struct RoomBlockInventoryItem final : InventoryItem {
    static void Describe(Schema<RoomBlockInventoryItem>& schema);

    RoomBlockInventoryItem() : InventoryItem(InventoryItemType::RoomBlockItem) {}
    InventoryItemIdentifier Identifier() const override { return {Material, 0}; }

    BlockMaterial Material = BlockMaterial::WoodT1;
    /// Only part of the save format: merging asks the catalogue.
    BlockMaterial MergeProductMaterial = BlockMaterial::WoodT1;
};

struct InteriorInventoryItem final : InventoryItem {
    static void Describe(Schema<InteriorInventoryItem>& schema);

    InteriorInventoryItem() : InventoryItem(InventoryItemType::InteriorItem) {}
    InventoryItemIdentifier Identifier() const override { return {Interior, Tier}; }

    RoomInterior Interior = RoomInterior::Empty;
};

struct WeaponInventoryItem final : InventoryItem {
    static void Describe(Schema<WeaponInventoryItem>& schema);

    WeaponInventoryItem() : InventoryItem(InventoryItemType::WeaponItem) {}
    InventoryItemIdentifier Identifier() const override { return {WeaponType, Tier}; }

    TowerTopArmStatus WeaponType = TowerTopArmStatus::NotArmed;
};

struct DecorationInventoryItem final : InventoryItem {
    static void Describe(Schema<DecorationInventoryItem>& schema);

    DecorationInventoryItem() : InventoryItem(InventoryItemType::DecorationItem) {}
    InventoryItemIdentifier Identifier() const override { return {Decoration, Tier}; }

    tarnhold::Decoration Decoration = Decoration::Empty;
};

} // namespace tarnhold
