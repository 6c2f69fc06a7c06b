/*
 * Answers what the store sells and for how much, from the price lists of the asset and one merged
 * real-money catalogue. `OnLoaded` throws on bad static data, while `InitializeProducts` logs a
 * bad dynamic product and carries on with the rest. The merged list lives in the current
 * `StoreData`, not in this object, and the lookups by product id and store id reach it through
 * `Catalogue()`. Their pointers lead into that list, so do not keep one across a call of
 * `InitializeProducts`, which replaces it.
 */
#include "game/kingdom/store/PurchaseHandler.h"

#include "core/Log.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/kingdom/store/StoreGoods.h"
#include "game/kingdom/store/records/StoreData.h"

namespace tarnhold {

namespace {

/// Empty for a product that has none in the store in use.
std::string StoreIdOf(const StoreProduct& product) {
    const auto* entry = FindBy(product.StoreSpecificData, CurrentStoreType, &StoreSpecificData::StoreType);
    return entry ? entry->StoreSpecificId : "";
}

/// Replaces the product of the same id in place, or appends. False when the product has no store id of its own.
bool AddAndOverwrite(std::vector<StoreProduct>& catalogue, const StoreProduct& product) {
    const std::string storeId = StoreIdOf(product);
    StoreProduct* replaced = FindBy(catalogue, product.GetId(), &StoreProduct::GetId);
    const StoreProduct* holder = FindBy(catalogue, storeId, StoreIdOf);
    // A store id may be shared only with the product about to be replaced. Say the catalogue has a
    // with store id x and b with y: a new a may bring x or an unused z, but with y it is refused,
    // since a search by store id could no longer tell it from b.
    if (storeId.empty() || (holder && holder != replaced)) return false;

    if (replaced)
        *replaced = product;
    else
        catalogue.push_back(product);
    return true;
}

/// Whether the game knows each content and its quantity. Otherwise the product could be neither shown nor granted.
bool HasSoundContents(const StoreProduct& product) {
    try {
        // Called only for its exception; the goods themselves are dropped.
        for (const StoreItem& item : product.Items) GoodsOf(item);
    } catch (const std::exception&) {
        return false;
    }
    const auto hasQuantity = [](const auto& content) { return !content.StoreSpecificData.empty(); };
    // `all_of` holds for an empty list, so a product made up of resources alone passes the tests
    // of items and themes.
    return std::ranges::all_of(product.Items, hasQuantity) && std::ranges::all_of(product.Resources, hasQuantity) &&
           std::ranges::all_of(product.IslandThemes,
                               [](const auto& theme) { return IslandThemeExtensions::IsValid(theme.IslandTheme); });
}

template <class Info, class Product>
const Info& InfoOf(const std::vector<Info>& infos, Product product) {
    if (const Info* info = FindBy(infos, product, &Info::Product)) return *info;
    throw DataError(fmt::format("The store has no price for {}", product));
}

} // namespace

DESCRIBE(SoftCurrencyProductMapping) {
    FIELDS(Product, MinimumPrice, MaximumPrice, Sprite);
}

DESCRIBE(SoftCurrencyProductInfo) {
    FIELDS(Product, NameLocalizationKey, Amount, SoftCurrencyCost);
}

DESCRIBE(HardCurrencyProductInfo) {
    FIELDS(Product, NameLocalizationKey, Amount, HardCurrencyCost, UniquePurchase, UniqueIAPProduct);
}

DESCRIBE(PurchaseHandler) {
    FIELDS(SoftCurrencyOfferDurationInMinutes, SoftCurrencyOffers, SoftCurrencyProducts, HardCurrencyProducts,
           StaticStoreProducts);
}

void PurchaseHandler::OnLoaded() {
    const auto require = [](bool holds, auto product, std::string_view fault) {
        if (!holds) throw DataError(fmt::format("{} {}", product, fault));
    };
    // A payment of nothing is refused, so a free tile could never be bought.
    constexpr std::string_view NoPrice = "needs a price of at least 1";

    if (SoftCurrencyOffers.empty()) throw DataError("the gold offer needs a candidate");
    // A range of 3 to 3 is accepted and fixes the price, while 5 to 4 is refused.
    for (const auto& offer : SoftCurrencyOffers)
        require(offer.MinimumPrice >= 1 && offer.MaximumPrice >= offer.MinimumPrice, offer.Product, NoPrice);
    for (const auto& info : SoftCurrencyProducts) require(info.SoftCurrencyCost >= 1, info.Product, NoPrice);
    for (const auto& info : HardCurrencyProducts) {
        require(info.HardCurrencyCost >= 1, info.Product, NoPrice);
        // `GetIAPProductId` throws when the catalogue lacks this product. Checking the static list
        // is enough, because dynamic products can replace a static one but not remove it.
        require(!info.UniquePurchase || FindBy(StaticStoreProducts, info.UniqueIAPProduct, &StoreProduct::StaticId),
                info.Product, "is unique, so it needs a catalogue product");
    }
    // A scratch list that is thrown away. It grows one product at a time, so each is compared with
    // those before it.
    std::vector<StoreProduct> catalogue;
    for (const StoreProduct& product : StaticStoreProducts)
        require(AddAndOverwrite(catalogue, product), product.GetId(), "needs a store id of its own");
}

void PurchaseHandler::InitializeProducts(const std::vector<StoreProduct>& dynamicProducts) const {
    // Starts afresh from the static list, so a second call drops the dynamic products of the first
    // instead of piling them up.
    std::vector<StoreProduct> catalogue = StaticStoreProducts;
    for (const StoreProduct& product : dynamicProducts) {
        // Both tests come before any change to the list, so a rejected product leaves the static
        // one of its id on sale.
        if (!HasSoundContents(product))
            Log::Error("The store product {} holds something that cannot be granted and is left out", product.GetId());
        else if (!AddAndOverwrite(catalogue, product))
            Log::Error("The store product {} has no store id of its own and is left out", product.GetId());
    }
    StoreData::Current().StoreProducts = std::move(catalogue);
}

const std::vector<StoreProduct>& PurchaseHandler::Catalogue() const {
    const auto& merged = StoreData::Current().StoreProducts;
    // The merged list holds at least the static products once built. If it is still empty then,
    // the static list is empty too, and the fallback changes nothing.
    return merged.empty() ? StaticStoreProducts : merged;
}

const StoreProduct* PurchaseHandler::GetStoreProductByIdOrDefault(const std::string& id) const {
    return FindBy(Catalogue(), id, &StoreProduct::GetId);
}

const StoreProduct* PurchaseHandler::GetStoreProductByStoreIdOrDefault(const std::string& storeId) const {
    return FindBy(Catalogue(), storeId, StoreIdOf);
}

std::string PurchaseHandler::GetProductIdByStoreSpecificId(const std::string& storeId) const {
    if (const StoreProduct* product = GetStoreProductByStoreIdOrDefault(storeId)) return product->GetId();
    throw std::invalid_argument("No product has the store id " + storeId);
}

std::string PurchaseHandler::GetIAPProductId(IAPProduct product) const {
    // The name of the enum value serves as the product id.
    if (const StoreProduct* found = GetStoreProductByIdOrDefault(NameOf(product))) return StoreIdOf(*found);
    const DataError error("the catalogue lacks the product");
    Log::Error("No store product {} defined in StoreData. Original exception: {}", product, error.what());
    throw error;
}

const SoftCurrencyProductMapping& PurchaseHandler::GetRandomSoftCurrencyOfferProduct() const {
    // `OnLoaded` refuses an empty list, so a loaded asset has a candidate to pick.
    return Random::Rules().Pick(SoftCurrencyOffers);
}

const SoftCurrencyProductMapping* PurchaseHandler::GetSoftCurrencyOfferProduct(SoftCurrencyProduct product) const {
    return FindBy(SoftCurrencyOffers, product, &SoftCurrencyProductMapping::Product);
}

const SoftCurrencyProductInfo& PurchaseHandler::GetSCPurchasableProductInfo(SoftCurrencyProduct product) const {
    return InfoOf(SoftCurrencyProducts, product);
}

const HardCurrencyProductInfo& PurchaseHandler::GetHCPurchasableProductInfo(HCPurchasableProduct product) const {
    return InfoOf(HardCurrencyProducts, product);
}

} // namespace tarnhold
