/*
 * Holds the building and the task a dialog is about and fills the dialog only while it is active,
 * so both must be received before its object is switched on.
 */
#include "game/kingdom/panels/BuildingDialog.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/kingdom/buildings/BuildingController.h"

namespace tarnhold {

void BuildingDialog::ReceiveTargetBuildingAndJobSettings(BuildingController& building, const JobSettings* task) {
    _targetBuildingController = &building;
    _targetJobSettings = task;
}

void BuildingDialog::OnEnable() {
    if (_initialize) Initialize();
    // Listeners are called before the content is filled in.
    OnShown(_acceptButton->Object());
    UpdateContent();
}

void BuildingDialog::UpdateContent() {
    if (Object().IsActive() && _targetBuildingController) Fill();
}

} // namespace tarnhold
