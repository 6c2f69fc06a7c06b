#include "game/kingdom/store/ui/StoreUIController.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/ui/BundleUIController.h"
#include "game/kingdom/store/ui/HardCurrencyStoreProduct.h"
#include "game/kingdom/store/ui/ProductUIController.h"
#include "game/kingdom/store/ui/PurchaseButton.h"
#include "game/kingdom/store/ui/SoftCurrencyStoreProduct.h"
#include "game/kingdom/store/ui/StoreEventCategory.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(StoreUIController) {
    FIELDS(_bundleSection, _removeAdsBanner, _onPurchased);
}

void StoreUIController::OnEnable() {
    ProductManager& products = *ProductManager::Instance;
    products.OnStoreInitialized.Subscribe(this, &StoreUIController::RefreshUI);
    products.OnProductPurchased.Subscribe(this, [this](const std::string&) {
        RefreshUI();
        _onPurchased();
    });
    products.OnTimedBundleExpired.Subscribe(this, [this](const TimedBundleInfo&) { RefreshUI(); });
    PlayFabManager::OnInventory.Subscribe(this, [this](const auto&) {
        RefreshUI();
        RefreshHardCurrencyProducts();
    });

    StoreData::Current().CurrentSoftCurrencyOfferHasBeenSeen = true;
    for (auto* tile : All<BundleUIController>()) tile->Show(false);
    _bundleSection->SetActive(false);
    RefreshUI();
    RefreshHardCurrencyProducts();
    for (auto* tile : All<SoftCurrencyStoreProduct>()) tile->Initialize();
}

void StoreUIController::OnDisable() {
    PlayFabManager::OnInventory.Unsubscribe(this);
    if (ProductManager* products = ProductManager::Instance) {
        products->OnStoreInitialized.Unsubscribe(this);
        products->OnProductPurchased.Unsubscribe(this);
        products->OnTimedBundleExpired.Unsubscribe(this);
    }
    if (PlayFabManager::Instance) PlayFabManager::Instance->FetchInventory();
}

void StoreUIController::UpdateEventCategories() {
    for (auto* section : All<StoreEventCategory>()) section->Refresh();
}

void StoreUIController::RefreshUI() {
    UpdateEventCategories();
    _removeAdsBanner->SetActive(!StoreData::Current().HasPurchases &&
                                FeatureManager::Instance->IsInterstitialEnabled());

    const ProductManager& products = *ProductManager::Instance;
    if (!products.Initialized || !PlayFabManager::HasServerConnection()) return;

    const auto buttons = All<PurchaseButton>();
    bool showsBundle = false;
    for (const platform::OfferedProduct& offered : platform::Platform::Get().Purchases.Products()) {
        const StoreProduct* product = products.PurchaseHandler->GetStoreProductByStoreIdOrDefault(offered.StoreId);
        PurchaseButton* const* button =
            product ? FindBy(buttons, product->GetId(), &PurchaseButton::ProductId) : nullptr;
        if (!button) continue;

        (*button)->Offer(offered.PriceText);
        const SceneObject& tile = (*button)->Object();
        if (auto* bundleTile = tile.Get<BundleUIController>())
            showsBundle |= bundleTile->Refresh(*product);
        else
            tile.Require<ProductUIController>().Initialize(*product);
    }
    _bundleSection->SetActive(showsBundle);
}

void StoreUIController::RefreshHardCurrencyProducts() {
    for (auto* tile : All<HardCurrencyStoreProduct>()) tile->Initialize();
}

} // namespace tarnhold
