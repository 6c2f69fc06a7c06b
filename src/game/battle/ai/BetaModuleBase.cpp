/*
 * Gives the modules access to their agent's castles, profile and debug lines. Everything is read
 * through the agent at each call, so its castles and profile must be set before a module uses
 * them, even in a constructor.
 */
#include "game/battle/ai/BetaModuleBase.h"

#include "game/battle/ai/DebugLines.h"
#include "game/battle/drivers/AIPlayerAgentBeta.h"

namespace tarnhold {

Castle& BetaModuleBase::OwnCastle() const {
    return *_agent.Castle;
}

Castle& BetaModuleBase::EnemyCastle() const {
    return *_agent.EnemyCastle;
}

const AiAgentProfile& BetaModuleBase::Profile() const {
    return *_agent.AgentProfile;
}

void BetaModuleBase::DebugDraw(std::span<const Vec2> points, Finding finding) const {
    if (!_agent.DebugDraw) return;
    // In the order of `Finding`: green, red, yellow and violet.
    constexpr std::array<Color, 4> colors{{{0, 0.7f, 0, 1}, {1, 0, 0, 1}, {1, 0.8f, 0, 1}, {0.6f, 0.2f, 1, 1}}};
    // Fewer than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i)
        _agent.DebugDraw->Add(points[i - 1], points[i], colors.at(static_cast<size_t>(finding)));
}

} // namespace tarnhold
