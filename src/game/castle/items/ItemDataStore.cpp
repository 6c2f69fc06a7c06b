/*
 * Finds item records by kind and identifier. The data fill four lists, and OnLoaded then indexes
 * them in _items, so no item can be looked up before it has run. The typed getters build the key
 * for their kind and go through ItemData, while resources and glows have maps of their own.
 */
#include "game/castle/items/ItemDataStore.h"

#include "core/Log.h"
#include "game/castle/items/GarrisonItemData.h"
#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

DESCRIBE(ResourceData) {
    FIELDS(NameKey, Icon);
}

DESCRIBE(ItemDataStore) {
    FIELDS(RoomBlockValues, Interiors, Weapons, Decorations, _resourceSprites, _glowSprites);
}

const ItemDataStore& ItemDataStore::Reference() {
    return *ConfigurationPreset::Reference().ItemDataStore;
}

void ItemDataStore::OnLoaded() {
    // The kind is part of the key, so a weapon and an interior cannot clash; two items of one kind
    // with the same identifier stop the load.
    const auto addAll = [this](const auto& items) {
        for (const BaseItemData* item : items)
            if (!_items.try_emplace({item->ItemType(), item->Identifier()}, item).second)
                throw DataError("the catalogue holds two items like " + item->ItemNameKey.Name());
    };
    addAll(RoomBlockValues);
    addAll(Interiors);
    addAll(Weapons);
    addAll(Decorations);
}

const BaseItemData* ItemDataStore::ItemData(InventoryItemType type, InventoryItemIdentifier item) const {
    const auto entry = _items.find({type, item});
    return entry == _items.end() ? nullptr : entry->second;
}

Sprite ItemDataStore::ItemSprite(InventoryItemType type, InventoryItemIdentifier item) const {
    const BaseItemData* data = ItemData(type, item);
    return data ? data->Icon : Sprite();
}

// Goes through RoomBlockData rather than ItemSprite, so a missing material is logged here too.
Sprite ItemDataStore::RoomBlockSprite(BlockMaterial material) const {
    const RoomBlockItemData* data = RoomBlockData(material);
    return data ? data->Icon : Sprite();
}

Sprite ItemDataStore::InteriorSprite(RoomInterior interior, int tier) const {
    return ItemSprite(InventoryItemType::InteriorItem, {interior, tier});
}

Sprite ItemDataStore::WeaponSprite(TowerTopArmStatus kind, int tier) const {
    return ItemSprite(InventoryItemType::WeaponItem, {kind, tier});
}

Sprite ItemDataStore::DecorationSprite(Decoration decoration, int tier) const {
    return ItemSprite(InventoryItemType::DecorationItem, {decoration, tier});
}

const RoomBlockItemData* ItemDataStore::RoomBlockData(BlockMaterial material) const {
    // The second part must be the 0 that RoomBlockItemData::Identifier gives; with another number
    // nothing would be found.
    const BaseItemData* data = ItemData(InventoryItemType::RoomBlockItem, {material, 0});
    if (!data) Log::Error("Missing key in RoomBlockItemDataLookUp");
    return static_cast<const RoomBlockItemData*>(data);
}

const WeaponItemData* ItemDataStore::WeaponData(TowerTopArmStatus kind, int tier) const {
    // The kind in the key settles the class, so a static_cast is enough, and null stays null.
    return static_cast<const WeaponItemData*>(ItemData(InventoryItemType::WeaponItem, {kind, tier}));
}

const DecorationItemData* ItemDataStore::DecorationData(Decoration decoration, int tier) const {
    return static_cast<const DecorationItemData*>(ItemData(InventoryItemType::DecorationItem, {decoration, tier}));
}

const BaseTroopData* ItemDataStore::TrooperData(RoomInterior interior, int tier) const {
    // InteriorData casts dynamically, so an interior that is not a garrison answers null, just as
    // a missing tier does.
    const auto* garrison = InteriorData<GarrisonItemData>(interior, tier);
    return garrison ? garrison->Troop : nullptr;
}

Sprite ItemDataStore::GetResourceSpriteOrDefault(ResourceType resource) const {
    // An entry with an empty Icon is returned as it is, with no log.
    if (const ResourceData* data = _resourceSprites.Find(resource)) return data->Icon;
    Log::Error("Could not find resource sprite for {}", resource);
    return {};
}

TextKey ItemDataStore::GetResourceNameKeyOrDefault(ResourceType resource) const {
    if (const ResourceData* data = _resourceSprites.Find(resource)) return data->NameKey;
    Log::Error("Could not find resource name for {}", resource);
    return {};
}

} // namespace tarnhold
