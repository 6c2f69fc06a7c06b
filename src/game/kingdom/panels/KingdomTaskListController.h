#pragma once

#include "game/kingdom/panels/KingdomListPanel.h"

namespace tarnhold {

class BuildingController;
class Label;
class TaskSlotCardController;

/// The tasks that one building offers, with arrows that lead to the other buildings.
class KingdomTaskListController final : public KingdomListPanel {
public:
    static void Describe(Schema<KingdomTaskListController>& schema);

    /// Those that show, in the order of the offer.
    const std::vector<Handle<TaskSlotCardController>>& Cards() const { return _cards; }

    void OpenTaskList(BuildingController& building);
    /// Turns to the town, or else the farm, if either is built.
    void ReceiveDefaultBuilding();
    /// Turns to the next, or the previous, building that offers a task.
    void CycleBuildings(bool cycleForward);

    void UpdateContent() override;
    void UpdateEverySecond() override;

private:
    void OnEnable() override;

    void ReceiveTargetBuilding(BuildingController* building);
    void RebuildCards();
    /// The building's name, and the arrows while there is another building to turn to.
    void UpdateSelf();

    Handle<Label> _targetBuildingName;
    Handle<SceneObject> _leftCycleButton;
    Handle<SceneObject> _rightCycleButton;
    /// Shown while the building has nothing to offer.
    Handle<SceneObject> _emptyHint;

    Handle<BuildingController> _targetBuildingController;
    std::vector<Handle<TaskSlotCardController>> _cards;
};

} // namespace tarnhold
