/*
 * Plays through adverts, coupons and reminders in the running game. The tests advance the clock
 * rather than wait, act through the managers and then read the effect from the scene, the save,
 * the inventory or the platform. The advert tests lean on callbacks: Attempt waits for each one to
 * come, and Watch gathers them into one text.
 */
#include "game/battle/modes/AutoBattleManager.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/config/Constants.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/online/OnlineTest.h"
#include "game/online/ads/AdManager.h"
#include "game/online/coupons/CouponManager.h"
#include "game/online/prompts/PushNotificationManager.h"

namespace tarnhold {
namespace {

class Advertisements : public OnlineTest {
protected:
    /// The numbers of the attempts that showed an interstitial.
    std::vector<int> Attempt(int attempts, double secondsApart) {
        std::vector<int> shown;
        int continued = 0;
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            Clock::Advance(TimeSpan::FromSeconds(secondsApart));
            AdManager::Instance->AttemptToShowInterstitial(InterstitialAdSource::NextBattle, [&] { ++continued; });
            // Looked at before the game runs on, since the wait below lasts until the advert has
            // closed.
            if (IsShown("HouseAd")) shown.push_back(attempt);
            // The count runs over all attempts, so it equals the attempt's number only if each one
            // so far has called back once, with or without an advert.
            RunUntil([&] { return continued == attempt; });
        }
        return shown;
    }

    std::string Watch(const std::function<void()>& meanwhile) {
        // The callbacks append, so a second one would show up as "rewardclosed", say, and fail the
        // comparison.
        std::string outcome;
        AdManager::Instance->ShowRewardedAd(
            RewardedAdSource::Chest, [&] { outcome += "reward"; }, [&] { outcome += "closed"; },
            [&] { outcome += "failed"; });
        meanwhile();
        // The callbacks refer to the local outcome, so the advert must be over within these six
        // seconds.
        RunFor(6);
        return outcome;
    }
};

TEST_F(Advertisements, InterstitialsKeepTheirPacingAndEndWithAPurchase) {
    StartGame();
    EXPECT_EQ(Attempt(8, 60), (std::vector{4, 8}));
    // Five seconds apart, the fourth attempt comes too soon after the last advert. Only the ninth,
    // at least 45 seconds on, shows one: the count and the time must both be met.
    EXPECT_EQ(Attempt(9, 5), (std::vector{9}));
    SaveLoadManager::Instance->CurrentStoreData->HasPurchases = true;
    EXPECT_EQ(Attempt(8, 60), std::vector<int>{});
}

// The battle cannot name the advertising and asks through its own question: only an interstitial that shows holds the
// next battle, which then comes when it closes.
TEST_F(Advertisements, TheNextBattleWaitsOnlyForAnInterstitialThatShows) {
    StartGame();
    int continued = 0;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        Clock::Advance(TimeSpan::FromSeconds(60));
        std::function<void()> goOn = [&] { ++continued; };
        // True on each attempt, also where goOn has already run, so it does not tell whether an
        // advert is showing.
        EXPECT_TRUE(AutoBattleManager::NextBattleHeld(goOn)) << attempt;
        // On attempts 1 to 3 goOn has run by now and the count equals the attempt; on the fourth
        // it is still 3 until the advert closes.
        EXPECT_EQ(continued, IsShown("HouseAd") ? attempt - 1 : attempt);
        EXPECT_EQ(IsShown("HouseAd"), attempt == 4);
        RunUntil([&] { return continued == attempt; });
    }
}

