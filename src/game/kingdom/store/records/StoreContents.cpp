/*
 * Registers the fields of what a product can hold, picks between static and dynamic text keys, and
 * looks up how many units a given store sells. Items and resources share one lookup and differ
 * only in the list they pass and the words it logs.
 */
#include "game/kingdom/store/records/StoreContents.h"

#include "core/Log.h"
#include "game/framework/core/CollectionExtensions.h"
#include "rules/InventoryItemType.h"

namespace tarnhold {

namespace {

int QuantityIn(const std::vector<StoreQuantity>& quantities, StoreType store, std::string_view kind,
               std::string_view name) {
    const StoreQuantity* entry = FindBy(quantities, store, &StoreQuantity::StoreType);
    // An entry equal to the default value counts as missing too, not only an absent one.
    if (entry && *entry != StoreQuantity{}) return entry->Quantity;
    Log::Error("You have not defined store quantity for {} {} in store {}", kind, name, store);
    // With only Apple 5 listed, a request for Huawei logs the error and returns 5. An empty list
    // makes `at` throw after the log.
    return quantities.at(0).Quantity;
}

} // namespace

DESCRIBE(StoreQuantity) {
    FIELDS(StoreType, Quantity);
}

DESCRIBE(StoreItem) {
    FIELDS(StoreSpecificData, Tier, ItemId, InventoryItemType, StaticNameLocalizationKey, DynamicNameLocalizationKey);
}

DESCRIBE(StoreResource) {
    FIELDS(CurrencyType, StoreSpecificData, StaticNameLocalizationKey, DynamicNameLocalizationKey);
}

DESCRIBE(StoreIslandTheme) {
    FIELDS(IslandTheme, StaticNameLocalizationKey, DynamicNameLocalizationKey);
}

DESCRIBE(StoreAvatar) {
    FIELDS(Avatar, StaticNameLocalizationKey, DynamicNameLocalizationKey);
}

TextKey ChooseTextKey(LocalizationKey staticKey, const std::string& dynamicKey) {
    // The dynamic key is used only when it is the sole one set; with neither set, the result wraps
    // `None`.
    return staticKey != LocalizationKey::None || dynamicKey.empty() ? TextKey(staticKey) : TextKey(dynamicKey);
}

int StoreItem::GetQuantity(StoreType store) const {
    return QuantityIn(StoreSpecificData, store, "item", ItemId);
}

int StoreResource::GetQuantity(StoreType store) const {
    return QuantityIn(StoreSpecificData, store, "currency", NameOf(CurrencyType));
}

} // namespace tarnhold
