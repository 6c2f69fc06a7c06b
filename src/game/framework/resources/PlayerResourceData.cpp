/*
 * Gives access to the saved resources, lists which fields are saved, and repairs numbers out of
 * range. The gem balance is not part of the record but is asked of the backend manager, and reads
 * 0 while there is none.
 */
#include "game/framework/resources/PlayerResourceData.h"

#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(HardCurrencyChange) {
    FIELDS(Amount, Guid, SourceType, SourceId, InventoryItemID);
}

DESCRIBE(PlayerResourceData) {
    FIELDS(SpiritPoints, ChestPoints, Experience, UnverifiedGemCount, Gold, NotResolvedHardCurrencyChanges);
}

PlayerResourceData& PlayerResourceData::Current() {
    return *SaveLoadManager::Instance->CurrentPlayerResources;
}

int PlayerResourceData::Gems() const {
    return PlayFabManager::Instance ? PlayFabManager::Instance->GetVirtualCurrencyBalance(HcKey) : 0;
}

void PlayerResourceData::HoldToRanges() {
    // A counter of -5 becomes 0, and one of 1,500,000,000 becomes 1,000,000,000.
    for (int* counter : {&SpiritPoints, &ChestPoints, &Experience, &UnverifiedGemCount, &Gold})
        *counter = std::clamp(*counter, 0, MaxAmount);
    // Queued changes are dropped rather than clamped, because a clamped one would still be sent to
    // the backend as a real gain or spend.
    std::erase_if(NotResolvedHardCurrencyChanges, [](const HardCurrencyChange& change) {
        if (change.Amount >= -MaxAmount && change.Amount <= MaxAmount) return false;
        Log::Warning("Dropped the queued gem change {} of {}, which no play can have made", change.Guid, change.Amount);
        return true;
    });
}

bool PlayerResourceData::HasPendingSpend() const {
    return std::ranges::any_of(NotResolvedHardCurrencyChanges, &HardCurrencyChange::IsSpend);
}

} // namespace tarnhold
