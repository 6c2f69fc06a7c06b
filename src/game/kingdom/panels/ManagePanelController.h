#pragma once

#include "game/kingdom/panels/BuildingDialog.h"

namespace tarnhold {

class Label;
class StarBarController;
class WorkersInfoPanel;
class WorkersSlotPanel;

/// Asks whether to start a task and with how many workers, or tells how it went.
class ManagePanelController final : public BuildingDialog {
public:
    static void Describe(Schema<ManagePanelController>& schema);

    int GetAssignedWorkers() const;
    /// Follows the number of workers.
    void UpdateTaskInfo() override;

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
