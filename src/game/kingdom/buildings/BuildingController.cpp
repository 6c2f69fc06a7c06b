/*
 * Turns a tap on a building into the fitting panel, and carries the building's single job from
 * start to collection. A start adds the job to the job manager and puts its GUID into the
 * building's record, through which later calls find it again. Once the time is up, a tap opens the
 * result dialog, and ExecuteActiveJobResult raises the building or pays the task before the job is
 * removed. Starts and removals end in OnJobChanged, which saves and redraws, so the record has to
 * be changed before that call.
 */
#include "game/kingdom/buildings/BuildingController.h"

#include "engine/physics/BoxCollider.h"
#include "game/framework/displays/ResourceAnimator.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/UnlockManager.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/jobs/JobSettingsGroup.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"
#include "game/kingdom/panels/KingdomBuildingsListController.h"
#include "game/kingdom/panels/KingdomTaskListController.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/kingdom/screen/KingdomCanvasController.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

namespace {

using Progress = AnalyticsManager::ProgressionStatus;

// Credits the reward first and plays the flight afterwards purely as a display; a resource without
// an animator map is still paid. Gems go through the hard currency call instead of GiveResource,
// and reward items take effect one by one through AcceptItem.
void Pay(const JobReward& reward, const std::string& taskName) {
    const ResourceType resource = reward.Resource();
    if (reward.JobRewardType == JobRewardType::JobRewardItems)
        for (const RewardItemBase* item : reward.JobRewardItems) item->AcceptItem();
    else if (resource == ResourceType::Gems)
        ResourceManager::Instance->AddHardCurrency(reward.JobRewardValue, ResourceManager::RewardSource, taskName);
    else
        ResourceManager::Instance->GiveResource(resource, reward.JobRewardValue, ResourceManager::RewardSource,
                                                taskName);

    if (const ResourceAnimatorMap* flight = KingdomCanvasController::Instance->GetAnimatorMap(resource))
        PopupManager::Instance->ResourceAnimator->Play(reward.JobRewardValue, resource, *flight);
}

bool InterfaceIsInTheWay() {
    const UIMasterController& ui = *UIMasterController::Instance;
    if (ui.IsRestrictivePanels() || ui.IsRestrictivePopups() || PopupManager::Instance->PopupsOpen()) return true;
    return BuildingController::IsCovered();
}

} // namespace

DESCRIBE(BuildingController) {
    FIELDS(BuildingType, _jobReadyFlag, _plot, _scaffold, _onUpgraded);
}

void BuildingController::OnCreate() {
    TouchCollider = Object().Get<BoxCollider>();
    KingdomStateManager::Instance->KingdomController->RegisterBuilding(*this);
}

// Goes through the manager, so a record that lacks this building gains an entry here and the
// result can be used without a null check.
BuildingData& BuildingController::BuildingData() const {
    return KingdomManager::GetBuildingData(BuildingType);
}

const BuildingSettings& BuildingController::Settings() const {
    return KingdomDataStore::BuildingSettingsByType(BuildingType);
}

// The early return matters: loading demands a task group only for built tiers, so the pointer may
// be null at tier 0.
std::vector<const JobSettings*> BuildingController::GetOfferedTasks() const {
    if (!IsBuilt()) return {};
    return CurrentTier().JobSettingsGroup->GetJobSettings();
}

Job* BuildingController::LookForActiveJobReferenceByGUID() const {
    const std::optional<std::string>& guid = BuildingData().ActiveJobGUID;
    Job* job = guid ? JobManager::Instance->FindJob(*guid) : nullptr;
    return job && job->JobType != JobType::NotDefinedYet ? job : nullptr;
}

// Goes by the job's time, not by a flag set in the manager's tick, so it can be true before the
// tick has marked the job ready.
bool BuildingController::ActiveJobReady() const {
    const Job* job = ActiveJob();
    return job && job->JobExpired();
}

bool BuildingController::JobIsTaskJob() const {
    const Job* job = ActiveJob();
    return job && !job->IsUpgrade();
}

JobType BuildingController::GetUpgradeResultType() const {
    return ActiveJobReady() ? ActiveJob()->JobType : JobType::NotDefinedYet;
}

// Every task type falls to the default. A new kind of upgrade needs its own case, or its result
// would open the task dialog.
BuildingMasterPanelStatus BuildingController::ConvertJobTypeToBuildingMasterPanelStatus(JobType type) {
    switch (type) {
    case JobType::NotDefinedYet:
        Log::Warning("Attempting to convert invalid job type to BuildingMasterPanelStatus: {}", type);
        return BuildingMasterPanelStatus::Closed;
    case JobType::BuildingTierUpgrade:
    case JobType::BuildingSubTierUpgrade: return BuildingMasterPanelStatus::BuildingCompleted;
    default: return BuildingMasterPanelStatus::TaskCompleted;
    }
}

