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

bool PlayerResourceData::HasPendingSpend() const {
    return std::ranges::any_of(NotResolvedHardCurrencyChanges, &HardCurrencyChange::IsSpend);
}

} // namespace tarnhold
