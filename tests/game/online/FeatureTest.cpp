/*
 * Checks how settings and live events held on the server take effect in the game. Each test that
 * needs special title data, experiments or inventory puts them into the realm before the start,
 * lets the game load them on its way in, and then asks FeatureManager or EventManager. Features
 * are settled from a global payload, an experiment's treatment or a built-in backup; events depend
 * on the clock, the client version and what the player owns. Two plain tests cover the rules
 * underneath, the choice of a payload and the order of versions.
 */
#include "game/battle/troops/Trooper.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/chests/RewardUnlockType.h"
#include "game/kingdom/store/records/StoreProduct.h"
#include "game/online/OnlineTest.h"
#include "game/online/events/EventManager.h"
#include "game/online/events/SemanticVersion.h"
#include "game/online/features/FeatureData.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

using server::Realm;
using Features = OnlineTest;
using LiveEvents = OnlineTest;

// A treatment with 0 rerolls counts as no treatment: TreatmentOrEnabled then falls back to the
// global 2, while TreatmentOrDisabled gives an empty definition with 0. The status arrives as a
// plain number in the title data, so a value outside the enum, such as 9, has to act like
// Disabled.
TEST(FeatureStatus, PicksTheActivePayload) {
    using enum FeatureStatus;
    // The status, the treatment's rerolls and the answer; the global payload has 2.
    const std::tuple<FeatureStatus, int, int> cases[] = {{Enabled, 5, 2},
                                                         {TreatmentOrEnabled, 5, 5},
                                                         {TreatmentOrEnabled, 0, 2},
                                                         {TreatmentOrDisabled, 5, 5},
                                                         {TreatmentOrDisabled, 0, 0},
                                                         {Disabled, 5, 0},
                                                         {None, 5, 0},
                                                         {FeatureStatus{9}, 5, 0}};
    for (const auto& [status, treatment, expected] : cases) {
        // The order is the name, the global definition with its status, and then the treatment's
        // definition.
        const Feature<ChestRerollFeatureData> feature{
            "Chest.Reroll", {{.RerollCount = 2}, status}, {.RerollCount = treatment}};
        EXPECT_EQ(feature.GetActiveFeatureDefinition().RerollCount, expected) << NameOf(status) << treatment;
    }
}

TEST_F(Features, BackupsServeOnlyUntilTheFirstInitialisation) {
    // Without title data the getters can answer only from the backups, here 1 reroll, HC and
    // interstitials on.
    LaunchWith([](Realm& realm) { realm.Content.TitleData.clear(); });
    const FeatureManager& features = *FeatureManager::Instance;
    EXPECT_EQ(features.GetChestRerollCount(), 1);
    EXPECT_EQ(features.GetChestRewardUnlockType(), RewardUnlockType::HC);
    EXPECT_TRUE(features.IsInterstitialEnabled());

    RunToKingdom();
    // The first initialisation has now run on empty title data. From here on a feature that the
    // server doesn't name is off, and the backup's 1 reroll must not come back.
    EXPECT_EQ(features.GetChestRerollCount(), 0);
    EXPECT_FALSE(features.GetBreadRefill());
    EXPECT_FALSE(features.IsInterstitialEnabled());
}

TEST_F(Features, ComeFromTitleDataAndTreatmentsAndSurviveBadOnes) {
    StartWith([](Realm& realm) {
        realm.Content.TitleData["Chest.Reroll"] = R"({"Data": {"RerollCount": 2}, "Status": 3})";
        // The experiment has a single variant, so there is no doubt which treatment the player
        // gets. Its key is written in lower case and must be read all the same: 5 rerolls win over
        // the global 2.
        realm.Content.Experiments = {{"Test", true, {{"Only", 1, {{"Chest.Reroll", R"({"rerollcount": 5})"}}}}}};
        // This entry has a list where an object belongs, and the next one breaks off after its
        // first brace. Each may cost only its own feature, which then reads 0; the others must
        // still load.
        realm.Content.TitleData["Gauntlet.Continue"] = R"({"Data": [1, 2], "Status": 1})";
        realm.Content.TitleData["Level.Hide"] = "{";
    });
    FeatureManager& features = *FeatureManager::Instance;
    EXPECT_EQ(features.GetChestRerollCount(), 5);
    EXPECT_EQ(features.GetGauntletContinueCount(), 0);
    EXPECT_EQ(features.GetHidePlayerLevel(), 0);
    EXPECT_EQ(features.GetChestRewardUnlockType(), RewardUnlockType::Both);
    EXPECT_EQ(features.GetReviewRequestFeature().IntervalToShow, TimeSpan::FromDays(3));

    // The start has initialised the features once already. A second run must leave two
    // interstitial entries and one store product, not add them again, and the list must also
    // survive being written to JSON and read back.
    features.Initialize();
    const auto saved = FromJson<FeatureData>(ToJson(*SaveLoadManager::Instance->CurrentFeatureData));
    EXPECT_EQ(saved.BattleInterstitialFeatures.size(), 2u);
    ASSERT_EQ(saved.StoreProductFeatures.size(), 1u);
    const StoreProduct& bundle = *saved.StoreProductFeatures[0].GetActiveFeatureDefinition().Product;
    // The lookup goes by product: the one from the saved list finds its global entry, and an empty
    // product, which matches nothing, gets the backup.
    EXPECT_EQ(features.GetStoreProductFeatureData(bundle).DataSource, FeatureDataSource::Global);
    EXPECT_EQ(features.GetStoreProductFeatureData({}).DataSource, FeatureDataSource::Backup);
}

