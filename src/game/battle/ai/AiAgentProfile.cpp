#include "game/battle/ai/AiAgentProfile.h"

#include "engine/core/Random.h"

namespace tarnhold {

DESCRIBE(AiAgentProfile) {
    FIELDS(BotName, DecisionRandomness, ProcessingTime, ProcessingTimeVariance, GlobalWeaponCooldown, ThreatLevels,
           ProjectileThreatLevels, GarrisonThreatLevels, SiegeCrewCompetence, CalculateWind, BlockingShots);
}

bool AiAgentProfile::RandomDecision() const {
    return Random::Rules().Float(0, 100) < static_cast<float>(DecisionRandomness);
}

} // namespace tarnhold
