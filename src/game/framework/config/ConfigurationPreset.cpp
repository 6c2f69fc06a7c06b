/*
 * Builds the preset's schema from describers that are registered by field name, and gives access
 * to the preset and its chest tables. Registration fills a map during static start-up; describing
 * then walks the fixed name list, so the order of the data does not depend on which source file
 * registered first. A describer has to be registered before the schema is built, or its field is
 * left out.
 */
#include "game/framework/config/ConfigurationPreset.h"

#include "game/framework/config/ConfigurationPresetField.h"
#include "game/framework/config/Constants.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

/// Every field, in the order of the data.
constexpr const char* FieldNames[] = {"CastleFileSavingSlots", "CastlePhysics",         "StartingValues",
                                      "ItemDataStore",         "KingdomDataStore",      "Constants",
                                      "BotProfileAssets",      "ThemedIslandData",      "ThemedBattleEnvironmentData",
                                      "ServerConfiguration",   "ChestLootTables",       "TutorialChestLootTable",
                                      "PlayFabConfiguration",  "CommonAIConfiguration", "QuestDataStore"};

// The map is built on first use, because static objects in other source files may register before
// this file's own statics are initialised. The transparent comparison lets a plain C string be
// looked up without making a `std::string`.
std::map<std::string, detail::PresetFieldDescriber, std::less<>>& Describers() {
    static std::map<std::string, detail::PresetFieldDescriber, std::less<>> describers;
    return describers;
}

const ConfigurationPresetField<&ConfigurationPreset::Constants> ConstantsField{"Constants"};

} // namespace

void detail::AddPresetField(const char* name, PresetFieldDescriber describe) {
    // The first describer of a name stays; `emplace` ignores a later one.
    Describers().emplace(name, describe);
}

DESCRIBE(ConfigurationPreset) {
    // A field whose layer has not described it stays unknown, and data that sets it fails with its file and line.
    for (const char* name : FieldNames)
        if (const auto describer = Describers().find(name); describer != Describers().end())
            describer->second(schema, name);
}

const ConfigurationPreset& ConfigurationPreset::Reference() {
    return StateManager::Instance ? *StateManager::Instance->ConfigurationPreset
                                  : Load<ConfigurationPreset>("ConfigurationPreset");
}

void ConfigurationPreset::Initialize() const {
    OnInitialize(*this);
}

const ChestLootTable& ConfigurationPreset::GetChestLootTable(int index) const {
    // With three tables `last` is 2, so index 7 gives table 2 and index -4 gives table 0. With no
    // tables `last` is -1, the index still becomes 0, and `at` throws.
    const int last = static_cast<int>(ChestLootTables.size()) - 1;
    return *ChestLootTables.at(static_cast<size_t>(std::max(0, std::min(index, last))));
}

} // namespace tarnhold
