#pragma once

#include "core/Schema.h"

namespace tarnhold {

/// One gain or spend of gems on its way to the backend.
struct HardCurrencyChange {
    static void Describe(Schema<HardCurrencyChange>& schema);

    /// The source type of a gain that takes back the spend whose GUID is its `SourceId`, and the item that the spend
    /// bought, if that was ever made.
    static constexpr const char* RefundSource = "Refund";

    bool IsSpend() const { return Amount < 0; }
    bool IsRefund() const { return SourceType == RefundSource; }

    int Amount = 0;
    std::string Guid;
    std::string SourceType;
    std::string SourceId;
    /// The catalogue item that a spend buys, or that a refund takes back, if any.
    std::optional<std::string> InventoryItemID;

    /// Not saved: a change that is read back is resolved without them.
    std::function<void()> OnSuccess;
    std::function<void()> OnAttemptFail;
    /// Not saved. A spend that is read back was cut off by the end of an earlier run, which can grant nothing now.
    bool IsOfThisRun = false;
};

} // namespace tarnhold
