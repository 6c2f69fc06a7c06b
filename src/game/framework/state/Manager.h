#pragma once

#include "engine/Scene.h"
#include "game/framework/state/IStateManager.h"

namespace tarnhold {

/// Handles the three tutorial states, for a scene that only shows something and then leads on to the kingdom.
class Manager final : public Component, public IStateManager {
public:
    static void Describe(Schema<Manager>& schema);

    void ContinueToKingdom();

    void BeginState() override;
    void RunState() override;
    void ExitState() override;

private:
    void OnUpdate() override;
};

} // namespace tarnhold
