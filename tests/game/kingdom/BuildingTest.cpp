/*
 * Tests the buildings of the kingdom and the jobs they run: prices and order of upgrades, workers,
 * time skips, tavern tasks that can fail, and what survives saving and loading. Most tests start
 * the game, start a job on a building, move the simulated clock past its end and collect the
 * result. Moving the clock runs no frame, so a test chooses whether the regular tick sees the
 * finished job before the player does. Some tests begin with a prepared save, which must be in
 * place before the game starts.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "core/Yaml.h"
#include "engine/render/Camera.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/buildings/UnlockManager.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/jobs/JobSettingsGroup.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"
#include "game/kingdom/panels/HardCurrencyTimeSkip.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "support/GameTest.h"

namespace tarnhold {

namespace {

using enum BuildingType;

// Four tiers, counted from 0. Tier 2 asks for level 3 before the next tier, and tier 3 cannot be
// upgraded further, so its level 2 is the end of all growth.
const BuildingSettings& SampleSettings() {
    return Asset::Load<BuildingSettings>(ParseYaml(R"(
        Tiers:
          - {UpgradeableToNextTier: true, UpgradeGoldCost: 100}
          - {UpgradeableToNextTier: true, UpgradeGoldCost: 100, TierUpgradeLevelRequirement: 1, JobSettingsGroup: {}}
          - UpgradeableToNextTier: true
            UpgradeGoldCost: 100
            TierUpgradeLevelRequirement: 3
            JobSettingsGroup: {}
            SubTierSettings: {SubTierUpgradeBaseTimeSeconds: 60, SubtierUpgradeTimeMultiplier: 30}
          - {TierUpgradeLevelRequirement: 2, JobSettingsGroup: {}})"));
}

BuildingData At(int tier, int level) {
    return {Farm, tier, level, {}};
}

class BuildingTest : public GameTest {
protected:
    // Asks the kingdom at each call, so that a test which changes the theme in between does not go
    // on with an earlier controller.
    static BuildingController& Building(BuildingType type) {
        return *KingdomStateManager::Instance->KingdomController->GetBuilding(type);
    }
    static const JobSettings& Task(JobIdentifier identifier) {
        return *KingdomDataStore::Reference().GetJobSettings(identifier);
    }
    /// Ends the job's time without a frame, and so without a tick.
    static void RunOut(const BuildingController& building) {
        // The extra second is needed because a job has not yet expired at the exact moment of its
        // end.
        Clock::Advance(TimeSpan::FromSeconds(building.ActiveJob()->GetJobLength() + 1));
    }
};

} // namespace

TEST_F(BuildingTest, LevelsComeBeforeTheNextTierAndArePricedFromTheTierBelow) {
    const BuildingSettings& settings = SampleSettings();
    using enum UpradeOperationType;
    // The level is compared with the requirement of the building's own tier. In tier 2 level 1 is
    // below 3 and leads to another level, level 3 leads to tier 3, and level 4, beyond the
    // requirement, leads nowhere.
    for (const auto& [building, expected] :
         std::vector<std::pair<BuildingData, UpradeOperationType>>{{At(0, 1), TierUpgrade},
                                                                   {At(1, 1), TierUpgrade},
                                                                   {At(2, 1), SubTierUpgrade},
                                                                   {At(2, 3), TierUpgrade},
                                                                   {At(2, 4), None},
                                                                   {At(3, 1), SubTierUpgrade},
                                                                   {At(3, 2), None}})
        EXPECT_EQ(settings.NextOperation(building), expected) << ToJson(building);

    // Each tier that can be upgraded sets the same 100, so the differences between these prices
    // come from tier and level alone.
    EXPECT_EQ(settings.TierUpgradeGoldCost(At(0, 1)), 102);
    EXPECT_EQ(settings.TierUpgradeGoldCost(At(1, 1)), 512);
    EXPECT_EQ(settings.SubTierUpgradeGoldCost(At(2, 2)), 679);
    EXPECT_EQ(settings.SubTierUpgradeTime(At(2, 2)), 120);
}

TEST_F(BuildingTest, MissingBuildingsAreAppendedInOrderAndOthersStay) {
    KingdomData kingdom;
    kingdom.Buildings.push_back(At(2, 3));
    kingdom.AddMissingBuildings();
    // The farm that was there keeps its place, tier and level and is not added a second time; nine
    // others follow it.
    ASSERT_EQ(kingdom.Buildings.size(), 10u);
    // This text is the form in which buildings are saved: the type as a number, and null where no
    // job runs.
    EXPECT_EQ(ToJson(kingdom.Buildings[0]), R"({"BuildingType":2,"Tier":2,"UpgradeLevel":3,"ActiveJobGUID":null})");
    EXPECT_EQ(kingdom.Buildings[1].BuildingType, Academy);
    EXPECT_EQ(kingdom.Buildings[9].BuildingType, Treasury);
}

TEST_F(BuildingTest, EveryBuildingGrowsToItsTopTierInEveryThemeAndUnlocksFollow) {
    // Enough gold that no upgrade in the loop below is stopped by its price.
    PrepareSave("kingdom", R"({"PLAYER_RESOURCES": {"Gold": 1000000}})");
    StartGame();
    EXPECT_FALSE(UnlockManager::Instance->PlayerHasUnlock(Unlock::Tavern));

    for (const BuildingType type : {Farm, Town, Silo, Treasury, Tavern}) {
        while (Building(type).ValidateUpgradeOperationType() != UpradeOperationType::None) {
            // Worked out before the start, since the price depends on the tier and level the
            // building has now.
            const int goldAfter = PlayerResourceData::Current().Gold - Building(type).GetUpgradeGoldCost();
            Building(type).StartUpgradeJob();
            // A second start must neither charge again nor replace the job; the gold is compared
            // with a single price.
            Building(type).StartUpgradeJob();
            // Collecting before the time is up must leave the job in place.
            Building(type).ExecuteActiveJobResult();
            ASSERT_NE(Building(type).ActiveJob(), nullptr) << "collected before its time";
            EXPECT_EQ(PlayerResourceData::Current().Gold, goldAfter);
            RunOut(Building(type));
            Building(type).ExecuteActiveJobResult();
        }
        EXPECT_EQ(Building(type).BuildingData().Tier, 3) << NameOf(type);
    }
    // Applied once the buildings stand at their top tier, so each theme has to cope with the
    // highest stage of them.
    for (const IslandTheme theme : {IslandTheme::Winter, IslandTheme::Autumn})
        PlayerManager::Instance->ApplyIslandTheme(theme);

    EXPECT_EQ(KingdomManager::Instance->GetAvailableWorkers(), 7);
    EXPECT_TRUE(UnlockManager::Instance->PlayerHasUnlock(Unlock::Tavern));
    // The academy was not among the buildings raised above, so its unlock must still be missing.
    EXPECT_FALSE(UnlockManager::Instance->PlayerHasUnlock(Unlock::Academy));
}

TEST_F(BuildingTest, WorkersShortenANormalTask) {
    // The figures fit a fifth of the length, in whole seconds, taken off for each worker after the
    // first. 600 seconds with 2 workers lose 120 and leave 480. 7 seconds with 5 workers lose 4
    // times 1 and leave 3. With 9 workers the result would be negative and is held at 0.
    for (const auto [length, workers, expected] : std::vector<std::array<int, 3>>{
             {600, 0, 600}, {600, 1, 600}, {600, 2, 480}, {600, 5, 120}, {7, 5, 3}, {600, 9, 0}})
        EXPECT_EQ(JobManager::CountJobLengthByDeployedWorkers(length, workers), expected)
            << length << " s with " << workers;
}

TEST_F(BuildingTest, ATimeSkipEndsTheTaskEvenAfterTheClockWasSetBack) {
    StartGame();
    for (const double hoursBack : {0.0, 30.0}) {
        Building(Farm).StartTask(Task(JobIdentifier::FarmJobMedium1), 1);
        Job& job = *Building(Farm).ActiveJob();
        // In the second round the clock now stands 30 hours before the start of the job, so a skip
        // that only counted from the start would not be enough.
        Clock::Advance(TimeSpan::FromHours(-hoursBack));
        HardCurrencyTimeSkip::TimeSkip(job.GUID);
        Clock::Advance(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(job.JobExpired()) << hoursBack << " hours back";
        // Frees the farm for the next round.
        JobManager::Instance->ClearAllJobs();
    }
}

TEST_F(BuildingTest, SavedJobsKeepWholeSecondsAndThoseOfNoBuildingAreDropped) {
    StartGame();
    // The fraction of a second is there to be lost: the saved start must read 12 seconds, neither
    // 12.9 nor 13.
    Clock::Simulate(*DateTime::Parse("2027-01-15T14:03:12.9"));
    Building(Farm).StartTask(Task(JobIdentifier::FarmJobMedium1), 1);
    // Added past the buildings, so no building refers to this job and reading the data back must
    // drop it.
    JobManager::Instance->AddJob(JobIdentifier::TownJobFast1, JobType::TownTier1, 60, 3);
    KingdomManager::Instance->SaveKingdomData();
    // Skips the date and the hour and compares minutes and seconds.
    EXPECT_EQ(KingdomManager::KingdomData().ActiveJobs.at(0).JobStartTime.substr(13), ":03:12");

    JobManager::Instance->ReadActiveJobsFromKingdomData();
    ASSERT_EQ(JobManager::Instance->GetActiveJobs().size(), 1u);
    // Fetched only after the jobs have been read back, because reading fills the list anew.
    const Job& job = *Building(Farm).ActiveJob();
    // Moves to the exact end, where the job still counts as running; a tenth of a second later it
    // has expired.
    Clock::Advance(job.EndTime() - Clock::Now());
    EXPECT_FALSE(job.JobExpired());
    Clock::Advance(TimeSpan::FromSeconds(0.1));
    EXPECT_TRUE(job.JobExpired());
}

TEST_F(BuildingTest, ATavernTaskIsTestedAndFreesItsWorkersEvenBeforeTheTick) {
    PrepareSave("veteran");
    StartGame();
    const JobSettings& dragon = Task(JobIdentifier::TavernTier1Job6);
    const int workers = KingdomManager::Instance->GetAvailableWorkers();

    constexpr int Attempts = 60;
    int failures = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        Building(Tavern).StartTask(dragon, 3);
        // Three workers do not shorten a tavern task; here they bear on the chance of success.
        EXPECT_EQ(Building(Tavern).ActiveJob()->GetJobLength(), dragon.LengthInSeconds);
        RunOut(Building(Tavern));
        // No frame has run since the time ended, so opening the building must itself decide
        // whether the task failed.
        Building(Tavern).BuildingOpened();

        const bool failed =
            BuildingPanelMasterController::Instance->GetStatus() == BuildingMasterPanelStatus::TaskFailed;
        const int gemsBefore = PlayerResourceData::Current().UnverifiedGemCount;
        BuildingPanelMasterController::Instance->SubpanelAcceptClicked();
        EXPECT_EQ(PlayerResourceData::Current().UnverifiedGemCount - gemsBefore,
                  failed ? 0 : dragon.JobReward.JobRewardValue);
        // The workers come back after a failure as well as after a success. Were one lost in each
        // round, the later tasks could not be staffed.
        ASSERT_EQ(KingdomManager::Instance->GetAvailableWorkers(), workers);
        failures += failed;
    }
    // The chance is measured against 99: a value of 33 would give 60 * 66 / 99 = 40 expected
    // failures. The margin of 15 is nearly four standard deviations, as one is at most 3.9 for 60
    // attempts, so chance alone hardly ever breaks the test.
    EXPECT_NEAR(failures, Attempts * (99 - *dragon.JobReward.ProbabilityFor(3)) / 99.0, 15);
}

TEST_F(BuildingTest, ATapOnABuildingIsLeftToADialogueThatRuns) {
    PrepareSave("veteran");
    StartGame();
    Building(Tavern).StartTask(Task(JobIdentifier::TavernTier1Job6), 3);
    RunOut(Building(Tavern));
    const BuildingPanelMasterController& panel = *BuildingPanelMasterController::Instance;

    // The task is ready to be collected, so without the dialogue this tap would open the panel, as
    // the second half shows.
    DialogueManager::Instance->StartDialogue(DialogueType::QuestDialogueStarCaller2);
    Building(Tavern).BuildingOpened();
    EXPECT_EQ(panel.GetStatus(), BuildingMasterPanelStatus::Closed);

    DialogueManager::Instance->DialogueEnd();
    Building(Tavern).BuildingOpened();
    EXPECT_NE(panel.GetStatus(), BuildingMasterPanelStatus::Closed);
}

TEST_F(BuildingTest, ATavernTaskThatFailedIsSavedSoAndStaysFailedWhenReadBack) {
    PrepareSave("veteran");
    StartGame();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    // With one worker the dragon fails nine times in ten; a success is collected and the task tried again.
    const JobSettings& dragon = Task(JobIdentifier::TavernTier1Job6);
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 20) << "no failure";
        Building(Tavern).StartTask(dragon, 1);
        RunOut(Building(Tavern));
        // Lets the tick find the finished task, decide its outcome and save it, without the
        // building being opened.
        RunFor(0.2);
        // Copied as text, since the job itself is replaced when the save is read back.
        const std::string guid = Building(Tavern).ActiveJob()->GUID;
        const bool failed = Building(Tavern).ActiveJob()->IsFailed;
        // As the file stands now, a kill would leave it.
        const auto onDisk = FromJson<SaveDictionary>(ReadFile(UserFolder() / "SaveData"));
        const Value jobs = ParseJson(onDisk.at("KINGDOM")).At("ActiveJobs");
        const auto saved =
            std::ranges::find_if(jobs.Items(), [&](const Value& job) { return job.At("GUID").AsText() == guid; });
        ASSERT_NE(saved, jobs.Items().end());
        // The key is spelled this way in the save and has to match exactly.
        EXPECT_EQ(saved->At("Isfailed").AsBool(), failed);
        if (!failed) {
            // Collecting the success frees the tavern, which the next attempt needs.
            Building(Tavern).BuildingOpened();
            BuildingPanelMasterController::Instance->SubpanelAcceptClicked();
            continue;
        }
        // Repeated because a new draw at each restart would fail again nine times in ten. Over
        // five restarts it would show a success in about 41 of 100 runs.
        for (int restart = 0; restart < 5; ++restart) {
            saves.SetCurrentData(onDisk, SaveSystem::VersionOf(onDisk));
            RunFor(0.2);
            ASSERT_TRUE(Building(Tavern).ActiveJob()->IsFailed) << "after restart " << restart;
        }
        return;
    }
}

TEST_F(BuildingTest, ADrawShrinksAsTasksEndAndIsRenewedAroundTheRunningOne) {
    PrepareSave("veteran");
    StartGame();
    BuildingController& tavern = Building(Tavern);
    const JobSettingsGroup& group = *tavern.CurrentTier().JobSettingsGroup;
    const std::vector<const JobSettings*> first = tavern.GetOfferedTasks();
    // A set drops duplicates, so equal sizes mean that no task is offered twice in a draw.
    ASSERT_EQ(std::set(first.begin(), first.end()).size(), static_cast<size_t>(group.JobCount));

    tavern.StartTask(*first[0], 1);
    RunOut(tavern);
    tavern.RemoveReadyTask();
    // The finished task leaves the draw, the others keep their order, and nothing is drawn in its
    // place.
    EXPECT_EQ(tavern.GetOfferedTasks(), std::vector(first.begin() + 1, first.end()));

    // The last task is chosen so that its move to the front of the new draw can be noticed.
    tavern.StartTask(*first.back(), 1);
    Clock::Advance(TimeSpan::FromSeconds(group.JobTimer));
    const std::vector<const JobSettings*> second = tavern.GetOfferedTasks();
    // The running task counts towards the full number and is not added on top of it.
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(second.front(), first.back());
}

TEST_F(BuildingTest, BuildingsFollowACloudCopyAndANewTheme) {
    StartGame();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    // A copy taken before the job starts, which later plays the part of the save from the cloud.
    const SaveDictionary withoutJob = saves.GetCurrentData();
    Building(Farm).StartTask(Task(JobIdentifier::FarmJobFast1), 1);
    // The higher version makes the cloud copy the newer one, so it replaces the running game
    // together with its job.
    saves.OnCloudSaveLoaded(withoutJob, saves.SaveVersion + 100);
    // The upgrade below needs an idle farm, so there is no point in going on if the job is still
    // there.
    ASSERT_TRUE(Building(Farm).NoActiveJobGoingOn());

    Click("KingdomButton");
    Click("BuildButton");
    Click("FarmCard/CardTop");
    Click("StartUpgrade");
    // The theme changes in the middle of the upgrade; the farm shown afterwards must still know
    // its job and put up the marker when it is done.
    PlayerManager::Instance->ApplyIslandTheme(IslandTheme::Winter);
    RunOut(Building(Farm));
    RunFor(0.3);
    EXPECT_TRUE(Building(Farm).Object().Find("Marker")->IsActive());

    Click("KingdomButton");
    Click("BuildButton");
    Click("FarmCard/CardTop");
    Click("CollectUpgrade");
    // The level rises only through the collecting click, which shows that the upgrade outlived the
    // change of theme.
    EXPECT_EQ(KingdomManager::GetBuildingData(Farm).UpgradeLevel, 2);
}

} // namespace tarnhold
