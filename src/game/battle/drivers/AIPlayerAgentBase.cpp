/*
 * Exposes the profile as a field and stores both castles, which the derived agent needs by its
 * Initialize.
 */
#include "game/battle/drivers/AIPlayerAgentBase.h"

#include "game/battle/ai/AiAgentProfile.h"
#include "game/castle/Castle.h"

namespace tarnhold {

DESCRIBE(AIPlayerAgentBase) {
    FIELDS(AgentProfile);
}

void AIPlayerAgentBase::AssignCastle(tarnhold::Castle* castle, tarnhold::Castle* enemyCastle) {
    Castle = castle;
    EnemyCastle = enemyCastle;
}

} // namespace tarnhold
