#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Swings a flag that is drawn flying to the right round to where the battle's wind blows.
class WindVane final : public Component {
public:
    static void Describe(Schema<WindVane>& schema);

private:
    void OnUpdate() override;
};

} // namespace tarnhold
