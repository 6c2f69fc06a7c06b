/*
 * Runs the store screen from enable to disable: events from the product manager, the inventory,
 * the save system and the buttons end in a redraw or a purchase. Real-money tiles are filled by
 * walking the platform's offered products and finding the tile whose button sells each one, while
 * the gold offer has a single tile written from the current offer. A real-money click only asks
 * for the purchase, and the screen reacts to a completed one in `OnPurchase`; the gold offer is
 * paid, recorded and celebrated within its click. Whatever `OnEnable` subscribes, `OnDisable` has
 * to unsubscribe.
 */
#include "game/kingdom/store/ui/StoreUIController.h"

#include "game/castle/items/ItemDataStore.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/StoreGoods.h"
#include "game/kingdom/store/ui/BundleUIController.h"
#include "game/kingdom/store/ui/HardCurrencyStoreProduct.h"
#include "game/kingdom/store/ui/ProductUIController.h"
#include "game/kingdom/store/ui/PurchaseButton.h"
#include "game/kingdom/store/ui/SoftCurrencyProductUIController.h"
#include "game/kingdom/store/ui/SoftCurrencyStoreProduct.h"
#include "game/kingdom/store/ui/StoreEventCategory.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

bool HasGoldFor(const SoftCurrencyProductOffer& offer) {
    return ResourceManager::Instance->HasEnoughResource(ResourceType::Gold, offer.SoftCurrencyCost);
}

} // namespace

DESCRIBE(StoreUIController) {
    FIELDS(_bundleSection, _removeAdsBanner, _softCurrencyOffer, _onPurchased);
}

void StoreUIController::OnEnable() {
    ProductManager& products = *ProductManager::Instance;
    PlayFabManager::OnInventory.Subscribe(this, &StoreUIController::OnInventoryFetched);
    products.OnTimedBundleExpired.Subscribe(this, &StoreUIController::OnBundleExpired);
    products.OnProductPurchased.Subscribe(this, &StoreUIController::OnPurchase);
    products.OnStoreInitialized.Subscribe(this, &StoreUIController::RefreshUI);
    products.OnSoftCurrencyOfferRemainingTimeChanged.Subscribe(this, &StoreUIController::UpdateSoftCurrencyOfferTime);
    products.OnSoftCurrencyOfferStarted.Subscribe(this, &StoreUIController::UpdateSoftCurrencyOfferInfo);
    _softCurrencyOffer->PurchaseButtonClicked.Subscribe(this, &StoreUIController::OnSoftCurrencyProductPurchaseClicked);
    // A cloud copy brings its own offer.
    SaveLoadManager::OnRecordsReplaced.Subscribe(
        this, [this] { UpdateSoftCurrencyOfferInfo(ProductManager::Instance->CurrentSoftCurrencyProductOffer()); });

    StoreData::Current().CurrentSoftCurrencyOfferHasBeenSeen = true;
    UpdateSoftCurrencyOfferInfo(products.CurrentSoftCurrencyProductOffer());
    for (PurchaseButton* button : All<PurchaseButton>())
        button->PurchaseButtonClicked.Subscribe(this, &StoreUIController::OnIAPPurchaseClicked);
    // Bundles start hidden, since `RefreshUI` may return before it reaches them and visits only
    // products the platform offers. A tile it does not reach therefore stays hidden instead of
    // keeping its state from an earlier opening.
    for (auto* tile : All<BundleUIController>()) tile->Show(false);
    _bundleSection->SetActive(false);
    RefreshUI();
    RefreshHardCurrencyProducts();
    for (auto* tile : All<SoftCurrencyStoreProduct>()) tile->Initialize();
}

void StoreUIController::OnDisable() {
    PlayFabManager::OnInventory.Unsubscribe(this);
    SaveLoadManager::OnRecordsReplaced.Unsubscribe(this);
    // The checks on the tile, the product manager and the backend let the screen close even when
    // one of them no longer exists.
    if (_softCurrencyOffer) _softCurrencyOffer->PurchaseButtonClicked.Unsubscribe(this);
    for (PurchaseButton* button : All<PurchaseButton>()) button->PurchaseButtonClicked.Unsubscribe(this);
    if (ProductManager* products = ProductManager::Instance) {
        products->OnTimedBundleExpired.Unsubscribe(this);
        products->OnProductPurchased.Unsubscribe(this);
        products->OnStoreInitialized.Unsubscribe(this);
        products->OnSoftCurrencyOfferRemainingTimeChanged.Unsubscribe(this);
        products->OnSoftCurrencyOfferStarted.Unsubscribe(this);
    }
    // Comes after the unsubscription above, so the answer to this fetch does not refresh a closed
    // screen.
    if (PlayFabManager::Instance) PlayFabManager::Instance->FetchInventory();
}

