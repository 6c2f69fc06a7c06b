#include "game/kingdom/panels/BuildingDialog.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/onboarding/tutorial/TutorialKingdomManagerFirstTime.h"

namespace tarnhold {

void BuildingDialog::Show(BuildingMasterPanelStatus status, BuildingController& building, const JobSettings* task) {
    _status = status;
    _targetBuildingController = &building;
    _targetJobSettings = task;
    Object().SetActive(true);
}

void BuildingDialog::OnEnable() {
    if (_initialize) Initialize();
    if (PlayerData::Current().InFirstTutorial() && TutorialKingdomManagerFirstTime::Instance)
        TutorialKingdomManagerFirstTime::Instance->ActivateTutorialFinger(_acceptButton->Object());
    UpdateContent();
}

void BuildingDialog::UpdateContent() {
    if (Object().IsActive() && _targetBuildingController) Fill();
}

} // namespace tarnhold
