#pragma once

#include "engine/Scene.h"
#include "game/kingdom/store/records/SoftCurrencyProductOffer.h"

#include <string_view>

namespace tarnhold {

namespace platform {
struct ItemInstance;
struct OfferedProduct;
} // namespace platform

class BundleUIController;
class ProductUIController;
class PurchaseButton;
class SoftCurrencyProductUIController;
struct StoreProduct;
struct TimedBundleInfo;

/// Keeps the store screen's tiles and sections up to date while it is open, and buys what they offer. It serves all
/// that are below it.
class StoreUIController final : public Component {
public:
    static void Describe(Schema<StoreUIController>& schema);

    /// The item id of gold spent on the timed offer.
    static constexpr std::string_view SoftCurrencyOfferSource = "SoftCurrencyOffer";

    /// The event sections, the banner and, once their prices are known, the real-money tiles.
    void RefreshUI();
    void RefreshHardCurrencyProducts();
    void UpdateEventCategories();

    void UpdateSoftCurrencyOfferInfo(const SoftCurrencyProductOffer& offer);
    void UpdateSoftCurrencyOfferTime(TimeSpan remaining);
    /// Buys the gold offer without asking again; does nothing when the gold does not suffice.
    void OnSoftCurrencyProductPurchaseClicked(SoftCurrencyProduct product);
    /// Asks the purchase service for a real-money product.
    void OnIAPPurchaseClicked(const std::string& productId);
    void OnBundleExpired(const TimedBundleInfo& timer);
    void OnInventoryFetched(const std::vector<platform::ItemInstance>& items);

    /// Null when no tile sells the product.
    ProductUIController* TryGetProductUIController(const std::string& productId);
    BundleUIController* TryGetBundleUIController(const std::string& productId);
    /// Throws when no tile sells the product.
    ProductUIController& GetProductUIController(const std::string& productId);
    /// Every offered product can be bought.
    static bool IsPurchasable(const platform::OfferedProduct& offeredProduct);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnPurchase(const std::string& storeSpecificId);
    void RefreshProduct(const StoreProduct& storeProduct, const platform::OfferedProduct& offeredProduct,
                        const std::string& name);
    bool RefreshBundle(const StoreProduct& storeProduct, const platform::OfferedProduct& offeredProduct,
                       const std::string& name);
    /// The tile of that kind whose own purchase button sells the product, remembered in `found`; null for none.
    template <class Tile>
    Tile* FindTile(OrderedMap<std::string, Handle<Tile>>& found, const std::string& productId);

    template <class T>
    std::vector<T*> All() const {
        return Object().GetAllInChildren<T>(SceneObject::Search::All);
    }

    /// Holds the bundle tiles, and is shown while any of them is.
    Handle<SceneObject> _bundleSection;
    Handle<SceneObject> _removeAdsBanner;
    Handle<SoftCurrencyProductUIController> _softCurrencyOffer;
    /// After a real-money purchase.
    Action _onPurchased;

    OrderedMap<std::string, Handle<ProductUIController>> _productTiles;
    OrderedMap<std::string, Handle<BundleUIController>> _bundleTiles;
};

} // namespace tarnhold
