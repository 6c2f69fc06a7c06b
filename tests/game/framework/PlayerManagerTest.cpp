/*
 * Checks the player's saved data and the rules built on it: levelling up, the daily gauntlet and a
 * reward tied to an avatar. The game tests change the live data directly and then run some frames,
 * in which the player manager reacts, saves or receives its timers.
 */
#include "game/framework/player/PlayerManager.h"

#include "core/Json.h"
#include "game/castle/inventory/InventoryData.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

using PlayerManagerTest = GameTest;

TEST(PlayerData, KeepsItsSavedForm) {
    const Value saved = ToValue(PlayerData{});
    EXPECT_EQ(saved.Members().size(), 27u);
    EXPECT_TRUE(saved.At("PlayerName").IsNull());
    EXPECT_TRUE(saved.At("UnansweredAwayClaim").IsNull());
    EXPECT_EQ(saved.At("SelectedLanguage").AsInt(), 10);
    EXPECT_EQ(saved.At("GoldFromBattleTimestamp").AsText(), "0001-01-01T00:00:00");
    // A field missing from the save keeps its default, and an unknown one is ignored.
    EXPECT_EQ(FromJson<PlayerData>(R"({"PlayerLevel": 4, "Unheard": 1})").MusicVolume, 0.75f);
}

TEST_F(PlayerManagerTest, ALevelTakesExactlyItsExperience) {
    StartGame();
    const int level = PlayerData::Current().PlayerLevel;
    // A reference to the live value, so that the changes below reach the game.
    int& experience = PlayerResourceData::Current().Experience;
    experience = ResourceManager::RequiredExperienceForNextLevel(level) - 1;
    EXPECT_FALSE(PlayerManager::Instance->LevelUpToNextLevel());
    // This last point completes the level. The running game raises it unasked and takes off the
    // full cost, leaving 0.
    ++experience;
    RunFor(0.1);
    EXPECT_EQ(experience, 0);
    EXPECT_EQ(Saved().At("PLAYER").At("PlayerLevel").AsInt(), level + 1);
}

TEST_F(PlayerManagerTest, TheGauntletOpensAtLevelThreeAndThenOnceADay) {
    StartGame();
    PlayerManager& player = *PlayerManager::Instance;
    player.PlayerData().PlayerLevel = 2;
    EXPECT_FALSE(player.CanStartGauntletChallenge());
    player.PlayerData().PlayerLevel = 3;
    EXPECT_TRUE(player.CanStartGauntletChallenge());

    player.SetPlayerTimer(PlayerServerTimers::Gauntlet);
    RunFor(0.2);
    // The hours add up: closed after 23, open after one more makes 24. The timers are fetched
    // again each time and need some frames to arrive.
    for (const auto& [hours, isOpen] : {std::pair(23, false), std::pair(1, true)}) {
        Clock::Advance(TimeSpan::FromHours(hours));
        player.FetchPlayerTimers();
        RunFor(0.2);
        EXPECT_EQ(player.CanStartGauntletChallenge(), isOpen);
    }
}

TEST_F(PlayerManagerTest, ThePioneerBringsItsBannersOnce) {
    StartGame();
    const auto banners = [] {
        return InventoryManager::Data().Find(InventoryItemType::DecorationItem, {Decoration::BannerBeta, 1});
    };
    PlayerManager::Instance->UniqueAddAvatar(AvatarType::ReleasePioneer);
    ASSERT_EQ(banners()->Quantity, 2);
    // Lowered so that a second gift would show: adding two again would give 3, and topping up
    // would give 2.
    banners()->Quantity = 1;
    PlayerManager::Instance->UniqueAddAvatar(AvatarType::ReleasePioneer);
    EXPECT_EQ(banners()->Quantity, 1);
}

} // namespace
} // namespace tarnhold