// Reads only the tier's setting. Level, gold and a running job play no part, so Upgrade here does
// not mean that the upgrade can start now.
BuildingTierUpgradeResult BuildingController::TestTierUpgradeRequirements() const {
    return CurrentTier().UpgradeableToNextTier ? BuildingTierUpgradeResult::Upgrade
                                               : BuildingTierUpgradeResult::TierMaxed;
}

// Anything but a level upgrade is priced as a tier upgrade, even when no operation is left, so
// check ValidateUpgradeOperationType before relying on the figure.
int BuildingController::GetUpgradeGoldCost() const {
    const bool isLevel = ValidateUpgradeOperationType() == UpradeOperationType::SubTierUpgrade;
    return isLevel ? GetSubTierUpgradeJobGoldCost() : GetTierUpgradeJobGoldCost();
}

int BuildingController::GetUpgradeTime() const {
    const bool isLevel = ValidateUpgradeOperationType() == UpradeOperationType::SubTierUpgrade;
    return isLevel ? GetSubtierUpgradeTime() : GetTierUpgradeTime();
}

void BuildingController::StartUpgradeJob() {
    const UpradeOperationType operation = ValidateUpgradeOperationType();
    if (ActiveJob() || operation == UpradeOperationType::None) return;

    // A copy, so the analytics and the purchase id describe the building as it was when the
    // upgrade began: level 5 of tier 2 gives an id ending in \"-Upgrade-5-Tier-2\".
    const tarnhold::BuildingData before = BuildingData();
    const bool isLevel = operation == UpradeOperationType::SubTierUpgrade;
    const JobType type = isLevel ? JobType::BuildingSubTierUpgrade : JobType::BuildingTierUpgrade;
    // Upgrades occupy no workers, hence the 0.
    Hold(JobManager::Instance->AddJob(JobIdentifier::NotInUse, type, GetUpgradeTime(), 0));
    if (isLevel) AnalyticsManager::SendAnalyticsBuilding(Progress::Start, type, before);

    const std::string itemId =
        isLevel ? NameOf(JobIdentifier::NotInUse)
                : fmt::format("{}-Upgrade-{}-Tier-{}", BuildingType, before.UpgradeLevel, before.Tier);
    // The price can still be worked out after the job has been added, because tier and level
    // change only on collection.
    ResourceManager::Instance->TakeResource(ResourceType::Gold, GetUpgradeGoldCost(), ResourceManager::PurchaseSource,
                                            itemId);
    OnJobChanged();
}

// Takes the worker count as given and does not compare it with the free workers; that is up to the
// caller.
void BuildingController::StartTask(const JobSettings& settings, int workers) {
    if (ActiveJob()) return;
    Hold(JobManager::Instance->AddJob(settings.JobIdentifier, settings.JobType, settings.LengthInSeconds, workers));
    OnJobChanged();
}

void BuildingController::Hold(const Job& job) {
    BuildingData().ActiveJobGUID = job.GUID;
}

// The type is read before anything is removed, since afterwards there is no job to ask.
void BuildingController::ExecuteActiveJobResult() {
    const JobType type = GetUpgradeResultType();
    if (type == JobType::NotDefinedYet) return;
    if (!ActiveJob()->IsUpgrade()) return ReapTaskReward();
    if (type == JobType::BuildingTierUpgrade)
        UpgradeTier();
    else
        UpgradeSubTier();
    // Comes last, so listeners find the new tier or level already saved and the job gone. Tasks
    // return earlier and do not trigger it.
    _onUpgraded();
}

// Needs an active job, because RemoveActiveJob dereferences it, and does not check the time
// itself; ExecuteActiveJobResult does that. Levels start over with each tier: tier 1 at level 5
// becomes tier 2 at level 1.
void BuildingController::UpgradeTier() {
    tarnhold::BuildingData& building = BuildingData();
    ++building.Tier;
    building.UpgradeLevel = 1;
    AnalyticsManager::SendAnalyticsBuilding(Progress::Complete, JobType::BuildingTierUpgrade, building);
    RemoveActiveJob();
}

void BuildingController::UpgradeSubTier() {
    tarnhold::BuildingData& building = BuildingData();
    ++building.UpgradeLevel;
    AnalyticsManager::SendAnalyticsBuilding(Progress::Complete, JobType::BuildingSubTierUpgrade, building);
    RemoveActiveJob();
}

void BuildingController::ReapTaskReward() {
    const Job& job = *ActiveJob();
    const JobSettings* task = job.Settings();
    // Throws before anything is paid or removed, so the job stays in place.
    if (!task) throw std::runtime_error(fmt::format("The kingdom's data lacks the task {}", job.JobIdentifier));
    // Payment precedes removal because the job reference does not outlive RemoveReadyTask.
    Pay(task->JobReward, NameOf(job.JobIdentifier));
    RemoveReadyTask();
}

void BuildingController::RemoveReadyTask() {
    if (!ActiveJobReady()) return;
    // Has to run while the job still exists, as its type and identifier tell which task to take
    // off the draw.
    KingdomDataStore::Reference().RemoveFromGroup(ActiveJob()->JobType, ActiveJob()->JobIdentifier);
    RemoveActiveJob();
}