void StoreUIController::OnUpdate() {
    // The other tiles spend gold and bring it while the screen is open.
    const SoftCurrencyProductOffer offer = ProductManager::Instance->CurrentSoftCurrencyProductOffer();
    // A bought offer is skipped because `SetPurchased` has hidden its button.
    if (!offer.HasBeenPurchased) _softCurrencyOffer->SetPurchasable(HasGoldFor(offer));
}

void StoreUIController::OnPurchase(const std::string& /*storeSpecificId*/) {
    RefreshUI();
    // Bought gold may now pay for the gold offer.
    UpdateSoftCurrencyOfferInfo(ProductManager::Instance->CurrentSoftCurrencyProductOffer());
    _onPurchased();
}

void StoreUIController::OnInventoryFetched(const std::vector<platform::ItemInstance>& /*items*/) {
    RefreshUI();
    RefreshHardCurrencyProducts();
}

void StoreUIController::OnBundleExpired(const TimedBundleInfo& timer) {
    // Hidden directly, because `RefreshUI` stops early without a server connection and would then
    // leave the expired tile on screen.
    if (BundleUIController* tile = TryGetBundleUIController(timer.BundleId)) tile->Show(false);
    RefreshUI();
}

void StoreUIController::UpdateEventCategories() {
    for (auto* section : All<StoreEventCategory>()) section->Refresh();
}

void StoreUIController::RefreshUI() {
    UpdateEventCategories();
    // Decided before the early return below, so the banner follows purchases and the feature
    // setting even without a connection.
    _removeAdsBanner->SetActive(!StoreData::Current().HasPurchases &&
                                FeatureManager::Instance->IsInterstitialEnabled());

    const ProductManager& products = *ProductManager::Instance;
    // Until the products are initialized and the server is reachable, the real-money tiles and the
    // bundle section keep the state they had.
    if (!products.Initialized || !PlayFabManager::HasServerConnection()) return;

    // Gathered with `|=`, which evaluates its right side even when the flag is already true. A
    // short-circuiting `||` would leave the bundles after the first shown one without a refresh.
    bool showsBundle = false;
    for (const platform::OfferedProduct& offered : platform::Platform::Get().Purchases.Products()) {
        const StoreProduct* product = products.PurchaseHandler->GetStoreProductByStoreIdOrDefault(offered.StoreId);
        // An offered product that the catalogue does not know is passed over, and the rest are
        // still refreshed.
        if (!product) continue;
        const std::string name = Translate(product->GetNameLocalizationKey());
        // Any bundle that is shown shows the section, whatever the bundles after it do.
        if (product->IsBundle() && !ProductManager::IsEventBundle(*product))
            showsBundle |= RefreshBundle(*product, offered, name);
        else
            RefreshProduct(*product, offered, name);
    }
    // Event bundles went to `RefreshProduct`, so they do not count here. When no other bundle is
    // shown, the section closes.
    _bundleSection->SetActive(showsBundle);
}

void StoreUIController::RefreshProduct(const StoreProduct& storeProduct, const platform::OfferedProduct& offeredProduct,
                                       const std::string& name) {
    ProductUIController* tile = TryGetProductUIController(storeProduct.GetId());
    if (!tile) return;
    // `FindTile` matches a tile only through the purchase button on the tile's own object, and
    // this dereference relies on that.
    PurchaseButton& button = *tile->Object().Get<PurchaseButton>();
    button.Offer(offeredProduct.PriceText);
    button.SetPurchasable(IsPurchasable(offeredProduct));
    tile->Initialize(name, storeProduct.GetItemCount(ProductManager::GetCurrentStoreType()));
}

// The result tells `RefreshUI` whether the bundle is on screen. A bundle without a tile answers
// false, so it cannot open the section by itself.
bool StoreUIController::RefreshBundle(const StoreProduct& storeProduct, const platform::OfferedProduct& offeredProduct,
                                      const std::string& /*name*/) {
    BundleUIController* tile = TryGetBundleUIController(storeProduct.GetId());
    if (!tile) return false;
    tile->Object().Require<PurchaseButton>().Offer(offeredProduct.PriceText);
    tile->SetPurchasable(IsPurchasable(offeredProduct));
    return tile->Refresh(storeProduct);
}

bool StoreUIController::IsPurchasable(const platform::OfferedProduct& /*offeredProduct*/) {
    return true;
}

