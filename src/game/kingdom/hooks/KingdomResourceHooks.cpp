#include "game/framework/resources/BuildingLevel.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/records/KingdomData.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

namespace {

/// The progression formulas grow with the kingdom's buildings.
[[maybe_unused]] const bool Registered = [] {
    BuildingLevel::InKingdom.Answer([](BuildingType type) {
        const BuildingData* building = SaveLoadManager::Instance->CurrentKingdomData->Find(type);
        return building ? BuildingLevel{building->Tier, building->UpgradeLevel} : BuildingLevel{};
    });
    // A reward prices itself; the resource manager only offers the price beside its other gem prices.
    ResourceManager::ChestRewardUnlockPrice.Answer(
        [](const RewardItemBase& rewardItem) { return rewardItem.GetChestHardCurrencyPrice(); });
    return true;
}();

} // namespace

} // namespace tarnhold
