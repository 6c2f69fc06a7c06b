#include "game/battle/ai/AiAgentProfile.h"

#include "core/Random.h"

namespace tarnhold {

namespace {

int ByKind(TowerTopArmStatus kind, int catapult, int ballista, int trebuchet, int cannon) {
    switch (kind) {
    case TowerTopArmStatus::Catapult: return catapult;
    case TowerTopArmStatus::Ballista: return ballista;
    case TowerTopArmStatus::Trebutchet: return trebuchet;
    case TowerTopArmStatus::Cannon: return cannon;
    case TowerTopArmStatus::NotArmed: return 0;
    }
    return 0;
}

} // namespace

DESCRIBE(AiAgentProfile) {
    FIELDS(BotName, DecisionRandomness, ProcessingTime, ProcessingTimeVariance, GlobalWeaponCooldown,
           CatapultThreatLevel, BallistaThreatLevel, TrebuchetThreatLevel, CannonThreatLevel,
           CatapultProjectileThreatLevel, BallistaProjectileThreatLevel, TrebuchetProjectileThreatLevel,
           CannonProjectileThreatLevel, CatapultGarrisonThreatLevel, BallistaGarrisonThreatLevel,
           TrebuchetGarrisonThreatLevel, CannonGarrisonThreatLevel, SiegeCrewCompetence, CalculateWind, BlockingShots);
}

bool AiAgentProfile::RandomDecision() const {
    return Random::Rules().Float(0, 100) < static_cast<float>(DecisionRandomness);
}

int AiAgentProfile::ThreatLevel(TowerTopArmStatus kind) const {
    return ByKind(kind, CatapultThreatLevel, BallistaThreatLevel, TrebuchetThreatLevel, CannonThreatLevel);
}

int AiAgentProfile::ProjectileThreatLevel(TowerTopArmStatus kind) const {
    return ByKind(kind, CatapultProjectileThreatLevel, BallistaProjectileThreatLevel, TrebuchetProjectileThreatLevel,
                  CannonProjectileThreatLevel);
}

int AiAgentProfile::GarrisonThreatLevel(TowerTopArmStatus kind) const {
    return ByKind(kind, CatapultGarrisonThreatLevel, BallistaGarrisonThreatLevel, TrebuchetGarrisonThreatLevel,
                  CannonGarrisonThreatLevel);
}

} // namespace tarnhold
