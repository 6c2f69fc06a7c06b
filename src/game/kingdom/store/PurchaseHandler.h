#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/kingdom/store/records/HCPurchasableProduct.h"
#include "game/kingdom/store/records/SoftCurrencyProduct.h"
#include "game/kingdom/store/records/StoreProduct.h"

namespace tarnhold {

/// A candidate for the timed gold offer. Both prices can come up.
struct SoftCurrencyProductMapping {
    static void Describe(Schema<SoftCurrencyProductMapping>& schema);

    SoftCurrencyProduct Product{};
    int MinimumPrice = 0;
    int MaximumPrice = 0;
    /// Unset for the item's usual picture.
    tarnhold::Sprite Sprite;
};

/// A tile priced in gold.
struct SoftCurrencyProductInfo {
    static void Describe(Schema<SoftCurrencyProductInfo>& schema);

    SoftCurrencyProduct Product{};
    TextKey NameLocalizationKey;
    int Amount = 1;
    int SoftCurrencyCost = 0;
};

/// A tile priced in gems.
struct HardCurrencyProductInfo {
    static void Describe(Schema<HardCurrencyProductInfo>& schema);

    HCPurchasableProduct Product{};
    TextKey NameLocalizationKey;
    int Amount = 1;
    int HardCurrencyCost = 0;
    /// Can be owned only once: the backend's inventory then holds the store id of `UniqueIAPProduct`.
    bool UniquePurchase = false;
    IAPProduct UniqueIAPProduct{};
};

/// All that the store sells. The real-money catalogue is built from it and the feature flags, and is kept in
/// `StoreData::StoreProducts`.
class PurchaseHandler final : public Asset {
public:
    static void Describe(Schema<PurchaseHandler>& schema);

    /// Builds the catalogue. A dynamic product replaces the static one of its id; one without a store id of its own
    /// is logged and left out.
    void InitializeProducts(const std::vector<StoreProduct>& dynamicProducts) const;

    /// Both answer null for an unknown id.
    const StoreProduct* GetStoreProductByIdOrDefault(const std::string& id) const;
    const StoreProduct* GetStoreProductByStoreIdOrDefault(const std::string& storeId) const;
    /// Throws for a store id that no product has.
    std::string GetProductIdByStoreSpecificId(const std::string& storeId) const;
    /// The store id of a static product. Logs and throws when the catalogue lacks it.
    std::string GetIAPProductId(IAPProduct product) const;

    const std::vector<SoftCurrencyProductMapping>& SoftCurrencyOfferProducts() const { return SoftCurrencyOffers; }
    const SoftCurrencyProductMapping& GetRandomSoftCurrencyOfferProduct() const;
    /// Null when the product is no candidate.
    const SoftCurrencyProductMapping* GetSoftCurrencyOfferProduct(SoftCurrencyProduct product) const;
    /// Both throw for a product without a tile.
    const SoftCurrencyProductInfo& GetSCPurchasableProductInfo(SoftCurrencyProduct product) const;
    const HardCurrencyProductInfo& GetHCPurchasableProductInfo(HCPurchasableProduct product) const;

    int SoftCurrencyOfferDurationInMinutes = 720;
    std::vector<SoftCurrencyProductMapping> SoftCurrencyOffers;
    std::vector<SoftCurrencyProductInfo> SoftCurrencyProducts;
    std::vector<HardCurrencyProductInfo> HardCurrencyProducts;
    std::vector<StoreProduct> StaticStoreProducts;

private:
    void OnLoaded() override;
    /// The static products alone until `InitializeProducts` has run.
    const std::vector<StoreProduct>& Catalogue() const;
};

} // namespace tarnhold
