#pragma once

#include "core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnhold::platform {

class Backend;
class Mailbox;

struct OfferedProduct {
    std::string StoreId;
    /// Such as "$1.99".
    std::string PriceText;
};

/// `Unknown`: the server may have made the order, but its answer did not arrive; `Confirm` tells later.
enum class PurchaseResult { Completed, Cancelled, Failed, Unknown };

/// A sandbox app store: the player confirms in a dialog, the server hears of it, and no money is taken.
class Purchases final {
public:
    Purchases(Backend& backend, Mailbox& mailbox) : _backend(backend), _mailbox(mailbox) {}

    /// Asks the server for the prices, again and again until it answers, and then calls `onReady`. Needs a login.
    void Initialize(std::vector<std::string> storeIds, std::function<void()> onReady);

    /// Those of the registered products that the server has a price for, in the order registered.
    const std::vector<OfferedProduct>& Products() const { return _products; }

    /// Opens the dialog, which shows `title`. Once the player confirms, `onPlaced` gets the order's id, before the
    /// server hears of it, so that the caller can keep it for `Confirm`. `onDone` runs exactly once, in a later frame.
    void Buy(const std::string& storeId, const std::string& title, std::function<void(const std::string&)> onPlaced,
             std::function<void(PurchaseResult)> onDone);
    bool IsBuying() const { return _order.has_value(); }

    /// Asks the server what became of an order: `Completed`; `Failed` when it was never made, and now never will be;
    /// `Unknown` without an answer. Runs in a later frame. Needs a login.
    void Confirm(const std::string& orderId, std::function<void(PurchaseResult)> onDone);

    /// Set by the dialog; without one, buying fails.
    std::function<void(const std::string& title, const std::string& priceText)> OpenDialog;

    /// The player's answer in the dialog.
    void Answer(bool confirmed);

    void Update();

private:
    struct Order {
        std::string StoreId;
        std::function<void(const std::string&)> OnPlaced;
        std::function<void(PurchaseResult)> OnDone;
        bool IsAnswered = false;
    };

    void FetchPrices();
    void Finish(PurchaseResult result);

    Backend& _backend;
    Mailbox& _mailbox;
    std::vector<std::string> _storeIds;
    std::function<void()> _onReady;
    std::vector<OfferedProduct> _products;
    std::optional<DateTime> _fetchFailedAt;
    std::optional<Order> _order;
};

} // namespace tarnhold::platform
