#pragma once

#include "engine/Scene.h"
#include "game/framework/state/IStateManager.h"

namespace tarnhold {

class Label;

/// The credits, a sub-mode of the kingdom scene. The kingdom's handler activates its object.
class CreditsManager final : public Component, public IStateManager {
public:
    static void Describe(Schema<CreditsManager>& schema);

    void BackToKingdom();

    void BeginState() override;
    void RunState() override;
    void ExitState() override;

private:
    void OnUpdate() override;

    Handle<Label> _gameVersionText;
    Handle<SceneObject> _creditsCanvas;
    /// The root of the kingdom screen, hidden while the credits show.
    Handle<SceneObject> _kingdomManager;
};

} // namespace tarnhold
