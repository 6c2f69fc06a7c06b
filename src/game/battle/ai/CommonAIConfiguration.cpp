/*
 * Lists the settings that computer players share and hands out the set that the configuration
 * preset names.
 */
#include "game/battle/ai/CommonAIConfiguration.h"

#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

DESCRIBE(CommonAIConfiguration) {
    FIELDS(WallHitMask, ProjectileInterceptNearThreshold, ProjectileInterceptFarThreshold, TroopInterceptNearThreshold,
           TroopInterceptFarThreshold, TroopInterceptNearOwnTroopsThreshold);
    // The unit depends on the weapon: BetaWeaponModule::Solve turns an aimed weapon's error from
    // degrees to radians and adds it to the angle, but takes a lobbed weapon's error off its
    // speed, where 0.1 leaves 0.9.
    FIELDS(WeaponErrorBallistaDegrees, WeaponErrorCannonDegrees, WeaponErrorCatapultFirepower,
           WeaponErrorTrebuchetFirepower);
    FIELDS(ArcaneShieldReactedProjectileWaitTime, ArcaneShieldActiveHostileProjectileWaitTime,
           ArcaneShieldActiveFriendlyProjectileWaitTime, ArcaneShieldProjectileTooSlowThreshold,
           ArcaneShieldProjectileTrajectoryUpdateFrequency, ArcaneShieldProjectileTrajectoryPredictionLengthSeconds,
           ArcaneShieldProjectileTrajectoryPredictionTimeStepSeconds,
           ArcaneShieldProjectileTrajectoryPredictionDistanceMax);
    FIELDS(GarrisonDeployMinimumInterval, GarrisonDeployMatchTimerForceVeryAggressive,
           GarrisonDeployMatchTimerForceVeryDefensive);
}

// Goes through the preset on each call and keeps no copy here.
const CommonAIConfiguration& CommonAIConfiguration::Reference() {
    return *ConfigurationPreset::Reference().CommonAIConfiguration;
}

} // namespace tarnhold