void BuildingController::RemoveActiveJob() {
    RemoveReadyJob();
    OnJobChanged();
}

// Does not save; RemoveActiveJob follows it with OnJobChanged. The job reference must not be used
// once the manager has removed the job.
void BuildingController::RemoveReadyJob() {
    Job& job = *ActiveJob();
    job.SetJobReady(); // The tick may not have seen it yet.
    JobManager::Instance->RemoveReadyJob(job);
    BuildingData().ActiveJobGUID = "";
    CheckActiveJobStatus();
}

// Saving comes first, so the record is written before any view or panel reacts to the change.
void BuildingController::OnJobChanged() {
    KingdomManager::Instance->SaveKingdomData();
    UpdateBuildingView();
    UIMasterController::Instance->UpdateUI();
}

bool BuildingController::IsTouchedAt(Vec2 worldPoint) const {
    return TouchCollider && TouchCollider->Bounds().Contains(worldPoint);
}

// The order sets the priority: a finished job comes before the task list, the task list before the
// buildings list, and the message is the last resort. A job that is still running does not block
// the lists.
void BuildingController::BuildingOpened() {
    if (StateManager::Instance->CurrentState != GameState::Kingdom || InterfaceIsInTheWay()) return;
    if (ActiveJobReady()) return OpenJobResult();

    KingdomCanvasController& canvas = *KingdomCanvasController::Instance;
    const bool isUnlocked = UnlockManager::Instance->PlayerHasUnlock(Settings().RequiredToUnlock);
    if (IsBuilt() && !GetOfferedTasks().empty()) {
        canvas.CloseListPanels();
        // Asked for again by the controller it receives, the building itself, rather than handed
        // over as a list.
        canvas.KingdomTaskListController->OpenTaskList(*this);
    } else if ((IsBuilt() && TestTierUpgradeRequirements() == BuildingTierUpgradeResult::Upgrade) ||
               (isUnlocked && ValidateUpgradeOperationType() != UpradeOperationType::None)) {
        // The list holds the card that builds or raises it, an empty plot's too.
        canvas.CloseListPanels();
        canvas.KingdomBuildingsListController->Object().SetActive(true);
    } else {
        // Nothing to open: a plot that cannot be built yet, or a building with nothing left to do, says so, so that
        // no tap goes unanswered.
        const TextKey state = IsBuilt() ? "KingdomBuildingFinished" : "KingdomBuildingLocked";
        PopupManager::Instance->ErrorMessagePopup->ShowPopup(Translate(
            state, Translate(CurrentTier().BuildingNameInCurrentTierKey), Translate(Settings().DescriptionKey)));
    }
}

// Only shows the result; nothing is paid or raised until ExecuteActiveJobResult runs. The failure
// dialog is kept for tasks, so an upgrade shows as completed whatever IsFailed says.
void BuildingController::OpenJobResult() {
    if (!ActiveJobReady()) return;
    Job& job = *ActiveJob();
    job.SetJobReady(); // A tavern task must have its result before it is shown, tick or no tick.

    const BuildingMasterPanelStatus status = job.IsFailed && !job.IsUpgrade()
                                                 ? BuildingMasterPanelStatus::TaskFailed
                                                 : ConvertJobTypeToBuildingMasterPanelStatus(job.JobType);
    BuildingPanelMasterController::Instance->ChangeStatus(status, this, job.Settings());
}

// Plot, scaffold and marker are refreshed at each call, but the model is rebuilt only when tier or
// theme differs from what was last deployed. The deployed theme starts as None, so the first call
// with a real theme gets past that check even at tier 0. Without theme data nothing is touched.
void BuildingController::UpdateBuildingView() {
    const IslandThemeData* themeData = PlayerManager::Instance ? PlayerManager::Instance->CurrentThemeData : nullptr;
    if (!themeData) return;

    const int tier = BuildingData().Tier;
    if (_plot) _plot->SetActive(tier == 0);
    // An upgrade that is finished but not collected still counts, so the scaffold stays until the
    // job is removed.
    if (_scaffold) _scaffold->SetActive(ActiveJob() && ActiveJob()->IsUpgrade());
    CheckActiveJobStatus();
    if (tier == _currentDeployedTier && themeData->IslandTheme == _currentDeployedTheme) return;

    _currentDeployedTier = tier;
    _currentDeployedTheme = themeData->IslandTheme;
    if (CurrentBuilding) CurrentBuilding->Destroy();
    // Tier 0 has no model: the old one is gone and the plot alone remains.
    if (tier > 0 && Settings().BuildingMode != BuildingMode::None)
        CurrentBuilding = KingdomDataStore::Reference()
                              .GetBuildingTemplate(_currentDeployedTheme, BuildingType, tier)
                              .Instantiate(&Object());
}

// Time running out calls nothing in this class, so the marker appears only at the next call of
// this method.
void BuildingController::CheckActiveJobStatus() {
    if (_jobReadyFlag) _jobReadyFlag->SetActive(ActiveJobReady());
}

} // namespace tarnhold
