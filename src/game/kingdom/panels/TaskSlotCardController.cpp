/*
 * Binds a list card to one task of one building and turns a tap into the step that fits the
 * building's state. Initialize must come before UpdateCard and OnClick, which use the task or
 * building without a null check. Calling it again moves the card to another task, which is how the
 * list reuses its cards.
 */
#include "game/kingdom/panels/TaskSlotCardController.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/jobs/Job.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"

namespace tarnhold {

DESCRIBE(TaskSlotCardController) {
    schema.Base<SlotCardControllerBase>();
    FIELDS(_length, _rewardIcon);
}

void TaskSlotCardController::Initialize(BuildingController& building, const JobSettings& task) {
    _buildingController = &building;
    // Only the address is kept, so the settings must live as long as the card uses them.
    _jobSettings = &task;
    Object().SetName(NameOf(task.JobIdentifier));
}

void TaskSlotCardController::UpdateCard() {
    const JobSettings& task = *_jobSettings;
    _cardName->Text = Translate(task.JobNameKey);
    _cardIcon->Sprite = task.JobIcon;
    _stateIcon->Sprite = KingdomDataStore::Reference().GetTaskJobIcon();
    _description->Text = task.JobReward.Line();
    _rewardIcon->Object().SetActive(task.JobReward.JobRewardType == JobRewardType::JobRewardItems);
    _rewardIcon->Sprite = task.JobReward.Icon();
    _length->Text = "<sprite=38> " + Utility::DisplayTime(task.LengthInSeconds);
    UpdateRemainingUpgradeTime();
}

void TaskSlotCardController::OnClick() {
    BuildingController& building = *_buildingController;
    // An idle building asks to confirm the task, and a finished job of this card opens its result.
    // Everything else is answered as busy: this card's job while it still runs, or another card's
    // job, even a finished one.
    if (building.NoActiveJobGoingOn())
        BuildingPanelMasterController::Instance->ChangeStatus(BuildingMasterPanelStatus::ConfirmTask, &building,
                                                              _jobSettings);
    else if (building.ActiveJobReady() && !IsRestricted())
        building.OpenJobResult();
    else
        SayBuildingIsBusy();
}

// Compares identifiers, not addresses, so the job need not refer to the same settings object.
bool TaskSlotCardController::StandsFor(const Job& job) const {
    return job.JobIdentifier == _jobSettings->JobIdentifier;
}

bool TaskSlotCardController::JobIsCurrentActiveJob() const {
    const Job* job = _buildingController ? _buildingController->ActiveJob() : nullptr;
    return job && StandsFor(*job);
}

TextKey TaskSlotCardController::FinishedMessage() const {
    return LocalizationKey::TaskCompleted;
}

} // namespace tarnhold
