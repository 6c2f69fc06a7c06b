#pragma once

#include "engine/physics/Collider.h"
#include "game/castle/items/InteriorItemData.h"

namespace tarnhold {

/// A room that raises a bubble around itself.
class ArcaneBubbleItemData final : public InteriorItemData {
public:
    static void Describe(Schema<ArcaneBubbleItemData>& schema);

    /// Seconds, before modifiers.
    float CooldownTime = 0;
    /// How much of the growth curve passes in a second.
    float GrowthSpeed = 1;
    /// Seconds from raising to the start of shrinking.
    float ShieldTime = 0;
    /// The bubble's full scale.
    float ShieldSize = 1;
    Color ShieldEdgeColor;
    Color ShieldCenterColor;
    tarnhold::PhysicsMaterial PhysicsMaterial;

private:
    std::vector<Value> DescriptionValues() const override;
};

/// A room that opens a vortex; also the small vortex of two arcane shots.
class BlackHoleItemData final : public InteriorItemData {
public:
    static void Describe(Schema<BlackHoleItemData>& schema);

    /// All in seconds; the cooldown before modifiers.
    float CooldownTime = 0;
    float GrowthTime = 0;
    float ShrinkTime = 0;
    float ActiveTime = 0;
    /// The vortex's full scale.
    float Size = 1;
    float GravitationInnerRadius = 0;
    float GravitationOuterRadius = 0;
    /// Each ring's pull, and how much of it is lost for each unit of distance.
    float GravitationStrength = 0;
    float GravitationDistanceMultiplier = 0;
    float OuterGravitationStrength = 0;
    float OuterGravitationDistanceMultiplier = 0;
    /// A plain factor on the pull on rooms and debris.
    float WallsGravitationMagnitudePercent = 0;
    Color ColorTint;
};

/// Where meteors come from, as the castle that calls them sees it.
NAMED_ENUM(AsteroidRainDirection, Front, Above, Behind);

/// A room that calls volleys of meteors.
class StarCallerItemData final : public InteriorItemData {
public:
    static void Describe(Schema<StarCallerItemData>& schema);

    /// Seconds, before modifiers.
    float CooldownTime = 0;
    /// For these seconds before and after a volley the room counts as offence.
    float EndDelayTimeBeforeLaunch = 0;
    float EndDelayTimeAfterLaunch = 0;
    int NumberOfProjectiles = 0;
    float ProjectileMass = 1;
    float ProjectileScale = 1;
    AsteroidRainDirection FallingDirection = AsteroidRainDirection::Front;
    float FallingSpeed = 0;
    float FallingAngle = 0;
    float FallingHorizontalOffset = 0;
    float Damage = 0;
    /// The distance between neighbouring meteors as they rise.
    float HorizontalSpread = 0;

private:
    std::vector<Value> DescriptionValues() const override;
};

/// A phantom room that shots pass through.
class NoClipItemData final : public InteriorItemData {
public:
    static void Describe(Schema<NoClipItemData>& schema);

    /// The room's tint.
    Color SetRoomAlpha;
};

} // namespace tarnhold
