#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Button;
class Label;

/// Picks how many workers go on a task.
class WorkersSlotPanel final : public Component {
public:
    static void Describe(Schema<WorkersSlotPanel>& schema);

    static constexpr int MaxSlots = 5;

    int WorkersAssigned() const { return _workersAssigned; }
    /// Starts over with one worker, if there is one.
    void OpenProtocol();
    /// Adds a worker.
    void ToggleWorker();
    void RemoveWorker();

    static int AvailableWorkers();
    static int MaxAvailableWorkers();

private:
    void Assign(int workers);
    void SetToggleButtonInteractable(bool interactable);
    void SetRemoveButtonInteractable(bool interactable);

    Handle<Label> _workersValue;
    std::vector<Handle<SceneObject>> _workersIcons;
    Handle<Button> _toggleButton;
    Handle<Button> _removeButton;

    int _workersAssigned = 0;
};

} // namespace tarnhold
