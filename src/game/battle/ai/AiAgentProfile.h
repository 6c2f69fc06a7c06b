#pragma once

#include "engine/scene/Asset.h"
#include "rules/TowerTopArmStatus.h"

namespace tarnhold {

/// One personality of the computer player.
class AiAgentProfile final : public Asset {
public:
    static void Describe(Schema<AiAgentProfile>& schema);

    /// Draws whether to hesitate, that is, to skip the action at hand.
    bool RandomDecision() const;

    /// The levels below by weapon kind; 0 for `NotArmed`.
    int ThreatLevel(TowerTopArmStatus kind) const;
    int ProjectileThreatLevel(TowerTopArmStatus kind) const;
    int GarrisonThreatLevel(TowerTopArmStatus kind) const;

    std::string BotName;
    /// The chance of hesitating, in per cent.
    int DecisionRandomness = 0;
    /// The mean length of a step of thinking about interiors, and how far one may differ from it, in seconds.
    float ProcessingTime = 0.25f;
    float ProcessingTimeVariance = 0;
    /// Seconds between two decisions to fire.
    float GlobalWeaponCooldown = 1;
    /// Which enemy weapons, and whose shots, are aimed at first: the higher.
    int CatapultThreatLevel = 0;
    int BallistaThreatLevel = 0;
    int TrebuchetThreatLevel = 0;
    int CannonThreatLevel = 0;
    int CatapultProjectileThreatLevel = 0;
    int BallistaProjectileThreatLevel = 0;
    int TrebuchetProjectileThreatLevel = 0;
    int CannonProjectileThreatLevel = 0;
    /// How many per cent each living enemy weapon adds to the threat that holds the garrisons back.
    int CatapultGarrisonThreatLevel = 0;
    int BallistaGarrisonThreatLevel = 0;
    int TrebuchetGarrisonThreatLevel = 0;
    int CannonGarrisonThreatLevel = 0;
    /// In per cent; 100 aims without error.
    int SiegeCrewCompetence = 100;
    bool CalculateWind = false;
    /// Whether it tries to shoot down enemy shots.
    bool BlockingShots = false;
};

} // namespace tarnhold
