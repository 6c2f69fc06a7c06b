#pragma once

#include "game/battle/drivers/AIPlayerAgentBase.h"

namespace tarnhold {

class BetaInteriorModule;
class BetaWeaponModule;
class DebugLines;

/// The computer player: it looks after its weapons every frame, and after its interiors in steps of uneven length.
class AIPlayerAgentBeta final : public AIPlayerAgentBase {
public:
    static void Describe(Schema<AIPlayerAgentBeta>& schema);

    AIPlayerAgentBeta();
    ~AIPlayerAgentBeta() override;

    void Initialize() override;

    /// Where the modules draw their rays, predictions and choices; usually nowhere. It changes no decision.
    Handle<DebugLines> DebugDraw;

private:
    void OnUpdate() override;
    void UpdateProcessingTimeTarget();

    std::unique_ptr<BetaWeaponModule> _weaponModule;
    std::unique_ptr<BetaInteriorModule> _interiorModule;
    float _processingTimer = 0;
    float _processingTimeTarget = 0;
};

} // namespace tarnhold
