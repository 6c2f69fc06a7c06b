/*
 * Checks how the player's records travel between memory, the main save file, its backup twin and
 * the cloud. The first fixture starts a game, then plants cloud copies with chosen versions,
 * blocks saves, passes in unreadable sections or fills the disk. The second damages a prepared
 * save file before the game starts and checks what the load makes of it. Versions decide between
 * copies, so many tests read them from the files as well as from memory.
 */
#include "game/framework/save/SaveLoadManager.h"

#include "core/Files.h"
#include "core/Json.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/BuildingSettings.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/PlayFabManager.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class SaveLoadManagerTest : public GameTest {
protected:
    static constexpr int CloudGold = 777;

    void SetUp() override { StartGame(); }

    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance; }
    static PlayFabManager& Backend() { return *PlayFabManager::Instance; }

    /// What another device would have left in the cloud.
    void PutIntoCloud(uint64_t version) {
        SaveDictionary copy = Saves().GetCurrentData();
        // The section is replaced by a text that holds nothing but the gold, so finding 777 later
        // proves that the cloud copy was taken.
        copy["PLAYER_RESOURCES"] = WriteJson(Value::Map({{"Gold", CloudGold}}));
        Backend().SaveDataToCloud(copy, version);
        // The upload needs time to arrive before the fetch can return it. The answer to the fetch
        // comes later too, so callers must run on before they check.
        RunFor(0.1);
        Backend().FetchUserData();
    }
};

TEST_F(SaveLoadManagerTest, ANewerCloudCopyReplacesTheRecordsButKeepsWhatNoSaveHolds) {
    const DateTime firstLogin = Saves().CurrentBehaviourData->FirstLoginTimestamp;
    ASSERT_NE(firstLogin, DateTime::Min());
    std::optional<Value> main, twin;
    // Both files are read inside the handler, at the moment of the replacement, because later
    // saves raise the main file's version.
    SaveLoadManager::OnRecordsReplaced.Subscribe(nullptr, [&] { main = Saved(), twin = Saved("SaveData-backup"); });

    PutIntoCloud(2000);
    RunUntil([&] { return main.has_value(); });
    EXPECT_EQ(PlayerResourceData::Current().Gold, CloudGold);
    EXPECT_GE(main->At("SaveVersion").AsInt(), 2001);
    // The twin keeps the cloud copy under its own number, while the main file already holds its
    // successor, 2001 or later.
    EXPECT_EQ(twin->At("SaveVersion").AsInt(), 2000);
    EXPECT_EQ(twin->At("PLAYER_RESOURCES").At("Gold").AsInt(), CloudGold);
    // The first login and the store's products do not come from the copy, so replacing the records
    // must carry them over.
    EXPECT_EQ(Saves().CurrentBehaviourData->FirstLoginTimestamp, firstLogin);
    EXPECT_FALSE(StoreData::Current().StoreProducts.empty());

    RunUntil([] { return Backend().GetCurrentCloudSaveVersion() > 2000; }, 11);
}

TEST_F(SaveLoadManagerTest, TheStartUpSyncStoresANewerCopyAsItsSuccessorAndUploadsThat) {
    // Without this the manager would take the fetched copy as soon as it arrives. Unsubscribed,
    // and with saving blocked, it leaves the copy waiting for the explicit sync and its own
    // version at the 12 set below.
    PlayFabManager::OnCloudSaveLoaded.Unsubscribe(&Saves());
    Saves().BlockSaving();
    PutIntoCloud(20);
    RunFor(0.1);
    Saves().SaveVersion = 12;

    Saves().SyncWithCloud();
    EXPECT_EQ(PlayerResourceData::Current().Gold, CloudGold);
    // The cloud's 20 beats the local 12 and is stored as 21, even though saving was blocked
    // before.
    EXPECT_EQ(Saved().At("SaveVersion").AsInt(), 21);
    EXPECT_EQ(Saved("SaveData-backup").At("SaveVersion").AsInt(), 20);
    RunFor(0.1);
    EXPECT_EQ(Backend().GetCurrentCloudSaveVersion(), 21u);
}

TEST_F(SaveLoadManagerTest, AnOlderCloudCopyIsOverwritten) {
    const int gold = PlayerResourceData::Current().Gold;
    PutIntoCloud(1);
    RunFor(0.2);
    EXPECT_EQ(PlayerResourceData::Current().Gold, gold);
    EXPECT_EQ(Backend().GetCurrentCloudSaveVersion(), Saves().SaveVersion);
}

TEST_F(SaveLoadManagerTest, OnlyAForcedSavePassesABlock) {
    const uint64_t version = Saves().SaveVersion;
    Saves().BlockSaving();
    Saves().Save();
    // A blocked save must not raise the version either, or the forced one below would be stored as
    // version + 2.
    EXPECT_EQ(Saves().SaveVersion, version);
    Saves().Save(true);
    EXPECT_EQ(Saved().At("SaveVersion").AsInt(), static_cast<int>(version) + 1);
}

