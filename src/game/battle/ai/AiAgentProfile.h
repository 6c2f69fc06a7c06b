#pragma once

#include "engine/scene/Asset.h"
#include "game/castle/rules/TowerTopArmStatus.h"

namespace tarnhold {

/// One personality of the computer player.
class AiAgentProfile final : public Asset {
public:
    /// A number for each kind of weapon; a kind that is left out has 0.
    using ByWeapon = OrderedMap<TowerTopArmStatus, int>;

    static void Describe(Schema<AiAgentProfile>& schema);

    /// Draws whether to hesitate, that is, to skip the action at hand.
    bool RandomDecision() const;

    std::string BotName;
    /// The chance of hesitating, in per cent.
    int DecisionRandomness = 0;
    /// The mean length of a step of thinking about interiors, and how far one may differ from it, in seconds.
    float ProcessingTime = 0.25f;
    float ProcessingTimeVariance = 0;
    /// Seconds between two decisions to fire.
    float GlobalWeaponCooldown = 1;
    /// Which enemy weapons, and whose shots, are aimed at first: the higher.
    ByWeapon ThreatLevels;
    ByWeapon ProjectileThreatLevels;
    /// How many per cent each living enemy weapon adds to the threat that holds the garrisons back.
    ByWeapon GarrisonThreatLevels;
    /// In per cent; 100 aims without error.
    int SiegeCrewCompetence = 100;
    bool CalculateWind = false;
    /// Whether it tries to shoot down enemy shots.
    bool BlockingShots = false;
};

} // namespace tarnhold
