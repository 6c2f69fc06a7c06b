#pragma once

#include "core/Handle.h"
#include "core/Math.h"
#include "game/battle/ai/BetaModuleBase.h"

#include <vector>

namespace tarnhold {

class ArcaneBubble;
class Projectile;

/// Predicts the shots that are coming towards the throne room, and raises the bubble that covers most of their paths.
class BetaArcaneShieldModule final : public BetaModuleBase {
public:
    explicit BetaArcaneShieldModule(AIPlayerAgentBeta& agent);

    /// One decision, `dt` seconds after the last.
    void HandleArcaneShields(float dt);

private:
    struct TrackedProjectile {
        Handle<tarnhold::Projectile> Projectile;
        bool Friendly = false;
        /// A shield was raised because of it, this long ago.
        bool ReactedTo = false;
        float ReactedTime = 0;
        /// Seconds of flight seen, and since its last prediction.
        float ActiveTime = 0;
        float TrajectoryCheckTime = 0;
    };

    struct TrackedArcaneShield {
        Handle<ArcaneBubble> Shield;
        /// An entry for each predicted point inside the shield.
        std::vector<TrackedProjectile*> ActivatedProjectiles;

        /// The score of this step: one for each predicted point inside the shield.
        size_t ActivationScore() const { return ActivatedProjectiles.size(); }
        bool IsDestroyed() const;
    };

    void ReleaseReactions(float dt);
    void TrackNewProjectiles();
    /// Advances its timers, and tells whether its path is to be predicted now.
    bool IsPredictionDue(TrackedProjectile& tracked, float dt) const;
    void ScoreShields(TrackedProjectile& tracked);

    /// In the order in which they were first seen.
    std::vector<TrackedProjectile> _arcaneShieldTrackedProjectiles;
    std::vector<TrackedArcaneShield> _arcaneShields;
};

} // namespace tarnhold
