#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace tarnhold {

DESCRIBE(Toggle) {
    schema.Base<Button>();
    FIELDS(OnChanged, OnTurnedOn);
    schema.Field<&Toggle::_isOn>("IsOn");
    schema.Field<&Toggle::_marks>("Marks");
    OPERATIONS(SetOn);
}

void Toggle::OnCreate() {
    ShowMarks();
}

void Toggle::OnClicked() {
    SetOn(!_isOn || Object().GetInParents<ToggleGroup>());
}

void Toggle::Switch(bool isOn, bool notify) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowMarks();
    if (const auto* group = isOn ? Object().GetInParents<ToggleGroup>() : nullptr)
        for (Toggle* other : group->Toggles())
            if (other != this) other->Switch(false, notify);
    if (!notify) return;
    OnChanged(isOn);
    if (isOn) OnTurnedOn();
}

void Toggle::ShowMarks() {
    for (const auto& mark : _marks) mark->SetActive(_isOn);
}

} // namespace tarnhold
