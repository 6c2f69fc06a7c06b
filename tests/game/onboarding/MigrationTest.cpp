/*
 * Loads saves of different ages and checks what the migrations make of them. A test patches a
 * stock save, launches the game and waits for MigrationsDone, because the steps run after the
 * launch and not within it. The code stored in the save decides which steps apply; an old device
 * setting can stand in for it when it is empty. Results are read both from the live data and from
 * the file written to disk.
 */
#include "engine/ui/Ui.h"
#include "game/castle/inventory/InventoryData.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/LevelUpRewards.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/onboarding/migrations/MigrationCode.h"
#include "rules/CastleData.h"
#include "rules/CastleRules.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class MigrationTest : public GameTest {
protected:
    // Needs a prepared save. Besides running the steps it checks the code on disk, so each test
    // that calls it also proves that the save was stamped and written.
    void Migrate() {
        Launch();
        RunUntil([] { return SaveLoadManager::Instance->MigrationsDone; });
        EXPECT_EQ(Saved().At("MIGRATION_VERSION").AsText(), "1.1.3");
    }

    static int Count(InventoryItemType type, InventoryItemIdentifier item) {
        const auto stack = InventoryManager::Data().Find(type, item);
        return stack ? stack->Quantity : 0;
    }
    static int Blocks(BlockMaterial material) { return Count(InventoryItemType::RoomBlockItem, {material, 0}); }
};

TEST(MigrationCode, ComparesAsNumbers) {
    // Compared as text the order would be reversed, since '2' sorts before '9'; as numbers 25 is
    // above 9.
    EXPECT_GT(ParseMigrationCode("1.0.25"), ParseMigrationCode("1.0.9"));
    // Empty, too short, too long, with a letter, with a negative part, and with a part that does
    // not fit into 32 bits: each must give no code at all.
    for (const char* text : {"", "1.0", "1.0.0.0", "1.x.0", "1.-1.0", "1.0.99999999999"})
        EXPECT_FALSE(ParseMigrationCode(text)) << text;
}

TEST_F(MigrationTest, AVeryOldSaveIsResetButKeepsItsThemes) {
    PrepareSave("veteran", R"({"MIGRATION_VERSION": "0.3.25"})");
    Migrate();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 1);
    EXPECT_TRUE(PlayerData::Current().InFirstTutorial());
    // The themes are what the reset carries over. The four wood blocks and the total of five below
    // are a beginner's stock, with nothing left of the veteran's.
    EXPECT_EQ(PlayerData::Current().OwnedIslandThemes.size(), 3u);
    EXPECT_EQ(Blocks(BlockMaterial::WoodT1), 4);
    EXPECT_EQ(InventoryManager::Instance->GetTotalItemCount(), 5);
    EXPECT_EQ(KingdomManager::GetBuildingData(BuildingType::Town).Tier, 0);
}

// An unreadable code must not be taken for a very old one, which would reset the player to level
// 1. The save is still stamped with the current code.
TEST_F(MigrationTest, AMalformedCodeChangesNothing) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": "one"})");
    Migrate();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 2);
}

TEST_F(MigrationTest, ACodeThatIsNoTextChangesNothing) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": [1, 1, 2]})");
    Migrate();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 2);
}

// The null entries stand in the lists that the migration searches and adds to. The finished
// quest's interior must still be handed over, so the step has to get past them.
TEST_F(MigrationTest, NullStacksArePassedOver) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": "1.0.0", "INVENTORY": {"RoomBlocks": [null], "Interiors": [null]},
                               "PLAYER": {"QuestProgressions": [{"QuestIdentifier": 1, "QuestStatus": 3}]}})");
    Migrate();
    EXPECT_TRUE(InventoryManager::Data().Find(InventoryItemType::InteriorItem, {RoomInterior::StarCaller, 1}));
}

TEST_F(MigrationTest, LocalGemsAndThoseOfPastLevelsMoveToTheBackend) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": "0.3.30", "PLAYER": {"PlayerName": null, "PlayerLevel": 3},
                               "PLAYER_RESOURCES": {"Gems": 1000, "NotResolvedHardCurrencyChanges": []}})");
    Migrate();
    // MigrationsDone does not wait for the backend. The gem changes are settled once this list is
    // empty, and the balance can be compared only then.
    RunUntil([] { return PlayerResourceData::Current().NotResolvedHardCurrencyChanges.empty(); });
    const LevelUpRewards& table = LevelUpRewards::Reference();
    // A level 3 player is owed the gems of levels 2 and 3. If those were 10 and 20, the balance
    // would come to 1030.
    EXPECT_EQ(PlayerResourceData::Current().Gems(), 1000 + table.GetRewards(2)->Gems + table.GetRewards(3)->Gems);
    EXPECT_NE(PlayerData::Current().PlayerName.value_or(""), "");
}

