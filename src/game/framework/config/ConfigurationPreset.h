#pragma once

#include "core/Event.h"
#include "engine/scene/Asset.h"

namespace tarnhold {

class BotProfileAssets;
class CastleFileSavingSlots;
class CastlePhysics;
class ChestLootTable;
class CommonAIConfiguration;
class Constants;
class ItemDataStore;
class KingdomDataStore;
class PlayFabConfiguration;
class QuestDataStore;
class ServerConfiguration;
class StartingValues;
class ThemedBattleEnvironmentData;
class ThemedIslandData;

/// The root of all tuning: gathers the other data assets.
class ConfigurationPreset final : public Asset {
public:
    static void Describe(Schema<ConfigurationPreset>& schema);

    /// The state manager's preset; without a state manager, as in tools and small tests, the default one.
    static const ConfigurationPreset& Reference();

    /// Raises `OnInitialize`; the state manager calls it once, when it registers.
    void Initialize() const;
    /// An index beyond either end gives the table at that end.
    const ChestLootTable& GetChestLootTable(int index) const;

    /// Where the owners of the gathered assets prepare them before any use, such as the quest catalogue's lookup.
    static inline constinit Event<const ConfigurationPreset&> OnInitialize;

    const tarnhold::CastleFileSavingSlots* CastleFileSavingSlots = nullptr;
    const tarnhold::CastlePhysics* CastlePhysics = nullptr;
    const tarnhold::StartingValues* StartingValues = nullptr;
    const tarnhold::ItemDataStore* ItemDataStore = nullptr;
    const tarnhold::KingdomDataStore* KingdomDataStore = nullptr;
    const tarnhold::Constants* Constants = nullptr;
    const tarnhold::BotProfileAssets* BotProfileAssets = nullptr;
    const tarnhold::ThemedIslandData* ThemedIslandData = nullptr;
    const tarnhold::ThemedBattleEnvironmentData* ThemedBattleEnvironmentData = nullptr;
    const tarnhold::ServerConfiguration* ServerConfiguration = nullptr;
    /// From the commonest chest to the rarest.
    std::vector<const ChestLootTable*> ChestLootTables;
    const ChestLootTable* TutorialChestLootTable = nullptr;
    const tarnhold::PlayFabConfiguration* PlayFabConfiguration = nullptr;
    const tarnhold::CommonAIConfiguration* CommonAIConfiguration = nullptr;
    tarnhold::QuestDataStore* QuestDataStore = nullptr;
};

} // namespace tarnhold
