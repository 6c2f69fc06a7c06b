/*
 * Requests the inventory, catalogue and currency balances and keeps the latest answers in members,
 * from which the lookups answer without asking the backend. Inventory requests pass through
 * `RequestInventory` and balance changes through `ChangeBalance`, so the cache is updated and the
 * listeners are told in one place for each. A failed inventory or catalogue fetch is repeated just
 * until the first one has succeeded; after that, a failure leaves the older data in use. Coupons
 * are the exception: redeeming one changes none of these caches.
 */
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/online/LogText.h"
#include "game/online/backend/CallBackend.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

// The inventory, catalogue, currency and coupons of `PlayFabManager`.

namespace {

// Fetching the catalogue and redeeming a coupon must name the same version, because the items a
// coupon grants are looked up in the fetched catalogue.
constexpr const char* CatalogVersion = "default";

} // namespace

void PlayFabManager::FetchInventory(bool hasBlockingPopup) {
    // Closes the popup that `FetchInventoryDelayed` opened. Each way out of this method has to
    // call it, the refusal for a missing login included.
    const auto unblock = [hasBlockingPopup] {
        if (hasBlockingPopup) PopupManager::Instance->ScreenBlockingLoadingPopup->ClosePopup();
    };
    if (HandleNotLoggedIn("FetchInventory")) return unblock();

    // The screen is unblocked first, so that a listener that throws cannot leave it blocked.
    RequestInventory([this, unblock](bool success) {
        // Once set, the flag stays set here, so a later failure starts no retry and the items
        // already known remain.
        if (success) _inventoryRetrieved = true;
        if (!_inventoryRetrieved) RetryLater(_inventoryRetry, [this] { FetchInventory(); });
        unblock();
    });
}

// Nothing is added on the device: the whole inventory is requested again, without a popup or a
// retry.
void PlayFabManager::AddToInventory() {
    if (!HandleNotLoggedIn("AddToInventory")) RequestInventory([](bool) {});
}

void PlayFabManager::RequestInventory(std::function<void(bool success)> onAnswer) {
    const auto onItems = [this, onAnswer](const platform::GetUserInventoryResult& result) {
        // Stored before `onAnswer` and the listeners run, so both see the new items.
        _inventoryItems = result.Inventory;
        onAnswer(true);
        OnInventory(_inventoryItems);
    };
    const auto onError = [this, onAnswer](const PlayFabError& error) {
        Log::Write(FetchFailureLevel(error), "Couldn't get player inventory due to an error: " + error.ErrorMessage);
        onAnswer(false);
        // Listeners are told after a failure too, with the items known so far, so one that waits
        // for an answer is not left waiting.
        OnInventory(_inventoryItems);
    };
    CallBackend<platform::GetUserInventoryResult>(this, "GetUserInventory", Value::Map(), onItems, onError);
}

// The popup covers the delay as well as the request; `FetchInventory(true)` closes it on success,
// failure or a missing login.
void PlayFabManager::FetchInventoryDelayed(float delay) {
    PopupManager::Instance->ScreenBlockingLoadingPopup->ShowPopup(LocalizationKey::ProcessingPurchase);
    Delay(delay, [this] { FetchInventory(true); });
}

// Looks at the last fetched inventory. Several instances of one item count the same as one.
bool PlayFabManager::HasItemInInventory(std::string_view id) const {
    return std::ranges::count(_inventoryItems, id, &ItemInstance::ItemId) > 0;
}

// An empty list of ids gives false.
bool PlayFabManager::HasAtLeastOneItemInInventory(const std::vector<std::string>& ids) const {
    return std::ranges::any_of(ids, [this](const std::string& id) { return HasItemInInventory(id); });
}

void PlayFabManager::OnGetCatalogSuccess(const platform::GetCatalogItemsResult& result) {
    _catalogRetrieved = true;
    // Replacing the list ends the life of the pointers that `GetCatalogItemOrDefault` gave out
    // before.
    _catalogItems = result.Catalog;
}

void PlayFabManager::FetchCatalog() {
    const auto onCatalog = [this](const platform::GetCatalogItemsResult& result) { OnGetCatalogSuccess(result); };
    const auto onError = [this](const PlayFabError& error) {
        Log::Write(FetchFailureLevel(error), "Couldn't get title catalog due to an error: " + error.ErrorMessage);
        if (!_catalogRetrieved) RetryLater(_catalogRetry, [this] { FetchCatalog(); });
    };
    CallBackend<platform::GetCatalogItemsResult>(this, "GetCatalogItems",
                                                 Value::Map({{"CatalogVersion", CatalogVersion}}), onCatalog, onError);
}

