/*
 * Takes a save from the version code stored in it to the newest one while the game starts.
 * RunMigrations first settles what a malformed, missing or very old code means, then walks the
 * table of MigrationSteps in order and gathers the patch notes of the steps it runs. The code it
 * ends with goes to the save manager before the start manager hears that migrations are over.
 * ResetGame builds the starting state, both for the chain and for callers of the MigrationRunner
 * interface.
 */
#include "game/onboarding/migrations/MigrationHandler.h"

#include "game/castle/CastleSaveLoader.h"
#include "game/castle/CastleTextAssets.h"
#include "game/castle/inventory/InventoryData.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/WhatsNewPopup.h"
#include "game/framework/resources/LevelUpRewards.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/start/StartManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/chests/ChestData.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/records/KingdomData.h"
#include "game/onboarding/migrations/MigrationCode.h"
#include "game/onboarding/migrations/MigrationSteps.h"
#include "game/onboarding/migrations/PatchNotes.h"
#include "game/onboarding/migrations/StartingValues.h"

namespace tarnhold {

namespace {

/// A save that has come no further than this is reset rather than migrated.
constexpr std::string_view LastResetCode = "0.3.25";
constexpr int StartingWoodBlocks = 4;

// Compares numbers, not text: 1.0.9 is below 1.0.14, though as text it would sort above. An empty
// optional ranks below any value, so an empty code is higher than nothing.
bool IsHigher(std::string_view code, std::string_view than) {
    return ParseMigrationCode(code) > ParseMigrationCode(than);
}

void AddNotes(std::string_view code, const std::vector<TextKey>& lines) {
    WhatsNewPopup& popup = *PopupManager::Instance->WhatsNewPopup;
    popup.Add(code);
    for (const TextKey& line : lines) popup.Add(Translate(line));
    popup.End("\n");
}

} // namespace

// These references must be filled in before RunMigrations is called, since it and ResetGame
// dereference them directly.
DESCRIBE(MigrationHandler) {
    FIELDS(_startManager, _castleTextAssets, _startingValues, _levelUpRewards, _patchNotes);
}

void MigrationHandler::RunMigrations() {
    _currentMigrationCode = SaveLoadManager::Instance->GetMigrationVersionCode();
    Log::Info("Current migration version: {}", _currentMigrationCode);
    PlayerData::Current().PrivacyPolicyAccepted = 1;
    Log::Info("Running migrations");

    if (!_currentMigrationCode.empty() && !ParseMigrationCode(_currentMigrationCode)) {
        // Running a step twice would grant its gifts twice, and a reset would lose everything.
        Log::Warning("The migration version is malformed; taking the save for a current one");
        // The code of the last step is higher than the Previous of each step, so the loop below
        // skips them all.
        _currentMigrationCode = MigrationSteps().back().Code;
    }
    // An empty code lands here as well as 0.3.25 itself. Going on from 0.0.0 then sends the fresh
    // game through the whole chain.
    if (!IsHigher(_currentMigrationCode, LastResetCode)) {
        ResetGame("Initial migration");
        _currentMigrationCode = "0.0.0";
        Log::Info("Run migration for (none) -> {}", _currentMigrationCode);
    }
    for (const MigrationStep& step : MigrationSteps()) {
        // A save at 1.0.9 skips the step from 1.0.5 but takes the one from 1.0.14. Each step run
        // moves the code to a value no higher than the next Previous, so all later steps follow.
        if (IsHigher(_currentMigrationCode, step.Previous)) continue;
        if (step.Change) step.Change(*_levelUpRewards);
        if (const auto* notes = _patchNotes->Notes.Find(std::string(step.Code))) AddNotes(step.Code, *notes);
        Log::Info("Run migration for{}->{}", step.Previous, step.Code);
        _currentMigrationCode = step.Code;
    }

    Log::Info("Migrations done Stored version code {}", _currentMigrationCode);
    SaveLoadManager::Instance->OnMigrationsDone(_currentMigrationCode);
    _startManager->MigrationsEnded();
}

void MigrationHandler::ResetGame(std::string_view source) {
    Log::Info("Reset game by {}", source);
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    ResetKeyValueStore();
    saves.CurrentPlayerCastles->Clear();
    *saves.CurrentInventoryData = {};
    *saves.CurrentKingdomData = {};
    // Must come after the kingdom data is emptied, as the job manager takes its jobs from there.
    JobManager::Instance->ReadActiveJobsFromKingdomData();

    // The first blocks and the catapult are added only now, because the inventory was replaced by
    // an empty one above.
    InventoryManager::Instance->AddRoomBlock(StartingWoodBlocks, BlockMaterial::WoodT1, true, true);
    InventoryManager::Instance->AddWeapon(1, 1, TowerTopArmStatus::Catapult, true, true);

    // The record is changed field by field, not replaced, since it also holds what a reset keeps,
    // such as the name and the owned avatars.
    PlayerData& player = PlayerData::Current();
    player.WinStreak = 0;
    player.LongestWinStreak = 0;
    player.CurrentCastleBlueprint = 0;
    player.PlayerLevel = _startingValues->PlayerLevel;
    player.AmountOfCastleBlueprints = _startingValues->AmountOfCastleBlueprints;
    player.ActivateFirstTutorial = _startingValues->ActivateFirstTutorial;

    PlayerResourceData& resources = PlayerResourceData::Current();
    resources.Gold = _startingValues->Gold;
    resources.SpiritPoints = _startingValues->BattlePoints;
    resources.ChestPoints = _startingValues->ChestPoints;
    resources.Experience = _startingValues->PlayerExperience;
    ResourceManager::Instance->AddHardCurrency(_startingValues->Gems, ResourceManager::RewardSource, "ResetGame");

    saves.CurrentChestData->Reset();
    // Slot 0 is the slot that CurrentCastleBlueprint was set to above. The castles were cleared
    // earlier, so the starting castle is written after that.
    CastleSaveLoader::Instance->SaveTextAssetCastleToPlayerManager(_castleTextAssets->StartingCastle, 0);
    QuestManager::Instance->RefreshQuests();
    saves.Save(true);
}

} // namespace tarnhold