// An empty code alone would mean a reset, but the setting says 0.4.12, so the save keeps level 2
// and goes through the later steps. Migrate is not used, because the setting must be written
// between the launch and the migrations.
TEST_F(MigrationTest, TheLegacySettingSparesASaveWithoutACodeTheReset) {
    PrepareSave(
        "kingdom",
        R"({"MIGRATION_VERSION": "", "PLAYER": {"QuestProgressions": [{"QuestIdentifier": 1, "QuestStatus": 3}]}})");
    Launch();
    platform::Device& device = platform::Platform::Get().Device;
    device.SetSetting("PreviousVersionCode", "0.4.12");
    RunUntil([] { return SaveLoadManager::Instance->MigrationsDone; });
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 2);
    // Deleted once used, so that it cannot take effect at a later start.
    EXPECT_FALSE(device.GetSetting("PreviousVersionCode"));
    EXPECT_EQ(Count(InventoryItemType::InteriorItem, {RoomInterior::StarCaller, 1}), 1) << "the finished quest's prize";
}

TEST_F(MigrationTest, AnOldSettingWhoseDeletionFailedDoesNotRunTheMigrationsAgainAtTheNextStart) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": ""})");
    Launch();
    platform::Device& device = platform::Platform::Get().Device;
    device.SetSetting("PreviousVersionCode", "1.0.9");
    // The settings file outgrows the room that the disk has left, the save does not.
    device.SetSetting("Padding", std::string(4 << 20, 'x'));
    {
        // The padding takes 4 MiB and the disk has 2 MiB left, so writing the settings fails while
        // the much smaller save still fits. The limit ends with this block.
        const FullDisk disk(2 << 20);
        RunUntil([] { return SaveLoadManager::Instance->MigrationsDone; });
    }
    EXPECT_EQ(Saved().At("MIGRATION_VERSION").AsText(), "1.1.3");
    // The state under test: the save is up to date, while the settings file still holds the old
    // code.
    EXPECT_EQ(Saved("settings.json").At("PreviousVersionCode").AsText(), "1.0.9");

    // The next start reads both files again.
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    // Puts back what the file still says, since the running game has already dropped the setting
    // from memory. Load then stands in for the restart.
    device.SetSetting("PreviousVersionCode", Saved("settings.json").At("PreviousVersionCode").AsText());
    saves.Load();
    // The save's own code must win over the leftover setting; otherwise the steps after 1.0.9
    // would run a second time on migrated data.
    EXPECT_EQ(saves.GetMigrationVersionCode(), "1.1.3");
    saves.Save();
    // With room on the disk again, the next save also completes the deletion that failed.
    EXPECT_FALSE(Saved("settings.json").Find("PreviousVersionCode"));
}

TEST_F(MigrationTest, AForgeUnderConstructionIsFinished) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": "1.0.5", "KINGDOM": {
        "Buildings": [{"BuildingType": 3, "ActiveJobGUID": "forge"}],
        "ActiveJobs": [{"GUID": "forge", "JobLengthInSeconds": 999999, "JobStartTime": "2027-01-15T00:00:00"}]}})");
    Migrate();
    // The job lasts 999999 seconds, more than eleven days. The migration has to end it and raise
    // the forge to tier 1 instead of waiting, and remove the job that the building pointed to.
    EXPECT_EQ(KingdomManager::KingdomData().Find(BuildingType::Forge)->Tier, 1);
    EXPECT_TRUE(JobManager::Instance->GetActiveJobs().empty());
}