// Searches the children and remembers the first tile that matches. Only hits are stored: a product
// without a tile is searched for again at each call, so a tile that appears later can still be
// found. A null from the map also falls through to the search.
template <class Tile>
Tile* StoreUIController::FindTile(OrderedMap<std::string, Handle<Tile>>& found, const std::string& productId) {
    if (Tile* cached = found.ValueOr(productId)) return cached;
    for (Tile* tile : All<Tile>())
        if (const PurchaseButton* button = tile->Object().template Get<PurchaseButton>();
            button && button->ProductId() == productId)
            return found[productId] = tile;
    return nullptr;
}

ProductUIController* StoreUIController::TryGetProductUIController(const std::string& productId) {
    return FindTile(_productTiles, productId);
}

BundleUIController* StoreUIController::TryGetBundleUIController(const std::string& productId) {
    return FindTile(_bundleTiles, productId);
}

ProductUIController& StoreUIController::GetProductUIController(const std::string& productId) {
    if (ProductUIController* tile = TryGetProductUIController(productId)) return *tile;
    throw std::out_of_range("No tile sells the product " + productId);
}

void StoreUIController::RefreshHardCurrencyProducts() {
    for (auto* tile : All<HardCurrencyStoreProduct>()) tile->Initialize();
}

// Rewrites the whole tile from the offer, so it can be called again at any time: on opening, when
// an offer starts, when the save is replaced and after a purchase.
void StoreUIController::UpdateSoftCurrencyOfferInfo(const SoftCurrencyProductOffer& offer) {
    SoftCurrencyProductUIController& tile = *_softCurrencyOffer;
    const StoreGoods goods = GoodsOf(offer.Product);
    const auto* item = std::get_if<InventoryGoods>(&goods);
    // Only `InventoryGoods` have item data to look up. Any other kind of goods leads to an empty
    // name, which also clears the one left by the previous offer.
    const BaseItemData* data = item ? ItemDataStore::Reference().ItemData(item->Type, item->Item) : nullptr;
    tile.SetItemName(data ? data->GetLocalizedName() : "");
    tile.SetOfferTitle(LocalizationKey::StoreLimitedOffer);
    // The tile hands this product back with its click, whereas the cost is read from the current
    // offer at that moment. The two have to describe the same offer.
    tile.SetProduct(offer.Product);
    tile.SetPurchased(offer.HasBeenPurchased);
    // A bought offer ends here: its button is hidden, so neither the price nor the affordability
    // has to be updated.
    if (offer.HasBeenPurchased) return tile.SetSprite(tile.BoughtPicture());
    // A cost of 500 gives the digits 500 followed directly by the sprite tag.
    tile.SetPriceText(fmt::format("{}<sprite=30>", offer.SoftCurrencyCost));
    tile.SetPurchasable(HasGoldFor(offer));
    tile.SetSprite(offer.Sprite);
}

void StoreUIController::UpdateSoftCurrencyOfferTime(TimeSpan remaining) {
    _softCurrencyOffer->SetRemainingTime(remaining);
}

void StoreUIController::OnSoftCurrencyProductPurchaseClicked(SoftCurrencyProduct product) {
    ProductManager& products = *ProductManager::Instance;
    const SoftCurrencyProductOffer offer = products.CurrentSoftCurrencyProductOffer();
    // A further click after the purchase stops here, before any gold is taken.
    if (offer.HasBeenPurchased) return;
    // Payment comes first: when the gold cannot be taken, the method returns before the purchase
    // is recorded or celebrated.
    if (!ResourceManager::Instance->TakeResource(ResourceType::Gold, offer.SoftCurrencyCost,
                                                 ResourceManager::PurchaseSource, std::string(SoftCurrencyOfferSource)))
        return;
    products.OnSoftCurrencyProductPurchased(product);
    // The offer is fetched again, because the local copy dates from before the purchase and would
    // redraw the tile as unbought.
    UpdateSoftCurrencyOfferInfo(products.CurrentSoftCurrencyProductOffer());
    _softCurrencyOffer->Celebrate();
}

void StoreUIController::OnIAPPurchaseClicked(const std::string& productId) {
    ProductManager& products = *ProductManager::Instance;
    // One purchase at a time: a click during a running one is logged and dropped, not queued.
    if (products.UserInitiatedPurchaseInProgress)
        return Log::Warning("User clicked purchase button while another purchase process is still in progress.");
    // Buttons report the product id, so this lookup goes by that and not by the store id that
    // `RefreshUI` uses.
    const StoreProduct* product = products.PurchaseHandler->GetStoreProductByIdOrDefault(productId);
    if (!product)
        return Log::Error("Unable to find product by id {} - You should configure it correctly to purchase handler",
                          productId);
    if (product->IsBundle()) Log::Info("Bundle purchase pressed");
    products.Purchase(*product);
}

} // namespace tarnhold
