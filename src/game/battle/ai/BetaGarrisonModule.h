#pragma once

#include "core/Handle.h"
#include "game/battle/ai/BetaModuleBase.h"

#include <vector>

namespace tarnhold {

class Garrison;

/// Decides when the computer player's garrisons send a troop. The higher a garrison's usage setting, the less it waits
/// for the enemy to come near, to lose his weapons, or for the battle to drag on.
class BetaGarrisonModule final : BetaModuleBase {
public:
    explicit BetaGarrisonModule(AIPlayerAgentBeta& agent);

    void HandleGarrisons(float deltaTime);
    /// How dangerous the enemy's living weapons make the field, 0..1.
    float GetOffenceThreatRatio() const;

private:
    struct TrackedGarrison {
        Handle<tarnhold::Garrison> Garrison;
        float Usage = 0;
    };

    void SendTroops();
    bool ShouldSend(float usage) const;
    /// How far the nearest enemy troop has come, as a share of the way between the thrones.
    float GetEnemyProgress() const;
    bool IsBesieged() const;

    /// The highest usage first.
    std::vector<TrackedGarrison> _garrisons;
    float _lastSentTroopTime = 0;
    float _matchTimer = 0;
};

} // namespace tarnhold
