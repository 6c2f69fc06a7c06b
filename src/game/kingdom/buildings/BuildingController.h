#pragma once

#include "core/Question.h"
#include "engine/Scene.h"
#include "game/framework/player/IslandTheme.h"
#include "game/kingdom/buildings/BuildingSettings.h"
#include "game/kingdom/jobs/JobType.h"
#include "game/kingdom/panels/BuildingMasterPanelStatus.h"

namespace tarnhold {

class BoxCollider;
class Job;
class JobSettings;

NAMED_ENUM(BuildingTierUpgradeResult, Undefined, Upgrade, TierMaxed, HasAlreadyJob);

/// One building on the island: shows its tier, starts its jobs and carries them out. It holds at most one job.
/// Its record and its job are looked up at each use, so it stays right when a cloud copy replaces them.
class BuildingController final : public Component {
public:
    static void Describe(Schema<BuildingController>& schema);

    /// Asked before a tap on a building opens anything. A layer whose screen lies over the island, as a dialogue
    /// does, answers true, and the tap is ignored.
    static inline constinit Question<bool> IsCovered{[] { return false; }};

    tarnhold::BuildingData& BuildingData() const;
    const BuildingSettings& Settings() const;
    const BuildingTierSettings& CurrentTier() const { return Settings().Tier(BuildingData().Tier); }
    bool IsBuilt() const { return BuildingData().Tier > 0; }
    /// The tasks on offer now. Asking may make and save a new draw.
    std::vector<const JobSettings*> GetOfferedTasks() const;

    /// Null without one. The pointer holds until a job starts or ends.
    Job* ActiveJob() const { return LookForActiveJobReferenceByGUID(); }
    /// The running job whose GUID the record holds, the last of several; this is how a building finds its job again
    /// after a scene load or a cloud copy.
    Job* LookForActiveJobReferenceByGUID() const;
    bool NoActiveJobGoingOn() const { return ActiveJob() == nullptr; }
    /// Its job's time is up.
    bool ActiveJobReady() const;
    bool JobIsTaskJob() const;
    /// The type of the job that waits to be collected; `NotDefinedYet` without one.
    JobType GetUpgradeResultType() const;
    /// The dialog that collects a job of that type, if it succeeded.
    static BuildingMasterPanelStatus ConvertJobTypeToBuildingMasterPanelStatus(JobType type);

    UpradeOperationType ValidateUpgradeOperationType() const { return Settings().NextOperation(BuildingData()); }
    BuildingTierUpgradeResult TestTierUpgradeRequirements() const;
    BuildingTierUpgradeResult TestSubTierUpgradeRequirements() const { return BuildingTierUpgradeResult::Upgrade; }
    int GetTierUpgradeJobGoldCost() const { return Settings().TierUpgradeGoldCost(BuildingData()); }
    int GetSubTierUpgradeJobGoldCost() const { return Settings().SubTierUpgradeGoldCost(BuildingData()); }
    int GetTierUpgradeTime() const { return Settings().TierUpgradeTime(BuildingData()); }
    int GetSubtierUpgradeTime() const { return Settings().SubTierUpgradeTime(BuildingData()); }
    /// Of the upgrade that comes next, whichever kind it is.
    int GetUpgradeGoldCost() const;
    int GetUpgradeTime() const;

    /// Neither does anything while the building has a job. The caller sees to it that the player can pay.
    void StartUpgradeJob();
    void StartTask(const JobSettings& settings, int workers);
    /// Raises the building or pays the task, if the job's time is up.
    void ExecuteActiveJobResult();
    void UpgradeTier();
    void UpgradeSubTier();
    /// Ends a finished task without paying it.
    void RemoveReadyTask();

    bool IsTouchedAt(Vec2 worldPoint) const;
    /// The answer to a tap.
    void BuildingOpened();
    /// Opens the dialog that collects the finished job.
    void OpenJobResult();
    /// Shows the look of the current theme and tier.
    void UpdateBuildingView();
    /// Shows the marker exactly while a finished job waits.
    void CheckActiveJobStatus();

    tarnhold::BuildingType BuildingType{};
    /// Shows the building's look at its tier and theme.
    Handle<SceneObject> CurrentBuilding;
    /// The building's touch area, its own box.
    Handle<BoxCollider> TouchCollider;

private:
    void OnCreate() override;

    void Hold(const Job& job);
    void ReapTaskReward();
    void RemoveActiveJob();
    void RemoveReadyJob();
    void OnJobChanged();

    Handle<SceneObject> _jobReadyFlag;
    /// Shown until the building is built, and during an upgrade.
    Handle<SceneObject> _plot;
    Handle<SceneObject> _scaffold;
    Action _onUpgraded;

    int _currentDeployedTier = 0;
    IslandTheme _currentDeployedTheme = IslandTheme::None;
};

} // namespace tarnhold
