/*
 * Holds the settings of a computer player and looks up its threat levels by weapon kind. The three
 * lookups share LevelOf and differ only in which column of the weapon kind table they name.
 */
#include "game/battle/ai/AiAgentProfile.h"

#include "core/Random.h"
#include "game/battle/weapons/WeaponKinds.h"

namespace tarnhold {

namespace {

// `level` is a pointer to a member that is itself a pointer to a member: the table row names a
// field of the profile, and that field is then read from this profile. A type without a row gives
// 0.
int LevelOf(const AiAgentProfile& profile, TowerTopArmStatus type, int AiAgentProfile::* WeaponKind::* level) {
    const WeaponKind* kind = FindWeaponKind(type);
    return kind ? profile.*(kind->*level) : 0;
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
    // With a setting of 30, draws below 30 hesitate. The comparison is strict, so a setting of 0
    // never does.
    return Random::Rules().Float(0, 100) < static_cast<float>(DecisionRandomness);
}

int AiAgentProfile::ThreatLevel(TowerTopArmStatus kind) const {
    return LevelOf(*this, kind, &WeaponKind::Threat);
}

int AiAgentProfile::ProjectileThreatLevel(TowerTopArmStatus kind) const {
    return LevelOf(*this, kind, &WeaponKind::ProjectileThreat);
}

int AiAgentProfile::GarrisonThreatLevel(TowerTopArmStatus kind) const {
    return LevelOf(*this, kind, &WeaponKind::GarrisonThreat);
}

} // namespace tarnhold
