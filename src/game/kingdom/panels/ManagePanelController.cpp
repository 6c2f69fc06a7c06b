/*
 * Fills the dialog for one task, either as a confirmation or as a result, depending on the
 * inherited _status. Fill writes the parts that both share and then takes one branch. During
 * confirmation the worker slots drive the numbers: a change there calls UpdateTaskInfo, which
 * reads the assigned count back and updates the time or the tavern's chance.
 */
#include "game/kingdom/panels/ManagePanelController.h"

#include "engine/Widgets.h"
#include "game/castle/builder/StarBarController.h"
#include "game/framework/core/Utility.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/panels/WorkersInfoPanel.h"
#include "game/kingdom/panels/WorkersSlotPanel.h"

namespace tarnhold {

namespace {

std::string ClockLine(int seconds) {
    return "<sprite=38> " + Utility::DisplayTime(seconds);
}

} // namespace

DESCRIBE(ManagePanelController) {
    schema.Base<PanelControllerBase>();
    FIELDS(_targetTaskName, _targetTaskDescription, _taskIcon, _starBar, _workersSlotPanel, _workersInfoPanelNormal,
           _workersInfoPanelTavern, _rewardIcon, _rewardText, _rewardFail, _returnedWorkers);
}

void ManagePanelController::OnEnable() {
    // Puts the worker count back to one, if one is free, before the base class runs, so that the
    // dialog does not start from the last task's choice.
    UpdateWorkerSlotPanel();
    BuildingDialog::OnEnable();
}

void ManagePanelController::UpdateWorkerSlotPanel() {
    if (_workersSlotPanel) _workersSlotPanel->OpenProtocol();
}

// 0 also stands for a missing task and for a worker count to which the reward gives no
// probability.
int ManagePanelController::GetJobProbability(int workers) const {
    return _targetJobSettings ? _targetJobSettings->JobReward.ProbabilityFor(workers).value_or(0) : 0;
}

void ManagePanelController::UpdateTargetTaskName(const TextKey& key) {
    if (_targetTaskName) _targetTaskName->Text = Translate(key);
}

void ManagePanelController::UpdateTargetTaskDescription(const TextKey& key) {
    if (_targetTaskDescription) _targetTaskDescription->Text = Translate(key);
}

void ManagePanelController::UpdateTargetTaskResultDescription(const TextKey& key) {
    UpdateTargetTaskDescription(key);
}

void ManagePanelController::UpdateStarBar(int stars, StarType type) {
    if (_starBar) _starBar->DisplayStars(stars, type);
}

int ManagePanelController::GetAssignedWorkers() const {
    return _workersSlotPanel ? _workersSlotPanel->WorkersAssigned() : 0;
}

void ManagePanelController::Fill() {
    if (!_targetJobSettings) return;
    const JobSettings& task = *_targetJobSettings;
    UpdateTargetTaskName(task.JobNameKey);
    _taskIcon->Sprite = task.JobIcon;
    UpdateStarBar(task.JobStarRating, StarType::Tier1);
    // Any status other than ConfirmTask is shown as an outcome, and the accept button is then not
    // updated here.
    if (_status != BuildingMasterPanelStatus::ConfirmTask) return ShowResult();

    UpdateTargetTaskDescription(task.JobDescriptionKey);
    UpdateTaskInfo();
    UpdateAcceptButtonStatus(KingdomManager::Instance->HasEnoughWorkers(1));
}

void ManagePanelController::UpdateTaskInfo() {
    // The worker slots call this on the registered panels whether or not this dialog is open and
    // asking, so it has to check for itself.
    if (!Object().IsActive() || !_targetJobSettings || _status != BuildingMasterPanelStatus::ConfirmTask) return;
    const JobSettings& task = *_targetJobSettings;
    const JobReward& reward = task.JobReward;
    WorkersInfoPanel& normal = *_workersInfoPanelNormal;
    WorkersInfoPanel& tavern = *_workersInfoPanelTavern;
    normal.Object().SetActive(reward.JobRewardMode == JobRewardMode::Normal);
    tavern.Object().SetActive(reward.JobRewardMode == JobRewardMode::Tavern);

    if (reward.JobRewardMode == JobRewardMode::Tavern) {
        // In a tavern task the workers change the chance and the time stays at LengthInSeconds. In
        // a normal task they change the time and the reward line stays.
        const int chance = GetJobProbability(GetAssignedWorkers());
        tavern.Time->Text = ClockLine(task.LengthInSeconds);
        tavern.Text->Text = fmt::format("{}%", chance);
        // A chance of 35 fills 0.35 of the bar. Without the cast, integer division would give 0
        // for anything below 100.
        tavern.Fill->FillAmount = static_cast<float>(chance) / 100;
        tavern.Icon->Sprite = reward.Icon();
        tavern.Count->Text = fmt::format(" + {}", reward.JobRewardValue);
    } else {
        normal.Time->Text =
            ClockLine(JobManager::CountJobLengthByDeployedWorkers(task.LengthInSeconds, GetAssignedWorkers()));
        normal.Text->Text = Translate(LocalizationKey::KingdomJobGain) + reward.Line();
    }
}

void ManagePanelController::ShowResult() {
    const JobSettings& task = *_targetJobSettings;
    // Only TaskFailed counts as a failure. The flag is written both ways, so that a success shown
    // after a failure clears the strike and the grey.
    const bool failed = _status == BuildingMasterPanelStatus::TaskFailed;
    UpdateTargetTaskResultDescription(failed ? task.JobFailedDescriptionKey : task.JobResultDescriptionKey);
    _rewardText->Text = task.JobReward.Line();
    _rewardText->Strikethrough = failed;
    _rewardText->Frame().Look.Grey = failed;
    _rewardIcon->Frame().Look.Grey = failed;
    _rewardIcon->Object().SetActive(task.JobReward.JobRewardType == JobRewardType::JobRewardItems);
    _rewardIcon->Sprite = task.JobReward.Icon();
    _rewardFail->SetActive(failed);
    // Without an active job the label keeps its earlier text.
    if (const Job* job = _targetBuildingController->ActiveJob())
        _returnedWorkers->Text = std::to_string(job->AssignedWorkers);
}

} // namespace tarnhold
