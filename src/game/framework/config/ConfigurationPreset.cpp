#include "game/framework/config/ConfigurationPreset.h"

#include "game/framework/config/Constants.h"
#include "game/framework/state/StateManager.h"
#include "game/onboarding/migrations/StartingValues.h"
#include "@/BotProfileAssets.h"
#include "@/CastleFileSavingSlots.h"
#include "@/CastlePhysics.h"
#include "@/ChestLootTable.h"
#include "@/CommonAIConfiguration.h"
#include "@/ItemDataStore.h"
#include "@/KingdomDataStore.h"
#include "@/PlayFabConfiguration.h"
#include "@/QuestDataStore.h"
#include "@/ServerConfiguration.h"
#include "@/ThemedBattleEnvironmentData.h"
#include "@/ThemedIslandData.h"

namespace tarnhold {

DESCRIBE(ConfigurationPreset) {
    FIELDS(CastleFileSavingSlots, CastlePhysics, StartingValues, ItemDataStore, KingdomDataStore, Constants,
           BotProfileAssets, ThemedIslandData, ThemedBattleEnvironmentData, ServerConfiguration, ChestLootTables,
           TutorialChestLootTable, PlayFabConfiguration, CommonAIConfiguration, QuestDataStore);
}

const ConfigurationPreset& ConfigurationPreset::Reference() {
    return StateManager::Instance ? *StateManager::Instance->ConfigurationPreset
                                  : Load<ConfigurationPreset>("ConfigurationPreset");
}

void ConfigurationPreset::Initialize() const {
    QuestDataStore->Initialize();
}

const ChestLootTable& ConfigurationPreset::GetChestLootTable(int index) const {
    const int last = static_cast<int>(ChestLootTables.size()) - 1;
    return *ChestLootTables.at(static_cast<size_t>(std::max(0, std::min(index, last))));
}

} // namespace tarnhold
