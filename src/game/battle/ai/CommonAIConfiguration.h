#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Asset.h"

namespace tarnhold {

/// What all computer players share. Distances are in world units, times in seconds.
class CommonAIConfiguration final : public Asset {
public:
    static void Describe(Schema<CommonAIConfiguration>& schema);
    static const CommonAIConfiguration& Reference();

    /// What blocks a line of sight.
    LayerMask WallHitMask;
    /// Enemy shots are intercepted within this band from the weapon.
    float ProjectileInterceptNearThreshold = 0;
    float ProjectileInterceptFarThreshold = 0;
    /// Enemy troops are shot at within this band from the own throne, unless they are this near to the own troops.
    float TroopInterceptNearThreshold = 0;
    float TroopInterceptFarThreshold = 0;
    float TroopInterceptNearOwnTroopsThreshold = 0;

    /// The worst errors of a crew without competence: in angle for aimed weapons, as a share of power for lobbed ones.
    float WeaponErrorBallistaDegrees = 0;
    float WeaponErrorCannonDegrees = 0;
    float WeaponErrorCatapultFirepower = 0;
    float WeaponErrorTrebuchetFirepower = 0;

    /// How long a shot is ignored after it has made a shield rise, and after its launch.
    float ArcaneShieldReactedProjectileWaitTime = 0;
    float ArcaneShieldActiveHostileProjectileWaitTime = 0;
    float ArcaneShieldActiveFriendlyProjectileWaitTime = 0;
    float ArcaneShieldProjectileTooSlowThreshold = 0;
    /// The time between two predictions of one shot, and how far and how finely each goes.
    float ArcaneShieldProjectileTrajectoryUpdateFrequency = 0;
    float ArcaneShieldProjectileTrajectoryPredictionLengthSeconds = 0;
    float ArcaneShieldProjectileTrajectoryPredictionTimeStepSeconds = 0;
    float ArcaneShieldProjectileTrajectoryPredictionDistanceMax = 0;

    float GarrisonDeployMinimumInterval = 0;
    /// From the first of these times to the second, ever more careful garrisons are made to send.
    float GarrisonDeployMatchTimerForceVeryAggressive = 0;
    float GarrisonDeployMatchTimerForceVeryDefensive = 0;
};

} // namespace tarnhold
