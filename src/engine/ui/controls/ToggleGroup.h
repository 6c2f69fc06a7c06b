#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

class Toggle;

/// Lets only one of the toggles below its object be on.
class ToggleGroup final : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    /// In the order of the scene tree, hidden ones included.
    std::vector<Toggle*> Toggles() const;
};

} // namespace tarnhold
