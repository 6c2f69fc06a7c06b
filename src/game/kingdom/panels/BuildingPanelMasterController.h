#pragma once

#include "engine/Scene.h"
#include "game/kingdom/panels/BuildingMasterPanelStatus.h"

namespace tarnhold {

class BuildingController;
class BuildingDialog;
class JobSettings;
class ManagePanelController;

/// Opens at most one of the four dialogs about a building, and carries out its accept button.
class BuildingPanelMasterController final : public Component {
public:
    static void Describe(Schema<BuildingPanelMasterController>& schema);

    static inline Handle<BuildingPanelMasterController> Instance;
    /// The result of a finished task has been taken.
    static inline constinit Event<> OnTaskResultTaken;

    /// Opens nothing when the building is in no state for that dialog; the status is stored all the same.
    void ChangeStatus(BuildingMasterPanelStatus newStatus, BuildingController* building = nullptr,
                      const JobSettings* task = nullptr);
    BuildingMasterPanelStatus GetStatus() const { return _status; }

    void SubpanelAcceptClicked();
    /// Does nothing during the first tutorial.
    void SubpanelExitClicked();

private:
    void OnCreate() override { Instance = this; }

    BuildingDialog* DialogToOpen() const;
    /// Hides the four dialogs, then fills and shows the one.
    void DisplaySubPanel(BuildingDialog& panel, BuildingMasterPanelStatus status, BuildingController& building,
                         const JobSettings* jobSettings);
    void HideAllPanels();

    Handle<BuildingDialog> _buildingConfirmationPanel;
    Handle<BuildingDialog> _buildingCompletedPanel;
    Handle<ManagePanelController> _taskConfirmationPanel;
    Handle<BuildingDialog> _taskCompletedPanel;

    BuildingMasterPanelStatus _status = BuildingMasterPanelStatus::Closed;
    Handle<BuildingController> _targetBuildingController;
    const JobSettings* _targetJobSettings = nullptr;
};

} // namespace tarnhold
