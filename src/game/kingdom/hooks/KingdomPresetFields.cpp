#include "game/framework/config/ConfigurationPresetField.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/quests/QuestDataStore.h"

namespace tarnhold {

namespace {

// The kingdom's own tuning, which the root of all tuning holds.
PRESET_FIELDS(KingdomDataStore, ChestLootTables, TutorialChestLootTable, QuestDataStore);

/// The quest catalogue builds its lookup once, before any quest is used.
[[maybe_unused]] const bool QuestCatalogueInitialized = [] {
    ConfigurationPreset::OnInitialize.Subscribe(
        nullptr, [](const ConfigurationPreset& preset) { preset.QuestDataStore->Initialize(); });
    return true;
}();

} // namespace

} // namespace tarnhold
