/*
 * Runs the building dialogs from one stored status, building and task. `ChangeStatus` stores all
 * three, `DialogToOpen` checks whether the building's state suits the dialog, and
 * `DisplaySubPanel` passes the target on and shows it. The accept button acts on the stored values
 * and then returns to `Closed`.
 */
#include "game/kingdom/panels/BuildingPanelMasterController.h"

#include "game/framework/player/PlayerData.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/panels/ManagePanelController.h"

namespace tarnhold {

DESCRIBE(BuildingPanelMasterController) {
    FIELDS(_buildingConfirmationPanel, _buildingCompletedPanel, _taskConfirmationPanel, _taskCompletedPanel);
    OPERATIONS(SubpanelAcceptClicked, SubpanelExitClicked);
}

void BuildingPanelMasterController::ChangeStatus(BuildingMasterPanelStatus newStatus, BuildingController* building,
                                                 const JobSettings* task) {
    _status = newStatus;
    _targetBuildingController = building;
    _targetJobSettings = task;
    // Closing works without a building. Every other status needs one, because `DialogToOpen`
    // dereferences it before it looks at the status.
    if (_status == BuildingMasterPanelStatus::Closed) return HideAllPanels();

    if (BuildingDialog* dialog = DialogToOpen()) DisplaySubPanel(*dialog, _status, *building, task);
}

void BuildingPanelMasterController::DisplaySubPanel(BuildingDialog& panel, BuildingMasterPanelStatus status,
                                                    BuildingController& building, const JobSettings* jobSettings) {
    // Hiding comes first even for a dialog that is already open: switching it off and on again
    // makes it refill for the new target.
    HideAllPanels();
    // The target and the status must be in place before the object is activated, since the dialog
    // fills itself from them when it is enabled.
    panel.ReceiveTargetBuildingAndJobSettings(building, jobSettings);
    panel.ChangeDisplayStatus(status);
    panel.Object().SetActive(true);
}

BuildingDialog* BuildingPanelMasterController::DialogToOpen() const {
    const BuildingController& building = *_targetBuildingController;
    const bool isIdle = building.NoActiveJobGoingOn();

    using enum BuildingMasterPanelStatus;
    switch (_status) {
    case ConfirmBuildOrder:
        return isIdle && building.ValidateUpgradeOperationType() != UpradeOperationType::None
                   ? _buildingConfirmationPanel.Get()
                   : nullptr;
    case BuildingCompleted: return _buildingCompletedPanel;
    case ConfirmTask: return isIdle ? _taskConfirmationPanel.Get() : nullptr;
    case TaskCompleted:
    // Success and failure share one dialog, and both need a finished job that is still waiting.
    case TaskFailed: return building.ActiveJobReady() ? _taskCompletedPanel.Get() : nullptr;
    case Closed:
    case TimeSkip: break;
    }
    return nullptr;
}

void BuildingPanelMasterController::HideAllPanels() {
    _buildingConfirmationPanel->Object().SetActive(false);
    _buildingCompletedPanel->Object().SetActive(false);
    _taskConfirmationPanel->Object().SetActive(false);
    _taskCompletedPanel->Object().SetActive(false);
}

void BuildingPanelMasterController::SubpanelAcceptClicked() {
    using enum BuildingMasterPanelStatus;
    switch (_status) {
    case ConfirmBuildOrder: _targetBuildingController->StartUpgradeJob(); break;
    case BuildingCompleted: _targetBuildingController->ExecuteActiveJobResult(); break;
    case ConfirmTask:
        // The number of workers is read from the dialog at the moment of accepting.
        _targetBuildingController->StartTask(*_targetJobSettings, _taskConfirmationPanel->GetAssignedWorkers());
        break;
    case TaskCompleted:
        _targetBuildingController->ExecuteActiveJobResult();
        OnTaskResultTaken();
        break;
    // A failed task is only removed: no result is carried out and `OnTaskResultTaken` stays
    // silent.
    case TaskFailed: _targetBuildingController->RemoveReadyTask(); break;
    case Closed:
    case TimeSkip: break;
    }
    // This must come last, because its default arguments clear the building and the task that the
    // cases above use.
    ChangeStatus(Closed);
}

void BuildingPanelMasterController::SubpanelExitClicked() {
    if (!PlayerData::Current().InFirstTutorial()) ChangeStatus(BuildingMasterPanelStatus::Closed);
}

} // namespace tarnhold
