#include "game/framework/config/ConfigurationPreset.h"

#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/scenery/ThemedBattleEnvironmentData.h"
#include "game/battle/scenery/ThemedIslandData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastlePhysics.h"
#include "game/framework/config/Constants.h"
#include "game/framework/state/StateManager.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/onboarding/migrations/CastleFileSavingSlots.h"
#include "game/onboarding/migrations/StartingValues.h"
#include "game/online/backend/PlayFabConfiguration.h"
#include "game/online/matchmaking/ServerConfiguration.h"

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
