/*
 * Holds the number of workers chosen for a task. Opening, adding and removing all go through
 * Assign, which limits the number, redraws the slots and buttons and then tells the panels to read
 * it again.
 */
#include "game/kingdom/panels/WorkersSlotPanel.h"

#include "engine/Widgets.h"
#include "game/framework/ui/PanelControllerBase.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/KingdomManager.h"

namespace tarnhold {

DESCRIBE(WorkersSlotPanel) {
    FIELDS(_workersValue, _workersIcons, _toggleButton, _removeButton);
    OPERATIONS(ToggleWorker, RemoveWorker);
}

int WorkersSlotPanel::AvailableWorkers() {
    return KingdomManager::Instance->GetAvailableWorkers();
}

int WorkersSlotPanel::MaxAvailableWorkers() {
    // Eight free workers give 5, the number of slots, and a negative count gives 0.
    return std::clamp(AvailableWorkers(), 0, MaxSlots);
}

void WorkersSlotPanel::OpenProtocol() {
    Assign(1);
}

void WorkersSlotPanel::ToggleWorker() {
    Assign(_workersAssigned + 1);
}

void WorkersSlotPanel::RemoveWorker() {
    Assign(_workersAssigned - 1);
}

void WorkersSlotPanel::SetToggleButtonInteractable(bool interactable) {
    _toggleButton->Interactable = interactable;
}

void WorkersSlotPanel::SetRemoveButtonInteractable(bool interactable) {
    _removeButton->Interactable = interactable;
}

void WorkersSlotPanel::Assign(int workers) {
    const int most = MaxAvailableWorkers();
    // The upper limit is applied last so that it wins when nobody is free: a request for 1 with a
    // limit of 0 gives 0. std::clamp would be undefined there, with its lower bound above its
    // upper one.
    _workersAssigned = std::min(std::max(workers, 1), most);

    for (int slot = 0; SceneObject * icon : _workersIcons) icon->SetActive(slot++ < _workersAssigned);
    _workersValue->Text = fmt::format("{}/{}", _workersAssigned, most);
    SetToggleButtonInteractable(_workersAssigned < AvailableWorkers() && _workersAssigned < most);
    SetRemoveButtonInteractable(_workersAssigned > 1);
    // Comes last, because a panel may read the new count through WorkersAssigned.
    for (PanelControllerBase* panel : UIMasterController::Instance->PanelControllers)
        if (panel) panel->UpdateTaskInfo();
}

} // namespace tarnhold
