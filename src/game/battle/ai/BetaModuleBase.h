#pragma once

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

    AIPlayerAgentBeta& _agent;
};

} // namespace tarnhold
