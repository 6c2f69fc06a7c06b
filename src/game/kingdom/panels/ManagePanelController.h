#pragma once

#include "game/castle/builder/StarBarController.h"
#include "game/kingdom/panels/BuildingDialog.h"

namespace tarnhold {

class Label;
class TextKey;
class WorkersInfoPanel;
class WorkersSlotPanel;

/// Asks whether to start a task and with how many workers, or tells how it went.
class ManagePanelController final : public BuildingDialog {
public:
    static void Describe(Schema<ManagePanelController>& schema);

    int GetAssignedWorkers() const;
    /// Follows the number of workers.
    void UpdateTaskInfo() override;
    /// The tavern's chance of success, in percent, with that many workers; 0 for none.
    int GetJobProbability(int workers) const;

    void UpdateWorkerSlotPanel();
    void UpdateTargetTaskName(const TextKey& key);
    void UpdateTargetTaskDescription(const TextKey& key);
    /// The dialog has one text for both: an outcome takes the place of the task's description.
    void UpdateTargetTaskResultDescription(const TextKey& key);
    void UpdateStarBar(int stars, StarType type);

private:
    void OnEnable() override;
    void Fill() override;
    void ShowResult();

    Handle<Label> _targetTaskName;
    Handle<Label> _targetTaskDescription;
    Handle<Image> _taskIcon;
    Handle<StarBarController> _starBar;

    /// Of the confirmation.
    Handle<WorkersSlotPanel> _workersSlotPanel;
    Handle<WorkersInfoPanel> _workersInfoPanelNormal;
    Handle<WorkersInfoPanel> _workersInfoPanelTavern;

    /// Of the result.
    Handle<Image> _rewardIcon;
    Handle<Label> _rewardText;
    Handle<SceneObject> _rewardFail;
    Handle<Label> _returnedWorkers;
};

} // namespace tarnhold