// Null for an unknown id, and for every id before the first catalogue has arrived. The result
// points into `_catalogItems`, so use it at once and do not store it.
const CatalogItem* PlayFabManager::GetCatalogItemOrDefault(std::string_view itemId) const {
    const auto item = std::ranges::find(_catalogItems, itemId, &CatalogItem::ItemId);
    return item == _catalogItems.end() ? nullptr : &*item;
}

void PlayFabManager::FetchVirtualCurrencyBalance(PlayFabCallback<bool> callback) {
    if (HandleNotLoggedIn("FetchVirtualCurrencyBalance", callback)) return;
    const auto onBalances = [this, callback](const platform::GetPlayerCombinedInfoResult& result) {
        _userVirtualCurrency = result.InfoResultPayload.UserVirtualCurrency;
        OnPlayerDataChanged();
        SuccessResponse(true, callback);
    };
    Value request;
    // Just the currencies are asked for, so no other part of the payload may be relied on in the
    // answer.
    request["InfoRequestParameters"]["GetUserVirtualCurrency"] = true;
    CallBackend<platform::GetPlayerCombinedInfoResult>(this, "GetPlayerCombinedInfo", request, onBalances,
                                                       FailTo(callback));
}

void PlayFabManager::AddVirtualCurrency(const std::string& id, int amount,
                                        PlayFabCallback<ModifyUserVirtualCurrencyResult> callback,
                                        const std::string& changeId) {
    if (HandleNotLoggedIn("AddVirtualCurrency", callback)) return;
    ChangeBalance("AddUserVirtualCurrency",
                  Value::Map({{"VirtualCurrency", id}, {"Amount", amount}, {"ChangeId", changeId}}), callback);
}

void PlayFabManager::SubtractVirtualCurrency(const std::string& id, int amount, const std::string& purchasedItemId,
                                             PlayFabCallback<ModifyUserVirtualCurrencyResult> callback,
                                             const std::string& changeId) {
    if (HandleNotLoggedIn("SubtractVirtualCurrency", callback)) return;
    // The tag carries the sign and `Amount` does not, as the operation itself subtracts: 50 is
    // sent as `Amount` 50 with the tag "-50". A negative amount would turn the tag into "--50".
    Value tags = Value::Map({{"HCChange", fmt::format("-{}", amount)}});
    // Without an item the tag is left out, not sent empty.
    if (!purchasedItemId.empty()) tags["PurchasedItemID"] = purchasedItemId;
    ChangeBalance(
        "SubtractUserVirtualCurrency",
        Value::Map({{"VirtualCurrency", id}, {"Amount", amount}, {"ChangeId", changeId}, {"CustomTags", tags}}),
        callback);
}

void PlayFabManager::RefundVirtualCurrency(const std::string& id, const std::string& changeId,
                                           PlayFabCallback<ModifyUserVirtualCurrencyResult> callback) {
    if (HandleNotLoggedIn("RefundVirtualCurrency", callback)) return;
    // No amount is sent: the currency and `changeId` alone tell the backend which change is meant,
    // so the caller must still know the id.
    ChangeBalance("RefundUserVirtualCurrency", Value::Map({{"VirtualCurrency", id}, {"ChangeId", changeId}}), callback);
}

// Sends a change that the caller has already checked for a login. The new balance is taken from
// the answer, not worked out here, and just for the currency the answer names; a failed change
// leaves the cached balance alone.
void PlayFabManager::ChangeBalance(const char* operation, Value request,
                                   PlayFabCallback<ModifyUserVirtualCurrencyResult> callback) {
    const auto onChanged = [this, callback](const ModifyUserVirtualCurrencyResult& result) {
        _userVirtualCurrency[result.VirtualCurrency] = result.Balance;
        // The gem queue waits for this answer, whatever a listener does.
        RunGuarded("a listener to the player's data", OnPlayerDataChanged);
        SuccessResponse(result, callback);
    };
    CallBackend<ModifyUserVirtualCurrencyResult>(this, operation, std::move(request), onChanged,
                                                 FailAndRenewLogin(callback));
}

// Judged by the last balance received. A balance equal to the amount is enough, but a currency
// that is not in the cache fails even for an amount of 0.
bool PlayFabManager::HasEnoughCurrency(const std::string& currency, int amount) const {
    const int* balance = _userVirtualCurrency.Find(currency);
    return balance && *balance >= amount;
}

// The answer reaches `success` or `failure` as it came, not wrapped in a `PlayFabResponse`.
// Whoever redeems a coupon must fetch the balance and the inventory afterwards to see what it
// changed.
void PlayFabManager::UseRedeemCoupon(const std::string& couponCode,
                                     std::function<void(const RedeemCouponResult&)> success,
                                     std::function<void(const PlayFabError&)> failure) {
    CallBackend<RedeemCouponResult>(this, "RedeemCoupon",
                                    Value::Map({{"CouponCode", couponCode}, {"CatalogVersion", CatalogVersion}}),
                                    std::move(success), std::move(failure));
}

} // namespace tarnhold
