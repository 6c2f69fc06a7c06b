/*
 * Runs both interior modules with the same elapsed time, garrisons before bubbles, so that in a
 * shared step the order for troops goes to the agent ahead of the one for a shield.
 */
#pragma once

#include "game/battle/ai/BetaArcaneShieldModule.h"
#include "game/battle/ai/BetaGarrisonModule.h"

namespace tarnhold {

/// The computer player's step of thinking about its interiors.
class BetaInteriorModule final {
public:
    explicit BetaInteriorModule(AIPlayerAgentBeta& agent) : _garrisonModule(agent), _arcaneShieldModule(agent) {}

    void HandleInteriors(float deltaTime) {
        _garrisonModule.HandleGarrisons(deltaTime);
        _arcaneShieldModule.HandleArcaneShields(deltaTime);
    }

private:
    BetaGarrisonModule _garrisonModule;
    BetaArcaneShieldModule _arcaneShieldModule;
};

} // namespace tarnhold
