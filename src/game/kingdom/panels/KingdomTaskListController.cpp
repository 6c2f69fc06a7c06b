/*
 * Shows the tasks of one target building and lets the player move between buildings. A change of
 * target ends in UpdateContent, which fills the cards and then the name and arrows, but only for
 * an active list with a target. A hidden list therefore just remembers its target, and OnEnable
 * fills it later. Cards are pooled: they are reused for another building's tasks and are not
 * destroyed here.
 */
#include "game/kingdom/panels/KingdomTaskListController.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"
#include "game/kingdom/panels/TaskSlotCardController.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

namespace {

const KingdomController& Kingdom() {
    return *KingdomStateManager::Instance->KingdomController;
}

// Takes the first of the two that is built, with the town before the farm, or null if neither is.
BuildingController* GetDefaultBuilding() {
    for (const BuildingType type : {BuildingType::Town, BuildingType::Farm}) {
        BuildingController* building = Kingdom().BuildingLookup.ValueOr(type);
        if (building && building->IsBuilt()) return building;
    }
    return nullptr;
}

} // namespace

DESCRIBE(KingdomTaskListController) {
    schema.Base<KingdomListPanel>();
    FIELDS(_targetBuildingName, _leftCycleButton, _rightCycleButton, _emptyHint);
    OPERATIONS(CycleBuildings);
}

void KingdomTaskListController::OnEnable() {
    // Chosen before the base class runs, because its OnEnable calls UpdateContent, which does
    // nothing without a target. An earlier target is kept.
    if (!_targetBuildingController) _targetBuildingController = GetDefaultBuilding();
    if (!_targetBuildingController)
        Log::Error(
            "Player has no building built yet and this panel should not be able to be opened in such conditions.");
    KingdomListPanel::OnEnable();
}

void KingdomTaskListController::OpenTaskList(BuildingController& building) {
    // A list that is already open is refreshed here; a closed one is filled by OnEnable.
    ReceiveTargetBuilding(&building);
    Object().SetActive(true);
    BuildingPanelMasterController::Instance->ChangeStatus(BuildingMasterPanelStatus::Closed);
}

void KingdomTaskListController::ReceiveDefaultBuilding() {
    ReceiveTargetBuilding(GetDefaultBuilding());
}

void KingdomTaskListController::ReceiveTargetBuilding(BuildingController* building) {
    _targetBuildingController = building;
    UpdateContent();
}

void KingdomTaskListController::CycleBuildings(bool cycleForward) {
    std::vector<BuildingController*> offering;
    int position = 0;
    for (const auto& [type, building] : Kingdom().BuildingLookup) {
        if (!building->GetOfferedTasks().empty()) offering.push_back(building);
        if (building == _targetBuildingController) position = static_cast<int>(offering.size()) - 1;
    }
    if (offering.empty()) return;

    // The index wraps round: with three buildings, forward from 2 gives 3, which becomes 0, and
    // back from 0 gives -1, which must become 2. Plain % would keep the -1, and the cast below
    // would turn it into a huge index.
    const int next = ModFix::Mod(position + (cycleForward ? 1 : -1), static_cast<int>(offering.size()));
    OpenTaskList(*offering[static_cast<size_t>(next)]);
}

void KingdomTaskListController::UpdateContent() {
    if (!Object().IsActive() || !_targetBuildingController) return;
    RebuildCards();
    UpdateSelf();
}

void KingdomTaskListController::UpdateSelf() {
    _targetBuildingName->Text = Translate(_targetBuildingController->CurrentTier().BuildingNameInCurrentTierKey);
    const bool thereAreOthers = Kingdom().BuiltBuildingQuantity() >= 2;
    _leftCycleButton->SetActive(thereAreOthers);
    _rightCycleButton->SetActive(thereAreOthers);
}

void KingdomTaskListController::RebuildCards() {
    const std::vector<const JobSettings*> tasks = _targetBuildingController->GetOfferedTasks();
    // A reference, not a copy: the loop below ends only because it sees the children that
    // Instantiate adds.
    const std::vector<SceneObject*>& pool = CardPanel->Children();
    while (pool.size() < tasks.size()) CardTemplate.Instantiate(CardPanel);

    _cards.clear();
    for (size_t i = 0; i < pool.size(); ++i) {
        // With five pooled cards and three tasks, cards 0 to 2 are filled, while 3 and 4 are
        // hidden but kept for a longer offer.
        pool[i]->SetActive(i < tasks.size());
        if (i >= tasks.size()) continue;
        TaskSlotCardController& card = pool[i]->Require<TaskSlotCardController>();
        card.Initialize(*_targetBuildingController, *tasks[i]);
        card.UpdateCard();
        _cards.emplace_back(&card);
    }
    _emptyHint->SetActive(tasks.empty());
}

void KingdomTaskListController::UpdateEverySecond() {
    if (!Object().IsActive()) return;
    for (TaskSlotCardController* card : _cards) card->UpdateRemainingUpgradeTime();
}

} // namespace tarnhold