TEST_F(Advertisements, EveryEndHasOneOutcomeAndBringsTheSoundBack) {
    StartGame();
    AudioManager& audio = *AudioManager::Instance;
    const auto isAudible = [&] { return audio.IsMusicPlaying() && !audio.SoundEffectsMuted; };
    EXPECT_EQ(Watch([&] { EXPECT_FALSE(audio.IsMusicPlaying() || !audio.SoundEffectsMuted); }), "reward");
    EXPECT_TRUE(isAudible());
    EXPECT_EQ(Watch([&] { Click("CloseAd"); }), "closed");
    EXPECT_TRUE(isAudible());

    audio.PlayMusic(MusicType::None, 30);
    // The end of an advert brings back only what played before it. With the music set to None,
    // nothing may start.
    Watch([] {});
    EXPECT_FALSE(audio.IsMusicPlaying());
    // The last isAudible below needs the music playing again.
    audio.ResumeMusic(0);

    // First there is no screen to open, then the network is out of reach as well. Both attempts
    // end in "failed", and together they leave two errors.
    Platform().Ads.OpenScreen = {};
    EXPECT_EQ(Watch([] {}), "failed");
    Platform().SetReachable(false);
    EXPECT_EQ(Watch([] {}), "failed");
    EXPECT_TRUE(isAudible());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST(CouponCode, IsNormalised) {
    // Ten letters, plain or parted by spaces into 3, 4 and 3, get their dashes. The others are
    // only put in small letters: the spaces at the ends, the eleventh letter and the misplaced
    // dash stay as typed.
    const std::pair<const char*, const char*> cases[] = {{"ABCDEFGHIJ", "abc-defg-hij"},
                                                         {"abc defg hij", "abc-defg-hij"},
                                                         {" ABC-DEFG-HIJ ", " abc-defg-hij "},
                                                         {"abcdefghijk", "abcdefghijk"},
                                                         {"ab-defghij", "ab-defghij"}};
    for (const auto& [typed, sent] : cases) EXPECT_EQ(CouponManager::ValidateCouponFormat(typed), sent);
}

using Coupons = OnlineTest;

TEST_F(Coupons, ABadEntryIsSkippedAndTheRestGranted) {
    StartWith([](server::Realm& realm) {
        realm.Content.Catalog.push_back({"coupon_garbled", "", false, 0, "{"});
        // Of the five items the first three are dropped: the Cannon of tier 9, the Sling and the
        // bare number. The fourth names no type and comes out as 3 RoomBlock, the fifth no amount
        // and comes out as 1 Decoration.
        realm.Content.Catalog.push_back(
            {"coupon_mixed", "", false, 4, R"({"RewardSoftCurrency": 7, "RewardHardCurrency": 4,
            "RewardItems": [{"Weapon": "Cannon", "WeaponTier": 9}, {"Weapon": "Sling"}, 5, {"Amount": 3}, {"Decoration": 11}]})"});
        realm.Content.Coupons.push_back({"mix", {"coupon_garbled", "coupon_mixed", "island_winter_theme"}});
    });
    RunFor(1);
    const int gold = PlayerResourceData::Current().Gold;
    const int gems = PlayerResourceData::Current().Gems();
    const int items = InventoryManager::Instance->GetTotalItemCount();

    std::vector<std::string> shown;
    const auto onGranted = [&](const CouponManager::Rewards& rewards) {
        for (const GenericRewardItem& reward : rewards)
            shown.push_back(fmt::format("{} {}", reward.Amount, reward.Type));
    };
    CouponManager::Instance->UseRedeemCoupon("MIX", onGranted,
                                             [](const PlayFabError& error) { FAIL() << error.Report(); });
    RunFor(0.2);

    EXPECT_EQ(shown, (std::vector<std::string>{"7 Gold", "4 Gems", "3 RoomBlock", "1 Decoration", "1 Theme"}));
    EXPECT_EQ(Saved().At("PLAYER_RESOURCES").At("Gold"), Value(gold + 7));
    EXPECT_EQ(PlayerResourceData::Current().Gems(), gems + 4);
    // Three room blocks and one decoration make four; gold, gems and the theme are not counted as
    // items.
    EXPECT_EQ(InventoryManager::Instance->GetTotalItemCount(), items + 4);
    EXPECT_EQ(std::ranges::count(PlayerData::Current().OwnedIslandThemes, IslandTheme::Winter), 1);
}

using Notifications = OnlineTest;

TEST_F(Notifications, AreScheduledOnLeavingAndCancelledOnReturn) {
    StartGame();
    Constants& constants = Asset::Load<Constants>("Constants");
    // Ten hours for 100 points make 6 minutes a point. With 99 points only 6 minutes are missing,
    // yet the answer is 1440, a full day; with 20 points the 80 missing ones take 480 minutes.
    constants.HoursToMaxedGamePoints = 10;
    constants.MaxSpiritPointsBase = 100;
    PlayerResourceData::Current().SpiritPoints = 99;
    EXPECT_EQ(PushNotificationManager::TimeUntilEnergyIsFull(), 1440);

    PlayerResourceData::Current().SpiritPoints = 20;
    // This job has 60 seconds left and the next one five minutes. The second pending entry is due
    // in five minutes, so the nearly finished job does not take that place.
    JobManager::Instance->AddJob(JobIdentifier::NotInUse, JobType::BuildingTierUpgrade, 600, 1).SkipSeconds(540);
    JobManager::Instance->AddJob(JobIdentifier::NotInUse, JobType::BuildingSubTierUpgrade, 300, 1);
    Game().GetEngine().SetFocus(false);
    // A reference to the platform's own list, so the check after the return of focus sees it
    // emptied.
    const auto& pending = Platform().Notifications.Pending();
    EXPECT_EQ(pending.at(0).FireTime, Clock::Now() + TimeSpan::FromMinutes(480));
    EXPECT_EQ(pending.at(1).FireTime, Clock::Now() + TimeSpan::FromMinutes(5));

    Game().GetEngine().SetFocus(true);
    EXPECT_TRUE(pending.empty());
}

} // namespace

} // namespace tarnhold
