/*
 * Reaches the save manager's current kingdom record and works out from it how many workers exist
 * and how many are free. No count is kept here: each call sums the record's buildings and the job
 * manager's active jobs anew, so a raised tier or an ended job shows at the next call. Saving goes
 * through the job manager, which writes its jobs into the record.
 */
#include "game/kingdom/KingdomManager.h"

#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/buildings/BuildingEffect.h"
#include "game/kingdom/buildings/BuildingSettings.h"
#include "game/kingdom/jobs/JobManager.h"

namespace tarnhold {

DESCRIBE(KingdomManager) {}

KingdomData& KingdomManager::KingdomData() {
    return *SaveLoadManager::Instance->CurrentKingdomData;
}

BuildingData& KingdomManager::GetBuildingData(BuildingType type) {
    tarnhold::KingdomData& kingdom = KingdomData();
    if (!kingdom.Find(type)) kingdom.AddMissingBuildings();
    return *kingdom.Find(type);
}

// Each building adds only the figure for its present tier: two with the worker effect, at tiers 0
// and 2, give 1 + 4 = 5.
int KingdomManager::GetMaxWorkers() const {
    int workers = 0;
    for (const BuildingData& building : KingdomData().Buildings) {
        // Keeps a type outside the enum from reaching the settings lookup.
        if (!IsDefined(building.BuildingType)) continue;
        for (const BuildingEffectBase* effect : KingdomDataStore::BuildingSettingsByType(building.BuildingType).Effect)
            if (effect->EffectType() == BuildingEffectType::WorkerIncrease)
                workers += BuildingEffectWorkerIncrease::WorkerIncrease(building.Tier);
    }
    return workers;
}

int KingdomManager::GetAvailableWorkers() const {
    int workers = GetMaxWorkers();
    for (const Job& job : JobManager::Instance->GetActiveJobs()) workers -= job.AssignedWorkers;
    return workers;
}

void KingdomManager::SaveKingdomData() {
    JobManager::Instance->WriteActiveJobsToKingdomData(true);
}

} // namespace tarnhold
