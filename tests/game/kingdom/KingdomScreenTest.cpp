/*
 * Drives the kingdom screen through its exits and refreshes: to battle, to the builder, and after
 * a cloud save arrives. Each test brings about one condition and then looks at the popups, the
 * state or the castle shown.
 */
#include "engine/render/Camera.h"
#include "game/castle/Castle.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"
#include "support/GameTest.h"

namespace tarnhold {

namespace {

using KingdomScreenTest = GameTest;

} // namespace

// The patch lowers level, experience and buildings but leaves the veteran's castle alone, so a
// strong castle meets a beginner's budget. The battle must be refused with a message and the state
// stay at Kingdom.
TEST_F(KingdomScreenTest, RefusesACastleOverItsBudget) {
    PrepareSave(
        "veteran",
        R"({"PLAYER": {"PlayerLevel": 1}, "PLAYER_RESOURCES": {"Experience": 0}, "KINGDOM": {"Buildings": []}})");
    StartGame();
    EXPECT_NEAR(Camera::Main()->OrthographicSize, 88.33f, 0.01f);
    Click("BattleButton");
    RunFor(1);
    EXPECT_TRUE(PopupManager::Instance->ErrorMessagePopup->Object().IsActive());
    EXPECT_EQ(StateManager::Instance->CurrentState, GameState::Kingdom);
}

TEST_F(KingdomScreenTest, WaitsAtLeastASecondForOpponentsThatAreBeingFetched) {
    StartGame();
    MatchmakingManager::Instance->FetchOpponents();
    KingdomStateManager::Instance->GoToAutoBattle();
    // Just short of the minimum second: the loading popup must still be up, even if the opponents
    // have already arrived.
    RunFor(0.9);
    EXPECT_TRUE(PopupManager::Instance->ScreenBlockingLoadingPopup->IsActive());
    RunUntil([] { return World::SceneName() == "AutoBattle"; }, 2);
    EXPECT_FALSE(PopupManager::Instance->ScreenBlockingLoadingPopup->IsActive());
}

TEST_F(KingdomScreenTest, ShowsTheCastleOfACloudCopy) {
    PrepareSave("veteran");
    StartGame();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const Castle& castle = World::Find("PlayerCastle")->Require<Castle>();
    const int power = castle.GetPowerScore();

    // The current data is handed back as if it came from the cloud, now pointing at blueprint 1,
    // with a version 100 ahead of the local one. The castle on screen must be rebuilt from it,
    // which shows as a lower power score.
    PlayerData::Current().CurrentCastleBlueprint = 1;
    saves.OnCloudSaveLoaded(saves.GetCurrentData(), saves.SaveVersion + 100);
    EXPECT_LT(castle.GetPowerScore(), power);
}

TEST_F(KingdomScreenTest, TheBuilderStaysShutWhileAListIsOpen) {
    StartGame();
    Click("KingdomButton");
    Click("BuildButton");
    // Called directly, past the buttons, so that the refusal has to come from the manager itself.
    KingdomStateManager::Instance->GoToBuilding();
    EXPECT_FALSE(StateManager::Instance->HasRequest());
}

} // namespace tarnhold