TEST_F(MigrationTest, TheLastStepsLowerTierFourMendJobsAndShowTheirNotes) {
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": "1.0.9",
        "PLAYER_CASTLES": {"PlayerCastlesData": [{"SavedCastleRooms": [{"X": 2, "BlockMaterial": 12}]}, {}]},
        "KINGDOM": {"Buildings": [{"BuildingType": 0}, {"BuildingType": 1}, {"BuildingType": 2, "Tier": 1, "ActiveJobGUID": "eggs"}],
                    "ActiveJobs": [{"GUID": "eggs", "JobIdentifier": "FarmJobFast1", "JobLengthInSeconds": 180,
                                    "JobStartTime": "2027-01-15T12:00:00", "AssignedWorkers": 1}]},
        "INVENTORY": {"RoomBlocks": [{"Material": 12, "Quantity": 2}, {"Material": 0, "Quantity": 4},
                                     {"Material": 13, "Quantity": 1}, {"Material": 9, "Quantity": 1}]}})");
    // StartGame instead of Migrate, because the notes are looked for among the texts on screen.
    StartGame();
    const CastleData& castle = *SaveLoadManager::Instance->CurrentPlayerCastles->PlayerCastlesData.front();
    // A block built into a castle is lowered one for one, so the room stays standing.
    EXPECT_EQ(castle.SavedCastleRooms.front()->BlockMaterial, BlockMaterial::WoodT3);
    EXPECT_EQ(JobManager::Instance->GetActiveJobs().at(0).JobType, JobType::FarmTier1);
    // A stored tier-four block turns into the three it was merged from: 2 * 3 = 6 for wood, and 1
    // * 3 plus the one already there = 4 for stone.
    EXPECT_EQ(Blocks(BlockMaterial::WoodT3), 6);
    EXPECT_EQ(Blocks(BlockMaterial::StoneT3), 4);
    EXPECT_EQ(Blocks(BlockMaterial::WoodT4) + Blocks(BlockMaterial::StoneT4), 0);
    // The notes run from the newest down and cover just the steps this save went through, so
    // 1.0.9, the code it came with, must be absent.
    EXPECT_TRUE(std::ranges::any_of(Ui::VisibleTexts(), [](const auto& label) {
        return label.Text.starts_with("1.1.2") && label.Text.find("1.1.0") != std::string::npos &&
               label.Text.find("1.0.9") == std::string::npos;
    }));
}

TEST_F(MigrationTest, ACastleOverTheBudgetGivesBackItsCostliestWeaponsAndOneUnderItIsLeftAlone) {
    // The trebuchet alone costs more than the level's budget, and its stack is missing: it must not be lost.
    PrepareSave("kingdom", R"({"MIGRATION_VERSION": "1.1.2", "PLAYER_CASTLES": {"PlayerCastlesData": [
        {"SavedCastleRooms": [{"RoomBlockType": 0, "BlockMaterial": 0, "Y": 0, "X": 1},
                              {"RoomBlockType": 0, "BlockMaterial": 0, "Y": 0, "X": 2, "RoomInterior": 1},
                              {"RoomBlockType": 0, "BlockMaterial": 0, "Y": 0, "X": 3},
                              {"RoomBlockType": 1, "BlockMaterial": 0, "Y": 1, "X": 1, "ArmStatus": 4, "WeaponTier": 4},
                              {"RoomBlockType": 1, "BlockMaterial": 0, "Y": 1, "X": 3, "ArmStatus": 1, "WeaponTier": 1}]},
        {"SavedCastleRooms": [{"RoomBlockType": 0, "BlockMaterial": 0, "Y": 0, "X": 2, "RoomInterior": 1},
                              {"RoomBlockType": 1, "BlockMaterial": 0, "Y": 1, "X": 2, "ArmStatus": 1, "WeaponTier": 1}]},
        {}]}})");
    Migrate();
    const auto& slots = SaveLoadManager::Instance->CurrentPlayerCastles->PlayerCastlesData;
    const CastleRules& rules = CastleRules::Reference();
    const int budget = ResourceManager::Instance->GetMaxPowerScore();
    // Guards the setup: with a budget of 860 or more the first castle might fit, and the checks
    // below would prove nothing.
    ASSERT_LT(budget, 860);
    EXPECT_LE(rules.GetPowerScore(*slots.at(0)), budget);
    // Rooms are addressed by their order in the save: 3 carries the expensive weapon and 4 the
    // cheap one. Taking off the costliest first brings the castle within budget with a single
    // removal.
    EXPECT_FALSE(slots.at(0)->SavedCastleRooms.at(3)->HasWeapon());
    EXPECT_TRUE(slots.at(0)->SavedCastleRooms.at(4)->HasWeapon()) << "the cheap catapult fits and stays";
    // No stack existed for this weapon, so one has to be created when it comes off the tower.
    EXPECT_EQ(Count(InventoryItemType::WeaponItem, {TowerTopArmStatus::Trebutchet, 4}), 1);
    EXPECT_EQ(Count(InventoryItemType::WeaponItem, {TowerTopArmStatus::Catapult, 1}), 1) << "already counted";
    EXPECT_TRUE(slots.at(1)->SavedCastleRooms.at(1)->HasWeapon());
    // The castle changed locally, so it must be marked for upload. The default of false makes a
    // missing mark fail.
    EXPECT_TRUE(SaveLoadManager::Instance->GetValue("CastleNotUploaded", false));
    EXPECT_EQ(Saved().At("MIGRATION_VERSION").AsText(), "1.1.3") << "the castles and the code go in one save";
}

} // namespace
} // namespace tarnhold