TEST_F(SaveLoadManagerTest, ASectionThatCannotBeReadKeepsItsRecord) {
    const auto player = Saves().CurrentPlayerData;
    const auto store = Saves().CurrentStoreData;
    const auto chest = Saves().CurrentChestData;
    // A section can be unusable in three ways here: a null, a text that breaks off and, for the
    // chest, no entry at all. In each case the record object itself stays in place, while the
    // readable resources are still taken over.
    Saves().SetCurrentData({{"PLAYER", "null"}, {"STORE_DATA", "{\"Has"}, {"PLAYER_RESOURCES", "{\"Gold\":5}"}}, 9);
    EXPECT_EQ(Saves().CurrentPlayerData, player);
    EXPECT_EQ(Saves().CurrentStoreData, store);
    EXPECT_EQ(Saves().CurrentChestData, chest);
    EXPECT_EQ(PlayerResourceData::Current().Gold, 5);
}

TEST_F(SaveLoadManagerTest, FlagsGoToTheirOwnFile) {
    Saves().ResetKeyValueStore();
    EXPECT_TRUE(Saves().GetValue("Lit", true));
    Saves().SetValue("Lit", false);
    EXPECT_FALSE(Saves().GetValue("Lit", true));
    EXPECT_EQ(Saved("KeyValueStore").At("Lit").AsText(), "False");
}

TEST_F(SaveLoadManagerTest, AFlagThatCannotBeWrittenIsNotReportedAsKeptAndIsWrittenAtTheNextSave) {
    Saves().ResetKeyValueStore();
    ASSERT_TRUE(Saves().SetValue("Lit", false));
    {
        const FullDisk disk;
        EXPECT_FALSE(Saves().SetValue("Lit", true));
        // The repeated call asks for the value that memory already holds, yet it must fail too,
        // because the result tells whether the file has it.
        EXPECT_FALSE(Saves().SetValue("Lit", true));
    }
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Saved("KeyValueStore").At("Lit").AsText(), "False");
    Saves().Save();
    EXPECT_EQ(Saved("KeyValueStore").At("Lit").AsText(), "True");
}

TEST_F(SaveLoadManagerTest, ASaveThatCannotBeWrittenIsNotReportedAsSaved) {
    int saved = 0;
    Saves().OnSaved.Subscribe(nullptr, [&] { ++saved; });
    {
        const FullDisk disk;
        Saves().Save();
    }
    EXPECT_EQ(saved, 0);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Saving failed for " + (UserFolder() / "SaveData").string() + ": ")) << errors[0];
    EXPECT_EQ(errors[0].find("stack trace"), std::string::npos) << errors[0];
    Saves().Save();
    EXPECT_EQ(saved, 1);
    Saves().OnSaved.Clear();
}

/// Starts on the veteran's save, damaged on the way.
class DamagedSaveTest : public GameTest {
protected:
    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance; }
    void StartWith(std::string_view changes) {
        PrepareSave("veteran", changes);
        StartGame();
    }
    /// Sets the reserved keys, which `PrepareSave` would write as JSON texts.
    void SetInFile(const std::filesystem::path& file, const std::string& key, const std::string& value) {
        auto data = FromJson<SaveDictionary>(ReadFile(file));
        data[key] = value;
        WriteFile(file, ToJson(data));
    }
};

