#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace tarnhold {

DESCRIBE(ToggleGroup) {}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    auto toggles = Object().GetAllInChildren<Toggle>(SceneObject::Search::All);
    std::erase_if(toggles,
                  [this](const Toggle* toggle) { return toggle->Object().GetInParents<ToggleGroup>() != this; });
    return toggles;
}

} // namespace tarnhold
