#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// The footmen or pikemen of one tier.
class BaseTroopData : public Asset {
public:
    static void Describe(Schema<BaseTroopData>& schema);

    /// Units per second.
    float MovementSpeed = 0;
    float UnitHP = 0;
    float UnitMass = 1;
    float UnitGravityScale = 1;
    float UnitDrag = 0;
    float UnitAngularDrag = 0;
    /// Damage per second to an enemy troop, and to the enemy's throne room.
    float UnitAttackPower = 0;
    float UnitSiegePower = 0;
    /// Taken off every arrow's damage.
    float RangedBlock = 0;
};

/// The archers of one tier.
class ArcherData final : public BaseTroopData {
public:
    static void Describe(Schema<ArcherData>& schema);

    float ArrowDamageMultiplierAgainstTroops = 1;
    float ArrowDamageMultiplierAgainstThrone = 1;
    /// Per cent; at 100 there is no aiming error.
    float Competence = 100;
    float AimingErrorDegrees = 0;
    float AmmoGravity = 1;
    float AmmoMass = 1;
    float AmmoImpactDamageMultiplier = 1;
    float AmmoLinearDrag = 0;
    float AmmoAngularDrag = 0;
    float ProjectileStartSpeed = 0;
    /// A fraction.
    float LaunchPowerDeviance = 0;
};

} // namespace tarnhold
