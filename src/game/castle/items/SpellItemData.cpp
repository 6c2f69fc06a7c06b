/*
 * Lists the data fields of four interiors and, for the bubble and the star caller, the values of
 * their descriptions. The black hole and the no-clip room leave DescriptionValues to their base
 * classes.
 */
#include "game/castle/items/SpellItemData.h"

namespace tarnhold {

DESCRIBE(ArcaneBubbleItemData) {
    schema.Base<InteriorItemData>();
    FIELDS(CooldownTime, GrowthSpeed, ShieldTime, ShieldSize, ShieldEdgeColor, ShieldCenterColor, PhysicsMaterial);
}

DESCRIBE(BlackHoleItemData) {
    schema.Base<InteriorItemData>();
    FIELDS(CooldownTime, GrowthTime, ShrinkTime, ActiveTime, Size, GravitationInnerRadius, GravitationOuterRadius,
           GravitationStrength, GravitationDistanceMultiplier, OuterGravitationStrength,
           OuterGravitationDistanceMultiplier, WallsGravitationMagnitudePercent, ColorTint);
}

DESCRIBE(StarCallerItemData) {
    schema.Base<InteriorItemData>();
    FIELDS(CooldownTime, EndDelayTimeBeforeLaunch, EndDelayTimeAfterLaunch, NumberOfProjectiles, ProjectileMass,
           ProjectileScale, FallingDirection, FallingSpeed, FallingAngle, FallingHorizontalOffset, Damage,
           HorizontalSpread);
}

DESCRIBE(NoClipItemData) {
    schema.Base<InteriorItemData>();
    FIELDS(SetRoomAlpha);
}

std::vector<Value> ArcaneBubbleItemData::DescriptionValues() const {
    // Bounciness is given as its distance from 1: a value of 1.2 passes about 0.2 to Percent, and
    // one below 1 passes a negative number.
    return {CooldownTime, ShieldTime, Percent(PhysicsMaterial.Bounciness - 1)};
}

std::vector<Value> StarCallerItemData::DescriptionValues() const {
    // The values carry no names, so their order alone tells them apart.
    return {CooldownTime, NumberOfProjectiles, Damage};
}

} // namespace tarnhold
