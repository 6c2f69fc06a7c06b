/*
 * Plays the castle builder through its buttons and grid cells in a running game, and checks what
 * is stored, selected and merged as a result. Each test starts the game and enters the building
 * state before it touches a cell or a stack, because the helpers go straight to the live build
 * manager and the objects on screen. Leaving goes through the save button, which is where a
 * changed castle gets stored.
 */
#include "engine/ui/Label.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/builder/MergePopup.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "support/GameTest.h"

namespace tarnhold {

namespace {

class BuilderTest : public GameTest {
protected:
    // Waits for the state and for the end of the transition, as the state alone may be reached
    // while the screen is still fading.
    void Go(std::string_view button, GameState state) {
        Click(button);
        RunUntil([state] {
            return StateManager::Instance->CurrentState == state && !TransitionManager::Instance->InTransition();
        });
    }
    void Enter() { Go("CastleButton", GameState::Building); }
    void Leave() { Go("SaveAndReturn", GameState::Kingdom); }

    // The grid is stored row by row, so (2, 2) is entry 2 * Width + 2. Row comes first; an x past
    // the width lands in the next row instead of failing.
    static CastleGridCell& Cell(int y, int x) {
        return *CastleBuildManager::BuildManager->Castle->GridCells.at(y * Castle::Width + x);
    }
    static void Select(std::string_view stack) { World::Find(stack)->Require<InventoryCellController>().ItemClicked(); }
    static const std::string& TextOf(std::string_view name) { return World::Find(name)->GetInChildren<Label>()->Text; }
};

TEST_F(BuilderTest, UploadsOnceAndOnlyAfterAChange) {
    StartGame();
    int uploads = 0;
    // Adds 1 for a log line with this beginning and 0 for others. The counter is declared before
    // the hook and so outlives it.
    const Log::Hook hook(
        [&](LogLevel, const std::string& line) { uploads += line.starts_with("Stored player castle"); });

    Enter();
    // Built and taken away again, the block leaves the castle as it was, so there is nothing to
    // store.
    Cell(0, 0).Build(InventoryItemType::RoomBlockItem, {BlockMaterial::WoodT1, 0});
    Cell(0, 0).Remove(InventoryItemType::RoomBlockItem, true);
    Leave();
    EXPECT_EQ(uploads, 0);

    Enter();
    Cell(0, 0).Build(InventoryItemType::RoomBlockItem, {BlockMaterial::WoodT1, 0});
    Leave();
    EXPECT_EQ(uploads, 1);
}

TEST_F(BuilderTest, TheOrdersTabWalksThroughWeaponsAndGarrisons) {
    StartGame();
    Enter();
    // Gives the tab a second stop besides the one at (2, 2), so three clicks go to (0, 1), (2, 2)
    // and round to (0, 1) again.
    Cell(0, 1).Build(InventoryItemType::InteriorItem, {RoomInterior::Footmen, 1});
    Click("OrdersTab");
    EXPECT_EQ(CastleGridCell::SelectedCell.Get(), &Cell(0, 1));
    Click("GarrisonOrders/Highest");
    EXPECT_EQ(Cell(0, 1).GetRoomData().InteriorUsageData->InteriorUsage, 200);
    Click("OrdersTab");
    EXPECT_EQ(CastleGridCell::SelectedCell.Get(), &Cell(2, 2));
    EXPECT_FALSE(World::Find("GarrisonOrders")->IsActive());
    Click("OrdersTab");
    EXPECT_EQ(CastleGridCell::SelectedCell.Get(), &Cell(0, 1));

    // Other troops do not inherit the orders.
    Cell(0, 1).Build(InventoryItemType::InteriorItem, {RoomInterior::Archers, 1});
    // The 200 set above belonged to the footmen; the archers start from the default of 25.
    EXPECT_EQ(Cell(0, 1).GetRoomData().InteriorUsageData->InteriorUsage, 25);
}

TEST_F(BuilderTest, MergingNeedsTheForge) {
    // Has to come before StartGame, which loads the save. With an empty building list there is no
    // forge.
    PrepareSave("kingdom", R"({"KINGDOM": {"Buildings": []}})");
    StartGame();
    Enter();
    Select("WoodT1Item");
    Click("OpenForge");
    EXPECT_FALSE(StateManager::Instance->MergeState);
    EXPECT_EQ(TextOf("ErrorMessagePopup"), "Build the forge to merge items.");
}

TEST_F(BuilderTest, AStackMergesAgainUntilItRunsOut) {
    StartGame();
    // Showing the panel once first means that the new cannons reach it as a change to a list it
    // has already shown.
    Enter();
    Leave();
    // The panel hears of this while it is hidden.
    InventoryManager::Instance->AddWeapon(6, 1, TowerTopArmStatus::Cannon, true, true);
    Enter();
    Click("WeaponsTab");
    Select("CannonT1Item");
    Click("OpenForge");

    const InventoryController& panel = *InventoryController::InvController;
    // With no cannons owned beforehand, two merges empty the stack of six by three each: 6, 3, 0.
    // Each gives one of the next tier, hence "x2" below.
    for (int merge = 0; merge < 2; ++merge) {
        ASSERT_TRUE(panel.MergePopup->MergeIsPossible());
        // One button does both jobs: this click starts the merge, and the one after the claim
        // label appears collects the result.
        Click("MergePopup/Main");
        RunUntil([] { return World::Find("ClaimLabel")->IsActive(); });
        EXPECT_TRUE(panel.MergePopup->IsReady);
        Click("MergePopup/Main");
        RunFor(0.1);
    }
    // Nothing here closes the forge; running out of cannons has to end the merge state and drop
    // the selection.
    EXPECT_FALSE(StateManager::Instance->MergeState);
    EXPECT_FALSE(panel.CurrentlySelectedItem);
    EXPECT_FALSE(World::Find("CannonT1Item"));
    EXPECT_EQ(TextOf("CannonT2Item/Quantity"), "x2");
}

} // namespace

} // namespace tarnhold
