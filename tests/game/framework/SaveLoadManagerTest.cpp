#include "game/framework/save/SaveLoadManager.h"

#include "engine/core/Json.h"
#include "game/framework/player/PlayerManager.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/PlayFabManager.h"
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
        copy["PLAYER_RESOURCES"] = WriteJson(Value::Map({{"Gold", CloudGold}}));
        Backend().SaveDataToCloud(copy, version);
        RunFor(0.1);
        Backend().FetchUserData();
    }
};

TEST_F(SaveLoadManagerTest, ANewerCloudCopyReplacesTheRecordsButKeepsWhatNoSaveHolds) {
    const DateTime firstLogin = Saves().CurrentBehaviourData->FirstLoginTimestamp;
    ASSERT_NE(firstLogin, DateTime::Min());
    std::optional<Value> main, twin;
    SaveLoadManager::OnRecordsReplaced.Subscribe(nullptr, [&] { main = Saved(), twin = Saved("SaveData-backup"); });

    PutIntoCloud(2000);
    RunUntil([&] { return main.has_value(); });
    EXPECT_EQ(PlayerResourceData::Current().Gold, CloudGold);
    EXPECT_GE(main->At("SaveVersion").AsInt(), 2001);
    EXPECT_EQ(twin->At("SaveVersion").AsInt(), 2000);
    EXPECT_EQ(twin->At("PLAYER_RESOURCES").At("Gold").AsInt(), CloudGold);
    EXPECT_EQ(Saves().CurrentBehaviourData->FirstLoginTimestamp, firstLogin);
    EXPECT_FALSE(StoreData::Current().StoreProducts.empty());

    RunUntil([] { return Backend().GetCurrentCloudSaveVersion() > 2000; }, 11);
}

TEST_F(SaveLoadManagerTest, TheStartUpSyncStoresANewerCopyAsItsSuccessorAndUploadsThat) {
    PlayFabManager::OnCloudSaveLoaded.Unsubscribe(&Saves());
    Saves().BlockSaving();
    PutIntoCloud(20);
    RunFor(0.1);
    Saves().SaveVersion = 12;

    Saves().SyncWithCloud();
    EXPECT_EQ(PlayerResourceData::Current().Gold, CloudGold);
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
    EXPECT_EQ(Saves().SaveVersion, version);
    Saves().Save(true);
    EXPECT_EQ(Saved().At("SaveVersion").AsInt(), static_cast<int>(version) + 1);
}

TEST_F(SaveLoadManagerTest, ASectionThatCannotBeReadKeepsItsRecord) {
    const auto player = Saves().CurrentPlayerData;
    const auto store = Saves().CurrentStoreData;
    const auto chest = Saves().CurrentChestData;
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

} // namespace
} // namespace tarnhold
