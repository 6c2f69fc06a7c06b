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

int WorkersSlotPanel::MaxAvailableWorkers() {
    return std::clamp(KingdomManager::Instance->GetAvailableWorkers(), 0, MaxSlots);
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

void WorkersSlotPanel::Assign(int workers) {
    const int most = MaxAvailableWorkers();
    _workersAssigned = std::min(std::max(workers, 1), most);

    for (int slot = 0; SceneObject * icon : _workersIcons) icon->SetActive(slot++ < _workersAssigned);
    _workersValue->Text = fmt::format("{}/{}", _workersAssigned, most);
    _toggleButton->Interactable = _workersAssigned < most;
    _removeButton->Interactable = _workersAssigned > 1;
    for (PanelControllerBase* panel : UIMasterController::Instance->PanelControllers)
        if (panel) panel->UpdateTaskInfo();
}

} // namespace tarnhold
