#include "game/battle/ai/BetaModuleBase.h"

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

} // namespace tarnhold
