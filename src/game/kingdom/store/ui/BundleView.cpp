/*
 * Builds a bundle's display from a product and then keeps its countdown current on each update.
 * `Initialize` must come first: without a product, updates do nothing. The view holds its own
 * copies of the product and its timer, while expiry is checked against the saved store.
 */
#include "game/kingdom/store/ui/BundleView.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/store/StoreGoods.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/kingdom/store/ui/BundleProductUIController.h"

namespace tarnhold {

DESCRIBE(BundleView) {
    FIELDS(_nameText, _descriptionText, _remainingTimeText, _contentParent, _contentTemplate);
    OPERATIONS(Show);
}

void BundleView::Initialize(const StoreProduct& product) {
    _product = product;
    // Drops the timer of the previous product, which would otherwise be kept for the new one.
    _timedBundleInfo.reset();
    _nameText->Text = Translate(product.GetNameLocalizationKey());
    _descriptionText->Text = Translate(product.GetDescriptionLocalizationKey());
    _remainingTimeText->Object().SetActive(product.IsTimed());

    // Clears earlier entries, so that a repeated call does not list the contents twice.
    _contentParent->DestroyChildren();
    // Avatars, like island themes below, have no quantity; 0 hides the count.
    for (const StoreAvatar& avatar : product.Avatars) CreateBundleProduct(0, PictureOf(avatar.Avatar));
    for (const StoreItem& item : product.Items) {
        // Only logged: the entry is still created.
        if (item.InventoryItemType == InventoryItemType::SettingsItem)
            Log::Error("You are trying to get sprite of settings item");
        CreateBundleProduct(item.GetQuantity(CurrentStoreType), PictureOf(GoodsOf(item)));
    }
    for (const StoreResource& resource : product.Resources)
        CreateBundleProduct(resource.GetQuantity(CurrentStoreType),
                            KingdomDataStore::GetResourceIcon(resource.CurrencyType));
    for (const StoreIslandTheme& theme : product.IslandThemes) CreateBundleProduct(0, PictureOf(theme.IslandTheme));
}

std::optional<TimedBundleInfo> BundleView::GetTimedBundleInfoOrDefault() {
    if (!_timedBundleInfo && _product)
        if (const TimedBundleInfo* timer = StoreData::Current().GetActiveTimedBundleOrDefault(*_product))
            _timedBundleInfo = *timer;
    // A found timer is a copy, so later changes to the saved one go unseen until the next
    // `Initialize`. While none is found, each call searches again, which lets a timer that starts
    // late be picked up.
    return _timedBundleInfo;
}

void BundleView::CreateBundleProduct(int quantity, Sprite sprite) {
    _contentTemplate.Instantiate<BundleProductUIController>(_contentParent)->Initialize(quantity, sprite);
}

void BundleView::OnUpdate() {
    if (!_product || !_product->IsTimed()) return;
    const StoreData& store = StoreData::Current();
    const DateTime now = Clock::Now();
    // The product manager may have taken the timer away already.
    if (store.ProductHasExpired(*_product) || store.ProductTimerHasExpired(*_product, now)) return Show(false);

    if (const std::optional<TimedBundleInfo> timer = GetTimedBundleInfoOrDefault()) {
        _remainingTimeText->Text = Utility::GetPrettyTime(timer->GetRemainingTime(now)) + " <sprite=38>";
    } else {
        // Warns only while the label still has text. Clearing it below keeps the warning from
        // repeating on every update.
        if (!_remainingTimeText->Text.empty())
            Log::Warning("Bundle {} has ending time defined but no bundle info has found", _product->GetId());
        _remainingTimeText->Text.clear();
    }
}

} // namespace tarnhold
