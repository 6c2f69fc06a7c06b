#pragma once

#include "engine/Scene.h"
#include "game/framework/state/IStateManager.h"

namespace tarnhold {

/// The state handler of the chest screen, which runs inside the kingdom's scene.
class ChestViewManager final : public Component, public IStateManager {
public:
    static void Describe(Schema<ChestViewManager>& schema);

    /// As the screen is left, before the kingdom takes over.
    static inline constinit Event<> OnLeaving;

    void BeginState() override;
    void RunState() override;
    void ExitState() override;

    void GoToKingdom();

private:
    void OnUpdate() override { StepState(GameState::BeginChest); }

    Handle<SceneObject> _chestView;
    Handle<SceneObject> _kingdomCanvas;
};

} // namespace tarnhold