TEST(SemanticVersionTest, OrdersByPrecedence) {
    // Each entry must rank below the next. Numeric pre-release parts compare as numbers, so 2
    // comes before 10, and they rank below words such as "beta". A plain "1" counts as the
    // finished 1.0.0 and so beats its betas, and 1.2 is below 1.10 because 2 is less than 10.
    const char* ascending[] = {"0.9.9",        "1.0.0-2", "1.0.0-10",  "1.0.0-beta",
                               "1.0.0-beta.1", "1",       "1.2+build", "1.10.0"};
    for (size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_TRUE(SemanticVersion(ascending[i - 1]) < SemanticVersion(ascending[i])) << ascending[i];
    for (const char* text : {"", "one", "1..2", "1.2.3.4"})
        EXPECT_THROW(SemanticVersion{text}, std::invalid_argument) << text;
}

TEST_F(LiveEvents, FollowTheClockTheVersionAndTheInventory) {
    StartWith([](Realm& realm) {
        // The extra text is spliced in before StartTimestamp, so it must end with its own comma.
        // Literal braces are doubled here for fmt, but not in the rules, which come in as an
        // argument.
        const auto event = [](const char* id, const char* version, const char* more = "") {
            return fmt::format(R"({{"Id": "{}", "MinimumClientVersion": "{}", "EventActive": true, {}
                "StartTimestamp": "2027-01-01T00:00:00Z", "EndTimestamp": "2027-01-16T00:00:00Z"}})",
                               id, version, more);
        };
        // One owned id out of a list is enough: the bundle granted below hides "bought" and shows
        // "sequel", though "x" isn't owned. "open" has an inactive rule before its active one, and
        // the active one must still count.
        const char* rules = R"("StoreEventCategoryRules": [
            {"StoreEventCategoryID": "open"}, {"StoreEventCategoryID": "open", "Active": true},
            {"StoreEventCategoryID": "bought", "Active": true, "HideIfOwnedAnyItemIDs": ["x", "halloween_bundle_1"]},
            {"StoreEventCategoryID": "sequel", "Active": true, "ShowIfOwnedAnyItemIDs": ["halloween_bundle_1"]},
            {"StoreEventCategoryID": "locked", "Active": true, "ShowIfOwnedAnyItemIDs": ["x"]}],)";
        // Of two events with one id, the first is the one that counts.
        realm.Content.TitleData["Event"] =
            fmt::format(R"({{"Events": [{}, {}, {}, {}, {}]}})", event("future", "99.0"), event("nobody", ""),
                        event("fair", "1.0", rules), event("bare", "1"), event("fair", "99.0"));
        realm.Economy.AddToInventory(Me(realm), "halloween_bundle_1");
    });
    const EventManager& events = *EventManager::Instance;
    // "future" stands first in the list but asks for version 99.0, which this client doesn't
    // reach, so it is passed over.
    EXPECT_EQ(events.GetActiveEventOrDefault()->Id, "fair");
    EXPECT_TRUE(events.IsEventActive("bare"));
    // The battle cannot name the live events, and asks them through its own question.
    const auto isToldToTroops = [](std::string_view id) { return Trooper::LiveEventActive(id); };
    EXPECT_TRUE(isToldToTroops("bare"));
    EXPECT_FALSE(isToldToTroops("future"));
    std::vector<std::string> shown;
    for (const char* section : {"open", "bought", "sequel", "locked", "unknown"})
        if (events.ShouldShowStoreEventCategory("fair", section)) shown.push_back(section);
    EXPECT_EQ(shown, (std::vector<std::string>{"open", "sequel"}));

    // This moves the clock exactly to the end of the event, which still belongs to it. One tick
    // later the event is over, its store sections are gone, and the remaining time is zero instead
    // of negative.
    Clock::Advance(events.GetEventRemainingTime("fair"));
    EXPECT_TRUE(events.IsEventActive("fair"));
    Clock::Advance({1});
    EXPECT_FALSE(events.ShouldShowStoreEventCategory("fair", "open"));
    EXPECT_EQ(events.GetEventRemainingTime("fair"), TimeSpan{});
}

TEST_F(LiveEvents, AreAnnouncedFromLevelThreeOncePerPeriod) {
    StartGame();
    const auto isAnnounced = [&](int level, double hoursLater) {
        PlayerData::Current().PlayerLevel = level;
        Clock::Advance(TimeSpan::FromHours(hoursLater));
        // Hidden first, so that the answer tells only of this call and not of a popup left open by
        // the one before.
        World::Find("EventPopup")->SetActive(false);
        EventManager::Instance->ShowActiveEventPopup();
        return IsShown("EventPopup");
    };
    // The call refused at level 2 must not start the waiting period, or the next one, with no time
    // in between, would fail. After the popup at level 3, 71 hours are too few and 73 are enough;
    // the refused call at 71 hours must not start the period anew.
    EXPECT_FALSE(isAnnounced(2, 100));
    EXPECT_TRUE(isAnnounced(3, 0));
    EXPECT_FALSE(isAnnounced(3, 71));
    EXPECT_TRUE(isAnnounced(3, 2));
}

} // namespace

} // namespace tarnhold
