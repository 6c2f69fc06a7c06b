#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Makes its object pulse for as long as the player can afford some chest.
class ChestButton final : public Component {
public:
    static void Describe(Schema<ChestButton>& schema);

private:
    void OnCreate() override { _originalLocalScale = Object().LocalScale(); }
    void OnEnable() override { StopPulse(); }
    void OnUpdate() override;
    void StopPulse();

    Vec2 _originalLocalScale{1};
    RoutineHandle _pulseAnimation;
};

} // namespace tarnhold
