#pragma once

#include "core/Math.h"

#include <span>

namespace tarnhold {

class AiAgentProfile;
class AIPlayerAgentBeta;
class Castle;

/// One area of the computer player's decisions. A module takes stock of the castles when it is made.
class BetaModuleBase {
protected:
    explicit BetaModuleBase(AIPlayerAgentBeta& agent) : _agent(agent) {}
    ~BetaModuleBase() = default;

    Castle& OwnCastle() const;
    Castle& EnemyCastle() const;
    const AiAgentProfile& Profile() const;

    enum class Finding { Clear, Blocked, Chosen, Predicted };
    /// Shows a line through the points, if the computer player has somewhere to draw.
    void DebugDraw(std::span<const Vec2> points, Finding finding) const;

    AIPlayerAgentBeta& _agent;
};

} // namespace tarnhold
