/*
 * Turns a store product into the goods it stands for, and hands those to the player. `GoodsOf`
 * maps a gold product, a gem product or a real-money item to one `StoreGoods` variant, and the
 * picture, the ownership test and the grant then branch on what the variant holds, so a new kind
 * of goods needs a look at each of them. `GrantGoods` is shared by all three sources, while the
 * resources, themes and avatars of a real-money product follow rules of their own. Payment is not
 * checked here; that is up to the caller.
 */
#include "game/kingdom/store/StoreGoods.h"

#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"

namespace tarnhold {

namespace {

constexpr const char* StoreSource = "Store";

// Blocks get tier 0, because the material already includes the tier, as in `WoodT1` and `WoodT2`.
InventoryGoods Goods(BlockMaterial material) {
    return {InventoryItemType::RoomBlockItem, {material, 0}};
}
// The default tier serves the tables below; real-money items pass their own.
InventoryGoods Goods(RoomInterior interior, int tier = 1) {
    return {InventoryItemType::InteriorItem, {interior, tier}};
}
InventoryGoods Goods(TowerTopArmStatus weapon, int tier) {
    return {InventoryItemType::WeaponItem, {weapon, tier}};
}
InventoryGoods Goods(Decoration decoration, int tier = 1) {
    return {InventoryItemType::DecorationItem, {decoration, tier}};
}

// Both tables leave out the products that are called "Decoration" and then just as their decoration is.

const OrderedMap<SoftCurrencyProduct, StoreGoods> GoldGoods = {
    {SoftCurrencyProduct::None, {}},
    {SoftCurrencyProduct::ArcaneShield, Goods(RoomInterior::ArcaneShield)},
    {SoftCurrencyProduct::Footmen, Goods(RoomInterior::Footmen)},
    {SoftCurrencyProduct::Pikemen, Goods(RoomInterior::Pikemen)},
    {SoftCurrencyProduct::Archers, Goods(RoomInterior::Archers)},
    {SoftCurrencyProduct::WoodT1, Goods(BlockMaterial::WoodT1)},
    {SoftCurrencyProduct::WoodT2, Goods(BlockMaterial::WoodT2)},
    {SoftCurrencyProduct::StoneT1, Goods(BlockMaterial::StoneT1)},
    {SoftCurrencyProduct::StoneT2, Goods(BlockMaterial::StoneT2)},
    {SoftCurrencyProduct::IronT1, Goods(BlockMaterial::IronT1)},
    {SoftCurrencyProduct::IronT2, Goods(BlockMaterial::IronT2)},
    {SoftCurrencyProduct::Crystal, Goods(BlockMaterial::CrystalT1)},
    {SoftCurrencyProduct::BallistaT1, Goods(TowerTopArmStatus::Ballista, 1)},
    {SoftCurrencyProduct::BallistaT2, Goods(TowerTopArmStatus::Ballista, 2)},
    {SoftCurrencyProduct::CatapultT1, Goods(TowerTopArmStatus::Catapult, 1)},
    {SoftCurrencyProduct::CatapultT2, Goods(TowerTopArmStatus::Catapult, 2)},
    {SoftCurrencyProduct::TrebuchetT1, Goods(TowerTopArmStatus::Trebutchet, 1)},
    {SoftCurrencyProduct::TrebuchetT2, Goods(TowerTopArmStatus::Trebutchet, 2)},
    {SoftCurrencyProduct::CannonT1, Goods(TowerTopArmStatus::Cannon, 1)},
    {SoftCurrencyProduct::CannonT2, Goods(TowerTopArmStatus::Cannon, 2)},
    {SoftCurrencyProduct::DecorationChristmasWreath, Goods(Decoration::ChristmasWreath1)},
};

// An entry gives only the kind of goods, so `WoodBlock5` is plain `WoodT1` here. How many are
// handed over is the separate `quantity` argument of `Grant`.
const OrderedMap<HCPurchasableProduct, StoreGoods> GemGoods = {
    {HCPurchasableProduct::None, {}},
    {HCPurchasableProduct::WoodBlock5, Goods(BlockMaterial::WoodT1)},
    {HCPurchasableProduct::StoneBlock3, Goods(BlockMaterial::StoneT1)},
    {HCPurchasableProduct::IronBlock1, Goods(BlockMaterial::IronT1)},
    {HCPurchasableProduct::CrystalBlock1, Goods(BlockMaterial::CrystalT1)},
    {HCPurchasableProduct::DecorationChristmasTorch, Goods(Decoration::ChristmasTorch1)},
    {HCPurchasableProduct::DecorationChristmasStar, Goods(Decoration::ChristmasStar1)},
    {HCPurchasableProduct::IslandAutumnTheme, IslandTheme::Autumn},
    {HCPurchasableProduct::IslandWinterTheme, IslandTheme::Winter},
    {HCPurchasableProduct::AvatarHalloween1, AvatarType::Halloween1},
    {HCPurchasableProduct::AvatarHalloween2, AvatarType::Halloween2},
    {HCPurchasableProduct::AvatarHoodedQueen1, AvatarType::HoodedQueen1},
    {HCPurchasableProduct::AvatarYoungKing1, AvatarType::YoungKing1},
};

// Tries the table first, then the name. `DecorationBanner1` has no entry, so its prefix is cut off
// and `Banner1` is parsed as a decoration, at tier 1. `DecorationChristmasWreath` would leave
// `ChristmasWreath`, but the decoration is called `ChristmasWreath1`, hence its entry. `None`
// needs its entry as well, or it would end in the throw.
template <class Product>
StoreGoods LookUp(const OrderedMap<Product, StoreGoods>& table, Product product, std::string_view currency) {
    if (const StoreGoods* goods = table.Find(product)) return *goods;
    constexpr std::string_view Prefix = "Decoration";
    if (const std::string name = NameOf(product); name.starts_with(Prefix))
        if (const auto decoration = ParseEnum<Decoration>(name.substr(Prefix.size()))) return Goods(*decoration);
    throw std::invalid_argument(
        fmt::format("No handling implemented for {} currency product with {}", currency, product));
}

/// False when there is nothing to grant.
bool GrantGoods(const StoreGoods& goods, int quantity) {
    // The quantity counts for inventory items only; a theme or an avatar is granted once, whatever
    // the number.
    if (const auto* item = std::get_if<InventoryGoods>(&goods)) {
        InventoryManager::Instance->Add(item->Type, item->Item, quantity, true, true);
    } else if (const auto* theme = std::get_if<IslandTheme>(&goods)) {
        PlayerManager::Instance->AddThemeAndApply(*theme);
    } else if (const auto* avatar = std::get_if<AvatarType>(&goods)) {
        PlayerManager::Instance->UniqueAddAvatar(*avatar);
        PlayerManager::Instance->ApplyAvatar(*avatar);
    }
    return !std::holds_alternative<std::monostate>(goods);
}

void ResolveResourcePurchase(const StoreResource& resource, bool serverSideHc) {
    const int quantity = resource.GetQuantity(CurrentStoreType);
    ResourceManager& resources = *ResourceManager::Instance;
    // Gems are skipped when the backend credits them, or the player would get them twice. Other
    // resources are given here in either case.
    if (resource.CurrencyType != ResourceType::Gems)
        resources.GiveResource(resource.CurrencyType, quantity, ResourceManager::RealMoneyPurchaseSource, StoreSource);
    else if (!serverSideHc)
        resources.AddHardCurrency(quantity, ResourceManager::RealMoneyPurchaseSource, StoreSource);
}

void ResolveIslandThemePurchase(IslandTheme theme) {
    if (!IsDefined(theme)) throw std::out_of_range(fmt::format("There is no island theme {}", theme));
    // These two are only logged, so the contents that follow in the product are still granted,
    // whereas the throw above ends the grant.
    if (theme == IslandTheme::None || theme == IslandTheme::Grass)
        Log::Error("Somehow ended up purchasing {}", theme);
    else
        PlayerManager::Instance->AddThemeAndApply(theme);
}

/// A real-money avatar joins the others; unlike one bought with gems, it is not put on.
void ResolveAvatarPurchase(AvatarType avatar) {
    PlayerManager::Instance->UniqueAddAvatar(avatar);
}

void ResolveItemPurchase(const StoreItem& item) {
    // Only a settings item comes back as no goods here; an undefined item type has already thrown
    // in `GoodsOf`.
    if (!GrantGoods(GoodsOf(item), item.GetQuantity(CurrentStoreType)))
        Log::Error("Why an iap item set to be setting item? Localization key {}", item.GetLocalizationKey().Name());
}

} // namespace

StoreGoods GoodsOf(SoftCurrencyProduct product) {
    return LookUp(GoldGoods, product, "soft");
}

StoreGoods GoodsOf(HCPurchasableProduct product) {
    return LookUp(GemGoods, product, "hard");
}

// The item type decides which enum the item's value is read as, so the two have to be set as a
// pair. A block's own `Tier` is not used.
StoreGoods GoodsOf(const StoreItem& item) {
    switch (item.InventoryItemType) {
    case InventoryItemType::RoomBlockItem: return Goods(item.GetItemEnum<BlockMaterial>());
    case InventoryItemType::InteriorItem: return Goods(item.GetItemEnum<RoomInterior>(), item.Tier);
    case InventoryItemType::WeaponItem: return Goods(item.GetItemEnum<TowerTopArmStatus>(), item.Tier);
    case InventoryItemType::DecorationItem: return Goods(item.GetItemEnum<Decoration>(), item.Tier);
    case InventoryItemType::SettingsItem: return {};
    }
    // The switch has no default label, so a compiler can warn about a type that was left out. The
    // throw catches a number outside the enum, and `HasSoundContents` in the purchase handler
    // relies on it to reject such a product.
    throw std::out_of_range(fmt::format("There is no item type {}", item.InventoryItemType));
}

Sprite PictureOf(const StoreGoods& goods) {
    if (const auto* item = std::get_if<InventoryGoods>(&goods))
        return ItemDataStore::Reference().ItemSprite(item->Type, item->Item);
    if (const auto* theme = std::get_if<IslandTheme>(&goods))
        return PlayerManager::Instance->GetThemeData(*theme).ThemeIconSprite;
    if (const auto* avatar = std::get_if<AvatarType>(&goods))
        return KingdomDataStore::AvatarDataByType(*avatar).AvatarImageUI;
    return {};
}

bool IsOwned(const StoreGoods& goods) {
    const PlayerData& player = PlayerData::Current();
    if (const auto* theme = std::get_if<IslandTheme>(&goods)) return Contains(player.OwnedIslandThemes, *theme);
    const auto* avatar = std::get_if<AvatarType>(&goods);
    // For items and for no goods the pointer is null, and the test stops before it is
    // dereferenced.
    return avatar && Contains(player.OwnedAvatars, *avatar);
}

void Grant(SoftCurrencyProduct product, int quantity) {
    // An unknown product throws in `GoodsOf` before anything is handed over, while `None` ends in
    // the warning.
    if (!GrantGoods(GoodsOf(product), quantity))
        Log::Warning("Purchased {} soft currency product. This does not do anything. Was this intended?", product);
}

void Grant(HCPurchasableProduct product, int quantity) {
    if (!GrantGoods(GoodsOf(product), quantity))
        Log::Warning("Purchased {} hard currency product. This does not do anything. Was this intended?", product);
}

// Contents go out in a fixed order: resources, themes, avatars, items. Each theme is applied as it
// is added, so with several the last one in the list stays on. No record of the grant is kept
// here, so calling this once per paid order is up to the caller.
void Grant(const StoreProduct& product, bool serverSideHc) {
    for (const StoreResource& resource : product.Resources) ResolveResourcePurchase(resource, serverSideHc);
    for (const StoreIslandTheme& theme : product.IslandThemes) ResolveIslandThemePurchase(theme.IslandTheme);
    for (const StoreAvatar& avatar : product.Avatars) ResolveAvatarPurchase(avatar.Avatar);
    for (const StoreItem& item : product.Items) ResolveItemPurchase(item);
}

} // namespace tarnhold
