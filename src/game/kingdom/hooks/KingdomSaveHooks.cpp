#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/save/SaveSection.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/chests/ChestData.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/records/KingdomData.h"
#include "game/kingdom/store/records/StoreData.h"

namespace tarnhold {

namespace {

const SaveSection<&SaveLoadManager::CurrentKingdomData> KingdomSection{SaveLoadManager::KINGDOM_SAVE_KEY};
const SaveSection<&SaveLoadManager::CurrentChestData> ChestSection{SaveLoadManager::CURRENT_CHEST_SAVE_KEY};
const SaveSection<&SaveLoadManager::CurrentStoreData> StoreSection{
    SaveLoadManager::STORE_DATA_SAVE_KEY,
    // No save holds the products, and nothing would set them again in this run.
    [](const StoreData& previous, StoreData& read) { read.StoreProducts = previous.StoreProducts; },
    // The orders that this device still awaits an answer for stay: the server may have made them, and a copy saved on
    // another device, or before they were placed, knows nothing of them.
    [](const StoreData& previous, StoreData& read) {
        for (const PendingPurchase& order : previous.PendingPurchases)
            if (!FindBy(read.PendingPurchases, order.OrderId, &PendingPurchase::OrderId))
                read.PendingPurchases.push_back(order);
    }};

/// The running jobs live in the job manager between saves, and the kingdom keeps one entry for every building type.
[[maybe_unused]] const bool Registered = [] {
    SaveLoadManager::OnRecordsRead.Subscribe(nullptr, [] { JobManager::Instance->ReadActiveJobsFromKingdomData(); });
    SaveLoadManager::OnSaving.Subscribe(nullptr, [] {
        JobManager::Instance->WriteActiveJobsToKingdomData(false);
        KingdomManager::Instance->AddMissingBuildings();
    });
    SaveLoadManager::OnNewRecords.Subscribe(nullptr, [] { QuestManager::Instance->RefreshQuests(); });
    return true;
}();

} // namespace

} // namespace tarnhold
