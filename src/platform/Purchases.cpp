/*
 * Fetches the prices of the registered products, retrying until the server answers, and takes one
 * order at a time from the dialog to the server. `Buy` stores the order, `Answer` reports it under
 * a new id, and `Finish` clears it and hands out the result. `Confirm` asks about an earlier order
 * by its id and leaves the current one alone.
 */
#include "platform/Purchases.h"

#include "core/Digest.h"
#include "core/Log.h"
#include "platform/Backend.h"
#include "platform/Mailbox.h"

#include <cmath>

namespace tarnhold::platform {
namespace {

constexpr double RetrySeconds = 5;

/// The server's own word that it did not make the change; anything else may have come after it was made.
bool IsRefusal(const PlayFabError& error) {
    // A 404 without an error name is no refusal, and neither is a 500 with one.
    return error.HttpCode >= 400 && error.HttpCode < 500 && !error.Name.empty();
}

} // namespace

void Purchases::Initialize(std::vector<std::string> storeIds, std::function<void()> onReady) {
    _storeIds = std::move(storeIds);
    _onReady = std::move(onReady);
    FetchPrices();
}

void Purchases::Update() {
    // The absolute value also covers a clock that is set back: a failure noted at 12:00:00 is
    // retried when the clock reads 11:59:50, not only once it has caught up.
    if (_fetchFailedAt && std::abs((Clock::UtcNow() - *_fetchFailedAt).TotalSeconds()) >= RetrySeconds) FetchPrices();
}

void Purchases::FetchPrices() {
    // Cleared before the call, so that `Update` starts no second fetch while this one is under
    // way.
    _fetchFailedAt.reset();
    const auto onPrices = [this](const GetCatalogItemsResult& result) {
        _products.clear();
        for (const std::string& id : _storeIds) {
            const auto item = std::ranges::find(result.Catalog, id, &CatalogItem::ItemId);
            if (item != result.Catalog.end() && !item->Price.empty())
                _products.push_back({id, item->Price});
            else
                Log::Warning("The server has no price for the product {}", id);
        }
        if (_onReady) _onReady();
    };
    _backend.Call<GetCatalogItemsResult>("GetCatalogItems", Value::Map(), onPrices, [this](const PlayFabError& error) {
        Log::Info("Could not fetch the prices: {}", error.Report());
        _fetchFailedAt = Clock::UtcNow();
    });
}

void Purchases::Buy(const std::string& storeId, const std::string& title,
                    std::function<void(const std::string&)> onPlaced, std::function<void(PurchaseResult)> onDone) {
    const auto product = std::ranges::find(_products, storeId, &OfferedProduct::StoreId);
    // Fails through the mailbox without touching `_order`, so a purchase that is already running
    // goes on.
    if (IsBuying() || product == _products.end() || !OpenDialog)
        return _mailbox.Post([onDone] { onDone(PurchaseResult::Failed); });
    // Stored before the dialog opens, because `Answer` ignores a call without an order.
    _order = Order{storeId, std::move(onPlaced), std::move(onDone)};
    OpenDialog(title, product->PriceText);
}

void Purchases::Answer(bool confirmed) {
    // The exchange marks the order as answered, so a second click neither reports it twice nor
    // turns a confirmation into a cancellation.
    if (!_order || std::exchange(_order->IsAnswered, true)) return;
    if (!confirmed) return _mailbox.Post([this] { Finish(PurchaseResult::Cancelled); });

    const std::string orderId = RandomToken();
    if (_order->OnPlaced) _order->OnPlaced(orderId);
    _backend.Call<PlayFabResultCommon>(
        "ReportSandboxPurchase", Value::Map({{"ItemId", _order->StoreId}, {"OrderId", orderId}}),
        [this](const PlayFabResultCommon&) { Finish(PurchaseResult::Completed); },
        [this](const PlayFabError& error) {
            Log::Info("The purchase failed: {}", error.Report());
            // A named 400 gives `Failed`; a 500 gives `Unknown`, since the order may have been
            // made before the error.
            Finish(IsRefusal(error) ? PurchaseResult::Failed : PurchaseResult::Unknown);
        });
}

void Purchases::Confirm(const std::string& orderId, std::function<void(PurchaseResult)> onDone) {
    _backend.Call<PlayFabResultCommon>(
        "GetPurchase", Value::Map({{"OrderId", orderId}}),
        [onDone](const PlayFabResultCommon&) { onDone(PurchaseResult::Completed); },
        [onDone](const PlayFabError& error) {
            Log::Info("Could not confirm a purchase: {}", error.Report());
            // Only the server's word on the order settles it: a refused login, say, tells nothing of it. An id that
            // the server cannot read is one that no order of it can have.
            const bool isNeverMade = IsRefusal(error) && (error.Code == PlayFabErrorCode::PurchaseDoesNotExist ||
                                                          error.Code == PlayFabErrorCode::InvalidParams);
            onDone(isNeverMade ? PurchaseResult::Failed : PurchaseResult::Unknown);
        });
}

void Purchases::Finish(PurchaseResult result) {
    // The order is taken out before its callback runs, so `OnDone` can start the next purchase at
    // once.
    if (const auto order = std::exchange(_order, std::nullopt)) order->OnDone(result);
}

} // namespace tarnhold::platform
