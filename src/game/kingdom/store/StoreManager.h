#pragma once

#include "engine/scene/Component.h"
#include "game/framework/state/IStateManager.h"

namespace tarnhold {

/// The state handler of the store, a sub-mode of the kingdom scene. The kingdom switches its object on.
class StoreManager final : public Component, public IStateManager {
public:
    static void Describe(Schema<StoreManager>& schema);

    void BeginState() override;
    void RunState() override;
    void ExitState() override;

    void BackToKingdom();

private:
    void OnUpdate() override { StepState(GameState::BeginStore); }

    Handle<SceneObject> _storeScreen;
    /// Switched off while the store is open.
    Handle<SceneObject> _kingdomRoot;
};

} // namespace tarnhold
