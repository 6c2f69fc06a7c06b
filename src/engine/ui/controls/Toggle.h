#pragma once

#include "engine/ui/controls/Button.h"

namespace tarnhold {

/// A button that is on or off. Below a `ToggleGroup` only one is on, and tapping that one leaves it on.
class Toggle final : public Button {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }
    /// Runs the actions when the state changes.
    void SetOn(bool isOn) { Switch(isOn, true); }
    void SetOnSilently(bool isOn) { Switch(isOn, false); }

    /// Gets the new state.
    Action OnChanged;
    Action OnTurnedOn;

private:
    void OnCreate() override;
    void OnClicked() override;
    void Switch(bool isOn, bool notify);
    void ShowMarks();

    bool _isOn = false;
    /// Shown exactly while the toggle is on.
    std::vector<Handle<SceneObject>> _marks;
};

} // namespace tarnhold
