#include "game/kingdom/panels/BuildingDialog.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/onboarding/tutorial/TutorialKingdomManagerFirstTime.h"

namespace tarnhold {

void BuildingDialog::ReceiveTargetBuildingAndJobSettings(BuildingController& building, const JobSettings* task) {
    _targetBuildingController = &building;
    _targetJobSettings = task;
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