TEST_F(DamagedSaveTest, NumbersOutOfRangeAreHeldToIt) {
    StartWith(R"({"PLAYER": {"PlayerLevel": -5, "WinStreak": -1, "OwnedIslandThemes": [0, 2147483647]},
                  "PLAYER_RESOURCES": {"Gold": 2147483647, "Experience": -900, "ChestPoints": -2147483648,
                                       "NotResolvedHardCurrencyChanges": [{"Amount": -2147483648, "Guid": "a"},
                                                                          {"Amount": 2147483647, "Guid": "b"},
                                                                          {"Amount": 3, "Guid": "c"}]},
                  "KINGDOM": {"Buildings": [{"BuildingType": 0, "Tier": 1000, "UpgradeLevel": 2147483647},
                                            {"BuildingType": 1, "Tier": 2, "UpgradeLevel": -5},
                                            {"BuildingType": 2, "Tier": -1, "UpgradeLevel": 3}]}})");
    RunFor(1);
    for (const BuildingData& building : KingdomManager::KingdomData().Buildings) {
        const BuildingSettings& settings = KingdomDataStore::BuildingSettingsByType(building.BuildingType);
        ASSERT_TRUE(settings.HasTier(building.Tier)) << building.Tier;
        EXPECT_GE(building.UpgradeLevel, 1);
        // Level 1 is allowed even where the tier's requirement is lower, so the upper bound never
        // falls below the lower one.
        EXPECT_LE(building.UpgradeLevel, std::max(1, settings.Tier(building.Tier).TierUpgradeLevelRequirement));
        if (building.Tier > 0) EXPECT_GT(settings.SubTierUpgradeGoldCost(building), 0);
    }
    const PlayerResourceData& resources = PlayerResourceData::Current();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 1);
    EXPECT_EQ(PlayerData::Current().WinStreak, 0);
    EXPECT_EQ(PlayerData::Current().OwnedIslandThemes, std::vector{IslandTheme::Grass});
    EXPECT_GT(ResourceManager::RequiredExperienceForNextLevel(PlayerData::Current().PlayerLevel), 0);
    EXPECT_EQ(resources.Gold, PlayerResourceData::MaxAmount);
    EXPECT_EQ(resources.Experience, 0);
    EXPECT_GE(resources.ChestPoints, 0);
    EXPECT_FALSE(resources.HasPendingSpend());
    // The small gain went on to the server; the two that no play makes were dropped.
    EXPECT_TRUE(resources.NotResolvedHardCurrencyChanges.empty());
    // The version counts saves, so it shows how often the game wrote during the next second. A
    // value that was corrected and stored again in each frame would push it up by 10 or more.
    const int64_t version = Saved().At("SaveVersion").AsInt64();
    RunFor(1);
    EXPECT_LT(Saved().At("SaveVersion").AsInt64(), version + 10) << "saves every frame";

    PlayerData::Current().PlayerLevel = PlayerData::MaxPlayerLevel + 1;
    // Writing the records out and reading them back applies the limit as well, so a level of 1
    // above the maximum comes back as the maximum.
    Saves().SetCurrentData(Saves().GetCurrentData(), Saves().SaveVersion);
    EXPECT_EQ(PlayerData::Current().PlayerLevel, PlayerData::MaxPlayerLevel);
}

TEST_F(DamagedSaveTest, AVersionAtTheTopStaysThereAndTheMainFileKeepsWinning) {
    PrepareSave("veteran");
    SetInFile(UserFolder() / "SaveData", "SaveVersion", "18446744073709551615");
    StartGame();
    Saves().Save();
    Saves().Save();
    // Counting on from the top would leave the range or wrap to 0, and a twin with a higher number
    // would then win. Further saves must therefore leave the number as it is; at equal versions
    // the main file is preferred.
    constexpr auto top = static_cast<int64_t>(SaveSystem::MaxSaveVersion);
    EXPECT_EQ(Saved().At("SaveVersion").AsInt64(), top);
    EXPECT_EQ(Saved("SaveData-backup").At("SaveVersion").AsInt64(), top);
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 20);
}

TEST_F(DamagedSaveTest, AVersionThatIsNoNumberKeepsTheSections) {
    PrepareSave("veteran");
    SetInFile(UserFolder() / "SaveData", "SaveVersion", "ten");
    StartGame();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 20);
    EXPECT_EQ(PlayerResourceData::Current().Gold, 20000);
}

TEST_F(DamagedSaveTest, SectionsStoredAsValuesRatherThanTextsAreStillRead) {
    PrepareSave("veteran");
    Value file = ParseJson(ReadFile(UserFolder() / "SaveData"));
    file["SaveVersion"] = 11;
    // Replaces the nested text by the object it describes, so the file mixes both forms.
    file["PLAYER"] = ParseJson(file.At("PLAYER").AsText());
    WriteFile(UserFolder() / "SaveData", WriteJson(file));
    StartGame();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 20);
    EXPECT_EQ(PlayerResourceData::Current().Gold, 20000);
    EXPECT_GE(Saved().At("SaveVersion").AsInt64(), 11);
}

TEST_F(DamagedSaveTest, AnUnreadableSectionIsTakenFromTheTwinAndNotWrittenOverIt) {
    PrepareSave("veteran");
    // The copy is made before the damage, so the twin holds the sound PLAYER section and the main
    // file alone gets the broken text and version 11.
    std::filesystem::copy_file(UserFolder() / "SaveData", UserFolder() / "SaveData-backup");
    SetInFile(UserFolder() / "SaveData", "PLAYER", "{\"PlayerLevel\": 2");
    SetInFile(UserFolder() / "SaveData", "SaveVersion", "11");
    StartGame();
    EXPECT_EQ(PlayerData::Current().PlayerLevel, 20);
    EXPECT_EQ(Saved().At("PLAYER").At("PlayerLevel").AsInt(), 20);
    EXPECT_EQ(Saved("SaveData-backup").At("PLAYER").At("PlayerLevel").AsInt(), 20);
}

} // namespace
} // namespace tarnhold
