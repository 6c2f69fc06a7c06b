/*
 * Reads the server's content with the game's own types and compares the two sides. `CheckProduct`
 * serves both the fixed products of the `PurchaseHandler` and those that the title data brings in,
 * while coupons have a check of their own. Each mismatch is thrown and becomes a problem in the
 * report, so the next entry is still checked. Only a failure to load the content or the handler
 * ends the whole section.
 */
#include "dev/CheckServerContent.h"

#include "core/Files.h"
#include "core/Json.h"
#include "dev/CheckData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/PurchaseHandler.h"
#include "game/online/coupons/CouponCustomData.h"
#include "game/online/events/GameEvent.h"
#include "game/online/features/Feature.h"
#include "game/online/features/FeaturePayloads.h"
#include "server/Content.h"

namespace tarnhold {
namespace {

void CheckProduct(const server::Content& content, const StoreProduct& product) {
    const std::string& id = product.GetStoreSpecificId(StoreType::Google);
    const server::CatalogEntry* item = content.FindItem(id);
    if (!item || item->Price.empty()) throw DataError("catalog.json has no price for " + id);

    // The client grants every other product's gems itself.
    int gems = 0;
    // For a product that is no event bundle the sum stays 0, and the catalogue must then credit 0,
    // or the player would get the gems twice. A bundle with gem entries of 100 and 50 needs
    // exactly 150.
    for (const StoreResource& resource : product.Resources)
        if (ProductManager::IsEventBundle(product) && resource.CurrencyType == ResourceType::Gems)
            gems += resource.GetQuantity(StoreType::Google);
    if (item->Gems != gems) throw DataError(fmt::format("catalog.json must credit {} gems for {}", gems, id));
}

void CheckCouponItem(const server::CatalogEntry& item) {
    const auto coupon = FromJson<CouponCustomData>(item.CustomData.ToString());
    // What the coupon shows comes from its custom data, but what it credits comes from `Gems`, so
    // the two must be equal.
    if (coupon.RewardHardCurrency != item.Gems)
        throw DataError("catalog.json: " + item.ItemId + " shows other gems than it credits");
    for (const Value& entry : coupon.RewardItems) {
        // The strict reading throws for an entry that does not fit the type, and the first bad
        // entry ends this coupon's check.
        const auto [type, identifier] = FromValue<CouponItemReward>(entry, Reader::Mode::Strict).Item();
        if (!ItemDataStore::Reference().ItemData(type, identifier))
            throw DataError("catalog.json: there is no such item as " + entry.ToString());
    }
}

} // namespace

void CheckServerContent(DataReport& report) {
    const auto content = server::Content::Load(Paths::Data() / "server");
    for (const StoreProduct& product : Asset::Load<PurchaseHandler>("PurchaseHandler").StaticStoreProducts)
        report.Check([&] { CheckProduct(content, product); });

    for (const auto& [key, value] : content.TitleData) {
        report.Check([&] {
            // The result is dropped, since reading it without an exception is the whole check.
            if (key == "Event") FromJson<EventWrapper>(value.ToString());
            // Leaves only this key's check, and the loop goes on. A feature without a product
            // passes once it has been read.
            if (!key.starts_with("Store.DynamicProducts.")) return;
            if (const auto product =
                    FromJson<FeatureDefinition<StoreProductFeatureData>>(value.ToString()).Data.Product)
                CheckProduct(content, *product);
        });
    }
    for (const server::CatalogEntry& item : content.Catalog)
        if (item.ItemId.starts_with("coupon_")) report.Check([&] { CheckCouponItem(item); });
}

} // namespace tarnhold
