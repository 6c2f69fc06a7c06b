#pragma once

#include "engine/Scene.h"
#include "game/framework/spending/CurrencyType.h"

namespace tarnhold {

class HardCurrencySpendingComponent;
class Job;
class SlotCardControllerBase;

/// The button on a card that finishes its job for gems. The price follows the time left.
class HardCurrencyTimeSkip final : public Component {
public:
    static void Describe(Schema<HardCurrencyTimeSkip>& schema);

    /// A job's offer to skip its time shows; and the gems for a skip have been paid, before the job is moved on.
    static inline constinit Event<> OnOffered;
    static inline constinit Event<> OnPaid;

    static int PriceOf(const Job& job);
    /// What the gems buy: the job is overdue, and the next tick ends it.
    static void TimeSkip(const std::string& jobGuid);

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Refresh();
    std::string GetSourceId(const Job& job) const;
    std::string GetTimeSkipLocalization(const Job& job) const;
    /// A declined or failed payment leaves the job as it is.
    static void FailedTimeSkip(CurrencyPurchaseFailReason /*reason*/) {}

    /// The building card or the task card that it sits on, whichever it is.
    Handle<SlotCardControllerBase> _slot;
    Handle<HardCurrencySpendingComponent> _hardCurrencySpending;

    /// The job that was priced last, and when.
    std::string _currentJob;
    DateTime _lastTime;
};

} // namespace tarnhold
