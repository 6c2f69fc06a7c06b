#pragma once

#include "game/castle/items/DecorationItemData.h"
#include "game/castle/items/InteriorItemData.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/framework/resources/ResourceType.h"

#include <map>

namespace tarnhold {

class BaseTroopData;

/// How one resource is shown.
struct ResourceData {
    static void Describe(Schema<ResourceData>& schema);

    TextKey NameKey;
    Sprite Icon;
};

/// The item catalogue, from data/config/items/. A lookup answers null, or the empty sprite, for what it lacks.
class ItemDataStore final : public Asset {
public:
    static void Describe(Schema<ItemDataStore>& schema);

    static const ItemDataStore& Reference();

    const BaseItemData* ItemData(InventoryItemType type, InventoryItemIdentifier item) const;
    Sprite ItemSprite(InventoryItemType type, InventoryItemIdentifier item) const;
    /// The picture of a store's item (`StoreItem`), whose `ItemId` names a member of its kind. Throws when it names
    /// none. A template, since the store's records belong to the kingdom, which the catalogue comes before.
    template <class StoreItem>
    Sprite GetItemSprite(const StoreItem& item) const {
        switch (item.InventoryItemType) {
        case InventoryItemType::RoomBlockItem: return RoomBlockSprite(item.template GetItemEnum<BlockMaterial>());
        case InventoryItemType::InteriorItem:
            return InteriorSprite(item.template GetItemEnum<RoomInterior>(), item.Tier);
        case InventoryItemType::WeaponItem:
            return WeaponSprite(item.template GetItemEnum<TowerTopArmStatus>(), item.Tier);
        case InventoryItemType::DecorationItem:
            return DecorationSprite(item.template GetItemEnum<Decoration>(), item.Tier);
        case InventoryItemType::SettingsItem: Log::Error("You are trying to get sprite of settings item"); return {};
        }
        Log::Error("Item sprite default");
        return {};
    }
    /// An item's picture by its kind. Every item has one; a greyed one is the same sprite drawn with
    /// `SpriteLook::Grey`.
    Sprite RoomBlockSprite(BlockMaterial material) const;
    Sprite InteriorSprite(RoomInterior interior, int tier) const;
    Sprite WeaponSprite(TowerTopArmStatus kind, int tier) const;
    Sprite DecorationSprite(Decoration decoration, int tier) const;

    /// A missing material is also logged as an error.
    const RoomBlockItemData* RoomBlockData(BlockMaterial material) const;
    const WeaponItemData* WeaponData(TowerTopArmStatus kind, int tier) const;
    const DecorationItemData* DecorationData(Decoration decoration, int tier) const;
    /// Name the kind's own class to get at its values: `InteriorData<GarrisonItemData>(kind, tier)`.
    template <class Data = InteriorItemData>
    const Data* InteriorData(RoomInterior interior, int tier) const {
        return dynamic_cast<const Data*>(ItemData(InventoryItemType::InteriorItem, {interior, tier}));
    }
    /// The troops of a garrison.
    const BaseTroopData* TrooperData(RoomInterior interior, int tier) const;

    Sprite GlowSprite(Rarity rarity) const { return _glowSprites.ValueOr(rarity); }

    /// Both log an error for a resource that has no entry.
    Sprite GetResourceSpriteOrDefault(ResourceType resource) const;
    TextKey GetResourceNameKeyOrDefault(ResourceType resource) const;

    std::vector<const RoomBlockItemData*> RoomBlockValues;
    std::vector<const InteriorItemData*> Interiors;
    std::vector<const WeaponItemData*> Weapons;
    std::vector<const DecorationItemData*> Decorations;

private:
    void OnLoaded() override;

    OrderedMap<ResourceType, ResourceData> _resourceSprites;
    OrderedMap<Rarity, Sprite> _glowSprites;
    std::map<std::pair<InventoryItemType, InventoryItemIdentifier>, const BaseItemData*> _items;
};

} // namespace tarnhold
