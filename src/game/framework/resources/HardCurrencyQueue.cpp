#include "game/framework/resources/HardCurrencyQueue.h"

#include "game/framework/core/Pause.h"
#include "game/framework/core/Utility.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

namespace {

/// The pause after a refused or lost request, in milliseconds.
constexpr int64_t MsToWaitOnRequestLimit = 5000;
constexpr TimeSpan PauseAfterFailure{MsToWaitOnRequestLimit * TimeSpan::TicksPerSecond / 1000};

std::vector<HardCurrencyChange>& Queue() {
    return PlayerResourceData::Current().NotResolvedHardCurrencyChanges;
}

/// By identity, since the record may have been replaced while the request was on its way.
void Remove(const HardCurrencyChange& change) {
    std::erase_if(Queue(), [&](const HardCurrencyChange& queued) { return queued.Guid == change.Guid; });
}

std::string ItemNote(const HardCurrencyChange& change) {
    const std::string item = change.InventoryItemID.value_or("");
    return item.empty() ? "" : " for itemID " + item;
}

/// Without a readable answer there is no telling what the backend did.
bool MayHaveArrived(const PlayFabError& error) {
    return error.Code == PlayFabErrorCode::ConnectionError || error.Code == PlayFabErrorCode::JsonParseError;
}

/// A gain that takes back the spend and its item, if the backend has made it; it is sent like any other change.
HardCurrencyChange RefundOf(const HardCurrencyChange& spend) {
    return {-spend.Amount, Utility::NewGuid(), HardCurrencyChange::RefundSource, spend.Guid, spend.InventoryItemID};
}

/// The save comes whatever the caller does, or a restart would send a confirmed change again.
void CallBackAndSave(const std::function<void()>& callback) {
    if (callback) RunGuarded("a gem change's callback", callback);
    SaveLoadManager::Instance->Save();
}

} // namespace

void HardCurrencyQueue::Enqueue(HardCurrencyChange change) {
    change.Guid = Utility::NewGuid();
    change.IsOfThisRun = true;
    Queue().push_back(std::move(change));
    SaveLoadManager::Instance->Save();
}

void HardCurrencyQueue::UpdateNotResolvedHardCurrencyBuffer() {
    if (_hcRequestInProgress || Queue().empty() || !PlayFabManager::HasServerConnection()) return;
    if (IsPausing(_requestLimitEndingTime, PauseAfterFailure)) return;

    const HardCurrencyChange change = Queue().front();
    if (ResolvedHardCurrencyChanges.contains(change.Guid)) return Remove(change);
    if (change.IsSpend() && !change.IsOfThisRun) return TakeBack(change);

    Log::Info("Attempting to resolve HC {} change from buffer which affects HC amount by {}", change.Guid,
              change.Amount);
    if (change.Amount == 0) {
        Log::Info("Hc change with guid {} is zero - no changes were made", change.Guid);
        ResolvedHardCurrencyChanges.insert(change.Guid);
        return Remove(change);
    }

    _hcRequestInProgress = true;
    const auto onAnswer = WhileAlive(this, [this, change](const auto& response) {
        _hcRequestInProgress = false;
        response.Success ? OnConfirmed(change) : OnRefused(change, MayHaveArrived(*response.Error));
    });
    if (change.IsRefund())
        PlayFabManager::Instance->RefundVirtualCurrency(ResourceManager::HcKey, change.SourceId, onAnswer);
    else if (change.IsSpend())
        PlayFabManager::Instance->SubtractVirtualCurrency(ResourceManager::HcKey, -change.Amount,
                                                          change.InventoryItemID.value_or(""), onAnswer, change.Guid);
    else
        PlayFabManager::Instance->AddVirtualCurrency(ResourceManager::HcKey, change.Amount, onAnswer, change.Guid);
}

void HardCurrencyQueue::TakeBack(const HardCurrencyChange& spend) {
    // Whatever the backend made of it, the purchase that it paid for ended with that run: giving back is safe.
    Log::Info("Taking back the gem spend {} of an earlier run{}", spend.Guid, ItemNote(spend));
    Queue().front() = RefundOf(spend);
    SaveLoadManager::Instance->Save();
}

void HardCurrencyQueue::OnConfirmed(const HardCurrencyChange& change) {
    if (change.IsSpend())
        Log::Info("Successfully subtracted {} from the player{}", change.Amount, ItemNote(change));
    else
        Log::Info("Successfully added {} hc to the player with hc change {}", change.Amount, change.Guid);

    ResolvedHardCurrencyChanges.insert(change.Guid);
    Remove(change);
    CallBackAndSave(change.OnSuccess);

    if (change.IsRefund()) {
        // The store may have heard already that the item is owned.
        if (!change.InventoryItemID.value_or("").empty()) PlayFabManager::Instance->FetchInventory();
        return;
    }
    if (change.IsSpend())
        AnalyticsManager::SendAnalyticsResourceSpent(ResourceManager::HcKey, -change.Amount, change.SourceType,
                                                     change.SourceId);
    else
        AnalyticsManager::SendAnalyticsResourceGained(ResourceManager::HcKey, change.Amount, change.SourceType,
                                                      change.SourceId);
}

void HardCurrencyQueue::OnRefused(const HardCurrencyChange& change, bool mayHaveArrived) {
    if (change.IsSpend()) {
        Log::Info("Unable to subtract {} hc and with hc change {} {}", change.Amount, change.Guid, ItemNote(change));
        Remove(change);
        if (mayHaveArrived) Queue().push_back(RefundOf(change));
    } else {
        Log::Info("Unable to add {} hc with hc change {}", change.Amount, change.Guid);
    }
    TimeoutRequests(change);
    CallBackAndSave(change.OnAttemptFail);

    // The screen is blocked while a spend waits, and the gain before it may go on failing for good.
    const auto spend = std::ranges::find_if(Queue(), &HardCurrencyChange::IsSpend);
    if (!change.IsSpend() && spend != Queue().end()) OnRefused(HardCurrencyChange(*spend), false);
}

void HardCurrencyQueue::TimeoutRequests(const HardCurrencyChange& change) {
    Log::Warning("Hard currency request timed out with change amount {}", change.Amount);
    _requestLimitEndingTime = Clock::Now() + PauseAfterFailure;
}

} // namespace tarnhold
