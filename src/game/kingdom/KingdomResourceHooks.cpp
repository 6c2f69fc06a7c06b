#include "game/framework/resources/BuildingLevel.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/records/KingdomData.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

namespace {

/// The progression formulas grow with the kingdom's buildings.
[[maybe_unused]] const bool Subscribed = [] {
    BuildingLevel::OnAsked.Subscribe(nullptr, [](BuildingType type, BuildingLevel& level) {
        if (const BuildingData* building = SaveLoadManager::Instance->CurrentKingdomData->Find(type))
            level = {building->Tier, building->UpgradeLevel};
    });
    return true;
}();

} // namespace

// A reward prices itself; the resource manager only offers the price beside its other gem prices.
int ResourceManager::HardCurrencyCostForChestRewardUnlock(const RewardItemBase& rewardItem) {
    return rewardItem.GetChestHardCurrencyPrice();
}

} // namespace tarnhold
