/*
 * Redeems a coupon code and hands out what it brings. `UseRedeemCoupon` puts the code into its
 * standard form and sends it; on success `ParseCouponResult` goes through the granted items, gives
 * the player avatars, themes, resources and inventory items, saves, and returns the rewards for
 * display. The grants are therefore complete before the caller's `success` runs. The balance and
 * inventory are fetched last, since the backend has changed its side too.
 */
#include "game/online/coupons/CouponManager.h"

#include "core/Strings.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/PurchaseHandler.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/coupons/CouponCustomData.h"

#include <regex>

namespace tarnhold {
namespace {

using Rewards = CouponManager::Rewards;

constexpr const char* Source = CouponManager::RedeemCodeSource;
// The 3 + 4 + 3 characters of a code without its two hyphens.
constexpr size_t BareCodeLength = 10;

void AddPermanentInventoryItems(const StoreProduct& product, Rewards& rewards) {
    // The free avatars and themes have no product, and are not meant by a dynamic one.
    if (product.StaticId == IAPProduct::None) return;

    PlayerManager& player = *PlayerManager::Instance;
    // The search goes on after a match, as one product may unlock several avatars, and themes
    // besides.
    for (const AvatarData* avatar : KingdomDataStore::Reference().AvatarDatas) {
        if (avatar->IAPProduct != product.StaticId) continue;
        rewards.push_back(
            {GenericRewardType::Avatar, 1, false, avatar->AvatarImageUI, Translate(avatar->AvatarNameLocalizationKey)});
        player.UniqueAddAvatar(avatar->AvatarType);
    }
    for (const IslandThemeData* theme : player.AllIslandThemes) {
        if (theme->IAPProduct != product.StaticId) continue;
        rewards.push_back(
            {GenericRewardType::Theme, 1, false, theme->ThemeIconSprite, Translate(theme->ThemeNameLocalizationKey)});
        player.UniqueAddTheme(theme->IslandTheme);
    }
}

void AddResources(const CouponCustomData& coupon, Rewards& rewards) {
    const auto add = [&](int amount, GenericRewardType kind, ResourceType resource) {
        // An amount of zero or less is neither given nor shown.
        if (amount <= 0) return;
        rewards.push_back({kind, amount, true});
        // Gems are listed but not given here, or they would count twice: with 100 gold and 5 gems,
        // two rewards are shown and just the gold is added. The gems arrive with the balance that
        // `UseRedeemCoupon` fetches.
        if (resource != ResourceType::Gems) ResourceManager::Instance->GiveResource(resource, amount, Source, Source);
    };
    add(coupon.RewardSoftCurrency, GenericRewardType::Gold, ResourceType::Gold);
    add(coupon.RewardHardCurrency, GenericRewardType::Gems, ResourceType::Gems);
    add(coupon.RewardExperience, GenericRewardType::Experience, ResourceType::Experience);
    add(coupon.RewardSpiritPoints, GenericRewardType::SpiritPoints, ResourceType::SpiritPoints);
    add(coupon.RewardChestPoints, GenericRewardType::Chest, ResourceType::ChestPoints);
}

GenericRewardType RewardKindOf(InventoryItemType type) {
    switch (type) {
    case InventoryItemType::WeaponItem: return GenericRewardType::Weapon;
    case InventoryItemType::InteriorItem: return GenericRewardType::Interior;
    case InventoryItemType::DecorationItem: return GenericRewardType::Decoration;
    // Stands for room blocks, the one other type that `CouponItemReward::Item` returns.
    default: return GenericRewardType::RoomBlock;
    }
}

// Whatever may be wrong with an entry is found before the inventory is touched, so an entry that
// throws here has neither given nor listed anything.
void AddItem(const Value& entry, Rewards& rewards) {
    if (!entry.IsMap()) throw DataError("an item is no object");
    const auto reward = FromValue<CouponItemReward>(entry);
    const auto [type, item] = reward.Item();
    const BaseItemData* data = ItemDataStore::Reference().ItemData(type, item);
    // This also stops an entry whose fields name no item the store knows.
    if (!data) throw DataError("there is no such item as " + entry.ToString());

    const int quantity = std::max(reward.Amount, 1);
    InventoryManager::Instance->Add(type, item, quantity, true, false);
    rewards.push_back({RewardKindOf(type), quantity, true, data->Icon, data->GetLocalizedName()});
}

/// The coupon is spent by now, so a bad entry must not cost the player the rest.
void SkipIfUnreadable(const CatalogItem& item, const std::function<void()>& grant) {
    // Just a `DataError` is held back; other exceptions pass through to the caller.
    try {
        grant();
    } catch (const DataError& error) {
        Log::Warning("Skipping an unreadable entry of {}: {}", item.ItemId, error.what());
    }
}

void AddCustomRewardItems(const CatalogItem& item, Rewards& rewards) {
    if (item.CustomData.empty()) return;
    // Two levels of guarding: unreadable custom data costs the whole of it, while a bad entry
    // costs just itself. If the second of three items is bad, the first and third are still given.
    SkipIfUnreadable(item, [&] {
        const auto coupon = FromJson<CouponCustomData>(item.CustomData);
        AddResources(coupon, rewards);
        for (const Value& entry : coupon.RewardItems) SkipIfUnreadable(item, [&] { AddItem(entry, rewards); });
    });
}

// Grants while it reads, so it must run just once for each redeemed coupon.
Rewards ParseCouponResult(const RedeemCouponResult& result) {
    Rewards rewards;
    std::string bundleId;
    std::vector<std::string> itemIds;
    for (const auto& [id] : result.GrantedItems) {
        Log::Info("Coupon granted item: {}", id);
        itemIds.push_back(id);
        // Asked for every granted id, those of coupons included, as any of them may be a product
        // with avatars or themes.
        if (const auto* product = ProductManager::Instance->PurchaseHandler->GetStoreProductByStoreIdOrDefault(id))
            AddPermanentInventoryItems(*product, rewards);
        if (!id.starts_with("coupon_")) continue;

        // With several coupon items the last one names the bundle in the analytics; with none the
        // name stays empty.
        bundleId = id;
        Log::Info("Coupon parsing custom data for: {}", id);
        // The answer brings just ids, so the custom data comes from the catalogue that
        // `PlayFabManager` fetched before.
        for (const CatalogItem& item : PlayFabManager::Instance->CatalogItems()) {
            if (item.ItemId != id) continue;
            Log::Info("Found matching catalogitem for coupon");
            AddCustomRewardItems(item, rewards);
        }
    }
    AnalyticsManager::SendAnalyticsCouponClaimed(bundleId, itemIds, Source, Source);
    // Saved once, after the last grant, so that the save holds all of them.
    SaveLoadManager::Instance->Save();
    return rewards;
}

ScreenBlockingLoadingPopup& LoadingPopup() {
    return *PopupManager::Instance->ScreenBlockingLoadingPopup;
}

} // namespace

DESCRIBE(CouponManager) {}

// Both callbacks are called without a check, so neither may be empty. One of them runs when the
// answer arrives.
void CouponManager::UseRedeemCoupon(const std::string& couponCode, std::function<void(const Rewards&)> success,
                                    std::function<void(const PlayFabError&)> failure) {
    LoadingPopup().ShowPopup(LocalizationKey::Loading);
    const auto onRedeemed = [success](const RedeemCouponResult& result) {
        // Closed before anything is granted, so that neither an exception below nor a popup opened
        // by `success` meets a blocked screen.
        LoadingPopup().ClosePopup();
        success(ParseCouponResult(result));
        PlayFabManager::Instance->FetchVirtualCurrencyBalance();
        PlayFabManager::Instance->FetchInventory();
    };
    const auto onError = [failure](const PlayFabError& error) {
        LoadingPopup().ClosePopup();
        failure(error);
    };
    // A code that does not fit the format is sent all the same, and the backend decides about it.
    PlayFabManager::Instance->UseRedeemCoupon(ValidateCouponFormat(couponCode), onRedeemed, onError);
}

// Lets players type a code in capitals, with spaces or without separators: "ABC 1234 XYZ" and
// "ABC1234XYZ" both become "abc-1234-xyz". Other text comes back in lower case, with its spaces
// turned into hyphens.
std::string CouponManager::ValidateCouponFormat(std::string_view code) {
    std::string lowered = ToLower(code);
    if (CouponIsValid(lowered)) return lowered;

    std::u32string characters = DecodeUtf8(lowered);
    // Length and positions count characters, not bytes, so a hyphen never splits a letter outside
    // ASCII. The hyphen at 7 goes in first, while both positions still count from the bare code:
    // "abc1234xyz", "abc1234-xyz", "abc-1234-xyz".
    if (characters.size() == BareCodeLength && lowered.find_first_of(" -") == std::string::npos)
        return EncodeUtf8(characters.insert(7, U"-").insert(3, U"-"));
    return ReplaceAll(lowered, " ", "-");
}

// Knows just lower case, so the code has to be lowered first.
bool CouponManager::CouponIsValid(const std::string& code) {
    static const std::regex pattern("[a-z0-9]{3}-[a-z0-9]{4}-[a-z0-9]{3}");
    return std::regex_search(code, pattern);
}

} // namespace tarnhold
